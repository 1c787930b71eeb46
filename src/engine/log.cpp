/*
 * Drops lines below the lowest level, formats the others and hands them to the sink, or to
 * standard error without one.
 */
#include "engine/log.h"

#include <array>
#include <cstdio>

namespace Log {
namespace {

// Indexed by `Level`, so the order must match the enum.
constexpr std::array kLevelNames{"debug", "info", "warning", "error"};

Sink currentSink;
Level lowestLevel = Level::Info;

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Print(Level level, std::string_view line) {
  // The explicit length is needed because a `string_view` need not end in a null.
  std::fprintf(stderr, "%s: %.*s\n", kLevelNames[static_cast<size_t>(level)],
               static_cast<int>(line.size()), line.data());
}

void SetLevel(Level lowest) { lowestLevel = lowest; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (level < lowestLevel) return;
  const std::string line = fmt::vformat(format, args);
  if (currentSink) {
    currentSink(level, line);
  } else {
    Print(level, line);
  }
}

}  // namespace Log
