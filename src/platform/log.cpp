/*
 * Formats a line, remembers it among the latest few and passes it to the sink, or to stderr when
 * there is no sink and its level is high enough. One mutex guards the sink, the level and the
 * remembered lines, and it stays locked while the sink runs, so lines reach the sink one at a
 * time.
 */
#include "platform/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include "platform/log_console.h"

namespace zorvane {
namespace {

constexpr size_t kRecentLines = 8;

struct LogOutput {
  std::recursive_mutex mutex;  // A sink may itself log.
  LogSink sink;
  LogLevel leastLevel = LogLevel::Warning;
  std::deque<std::string> recent;
};

LogOutput& Output() {
  // Built at first use, so code that runs before main can log too.
  static LogOutput output;
  return output;
}

}  // namespace

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(Output().mutex);
  Output().sink = std::move(sink);
}

void SetLogOutputLevel(LogLevel level) {
  const std::lock_guard lock(Output().mutex);
  Output().leastLevel = level;
}

std::string RecentLog() {
  const std::lock_guard lock(Output().mutex);
  std::string text;
  for (const std::string& line : Output().recent) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string_view LogLevelName(LogLevel level) {
  // In the order of LogLevel, whose values are the indices.
  constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
  return kNames[static_cast<int>(level)];
}

void LogList(LogLevel level, std::string_view text, std::initializer_list<FormatArgument> arguments) {
  const std::string line = arguments.size() == 0 ? std::string(text) : FormatList(text, arguments);
  const std::lock_guard lock(Output().mutex);
  Output().recent.push_back(line);
  if (Output().recent.size() > kRecentLines) Output().recent.pop_front();
  if (Output().sink) {
    Output().sink(level, line);
  } else if (level >= Output().leastLevel) {
    std::fputs(Format("{0}: {1}\n", LogLevelName(level), line).c_str(), stderr);
  }
}

}  // namespace zorvane
