#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The game's log. Debug lines are dropped, unformatted, unless `SetLevel` asks for them.
namespace Log {

enum class Level { Debug, Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink` (standard error when empty) and returns the sink it replaces.
Sink SetSink(Sink sink);
/// Puts a line on standard error, whatever the sink.
void Print(Level level, std::string_view line);
void SetLevel(Level lowest);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
