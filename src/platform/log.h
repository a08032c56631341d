// The log: LogError("Table {0} is missing", name). A text without arguments is written as it stands, braces and all.
// Any thread may log. Lines go to the sink; without one, warnings and errors go to the standard error stream.
#pragma once

#include <functional>
#include <string_view>

#include "platform/format.h"

namespace zorvane {

enum class LogLevel { Debug, Info, Warning, Error };

// The sink is called for one line at a time, on the thread that logged it. An empty sink restores the default.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

std::string_view LogLevelName(LogLevel level);
void LogList(LogLevel level, std::string_view text, std::initializer_list<FormatArgument> arguments);

template <class... Args>
void LogDebug(std::string_view text, const Args&... args) {
  LogList(LogLevel::Debug, text, {FormatArgument(args)...});
}

template <class... Args>
void LogInfo(std::string_view text, const Args&... args) {
  LogList(LogLevel::Info, text, {FormatArgument(args)...});
}

template <class... Args>
void LogWarning(std::string_view text, const Args&... args) {
  LogList(LogLevel::Warning, text, {FormatArgument(args)...});
}

template <class... Args>
void LogError(std::string_view text, const Args&... args) {
  LogList(LogLevel::Error, text, {FormatArgument(args)...});
}

}  // namespace zorvane
