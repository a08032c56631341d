#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zorvane {
namespace {

struct LogOutput {
  std::recursive_mutex mutex;  // A sink may itself log.
  LogSink sink;
};

LogOutput& Output() {
  static LogOutput output;
  return output;
}

}  // namespace

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(Output().mutex);
  Output().sink = std::move(sink);
}

std::string_view LogLevelName(LogLevel level) {
  constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
  return kNames[static_cast<int>(level)];
}

void LogList(LogLevel level, std::string_view text, std::initializer_list<FormatArgument> arguments) {
  const std::string line = arguments.size() == 0 ? std::string(text) : FormatList(text, arguments);
  const std::lock_guard lock(Output().mutex);
  if (Output().sink) {
    Output().sink(level, line);
  } else if (level >= LogLevel::Warning) {
    std::fputs(Format("{0}: {1}\n", LogLevelName(level), line).c_str(), stderr);
  }
}

}  // namespace zorvane
