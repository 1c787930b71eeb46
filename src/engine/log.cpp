#include "engine/log.h"

#include <array>
#include <cstdio>

namespace Log {
namespace {

constexpr std::array kLevelNames{"debug", "info", "warning", "error"};

Sink currentSink;
Level lowestLevel = Level::Info;

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void SetLevel(Level lowest) { lowestLevel = lowest; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (level < lowestLevel) return;
  const std::string line = fmt::vformat(format, args);
  if (currentSink) {
    currentSink(level, line);
  } else {
    std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<size_t>(level)], line.c_str());
  }
}

}  // namespace Log
