// Plays the real game without a window, from a script or from standard input. See docs/playtest.md.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "playtest/command.h"
#include "playtest/stage.h"

namespace zorvane::playtest {
namespace {

constexpr const char* kUsage =
    "playtest [--data DIR] [--utc 2026-03-02T03:00:00Z] [--seed N] [--size 540x960] [--lang ko|en|zh-Hant]\n"
    "         [--offline] [--services URL] [--table NAME=FILE]... [--verbose] [SCRIPT]\n";
// Starts with '#', so IsCommand passes over such a line when the script is played; only
// OptionsInScript gives it a meaning.
constexpr std::string_view kOptionsLine = "# options:";
constexpr std::string_view kInclude = "include ";

// A signal handler may portably write little more than a volatile sig_atomic_t, so it just sets
// this flag and PlayInput's loop does the rest.
volatile std::sig_atomic_t isToldToEnd = 0;

// The signal also breaks off a wait for input, so the game can make its orderly exit.
void EndOnSignal() {
  struct sigaction action = {};
  action.sa_handler = [](int) { isToldToEnd = 1; };
  // SA_RESTART is left out so that a blocked read fails instead of resuming, which ends the
  // getline in PlayInput. SA_RESETHAND restores the default action, so a second SIGTERM kills a
  // process that hangs on its way out.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
}

DateTime ParseUtc(const std::string& text) {
  const auto time = DateTime::Parse(text);
  if (!time) throw std::runtime_error("not a time: " + text);
  return *time;
}

// Answers the script's path, if one is named. The files of --table are found from `folder`.
std::string ReadOptions(const std::vector<std::string>& words, const std::string& folder, StageOptions& options) {
  std::string script;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Steps `i` onto the value, so the loop does not read it again as an option. `word` stays
    // bound to the option itself, which is why the error can still name it.
    const auto value = [&] {
      return ++i < words.size() ? words[i] : throw std::runtime_error(word + " needs a value");
    };
    if (word == "--data") {
      options.device.dataFolder = value();
    } else if (word == "--utc") {
      options.device.scriptedUtc = ParseUtc(value());
    } else if (word == "--seed") {
      options.seed = std::strtoull(value().c_str(), nullptr, 10);
    } else if (word == "--size") {
      const bool read = std::sscanf(value().c_str(), "%dx%d", &options.width, &options.height) == 2;
      if (!read || options.width < 2 || options.height < 2) throw std::runtime_error("--size takes WIDTHxHEIGHT");
    } else if (word == "--lang") {
      options.device.systemLanguage = value();
    } else if (word == "--offline") {
      options.device.offline = true;
    } else if (word == "--services") {
      options.device.servicesUrl = value();
    } else if (word == "--table") {
      std::string table = value();
      // With the folder "plays", "Items=a.csv" becomes "Items=plays/a.csv". An empty folder leaves
      // the file relative to the working directory.
      options.tables.push_back(folder.empty() ? table : table.insert(table.find('=') + 1, folder + "/"));
    } else if (word == "--verbose") {
      options.verbose = true;
    } else if (word.starts_with('-') || !script.empty()) {
      // A second bare word also ends up here, since only one script can be played.
      throw std::runtime_error("cannot make sense of " + word + "\n" + kUsage);
    } else {
      script = word;
    }
  }
  return script;
}

std::vector<std::string> ReadLines(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  std::istringstream stream(*text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Takes option lines from anywhere in the named script, but does not follow its includes.
std::vector<std::string> OptionsInScript(const std::string& path) {
  std::vector<std::string> words;
  for (const std::string& line : ReadLines(path)) {
    if (!line.starts_with(kOptionsLine)) continue;
    const Arguments arguments(line.substr(kOptionsLine.size()));
    for (std::size_t i = 0; i < arguments.Count(); ++i) words.push_back(arguments.Word(i));
  }
  return words;
}

bool IsCommand(const std::string& line) {
  // getline leaves the '\r' of a Windows line ending in place, so it has to count as blank here.
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first != line.npos && line[first] != '#';
}

void Answer(bool ok, Json detail) {
  // endl flushes, so a program driving this one through a pipe gets each answer before it sends
  // the next command.
  std::cout << Json::Object({{"ok", ok}, {ok ? "value" : "error", detail}}).Dump() << std::endl;
}

void FailOnLoggedErrors(Stage& stage) {
  if (const auto errors = stage.TakeUnexpectedErrors(); !errors.empty())
    throw std::runtime_error("the game logged: " + errors[0]);
}

// Leaves `place` at the line that failed.
void RunScript(Stage& stage, const std::string& path, std::string& place) {
  const auto lines = ReadLines(path);
  for (std::size_t i = 0; i < lines.size() && stage.IsRunning(); ++i) {
    if (!IsCommand(lines[i])) continue;
    place = Format("{0}:{1}: {2}", path, i + 1, lines[i]);
    if (lines[i].starts_with(kInclude)) {
      // The path is relative to the including script. Sharing `place` lets a failure deep in an
      // include report the inner file and line.
      RunScript(stage, JoinPath(ParentFolder(path), lines[i].substr(kInclude.size())), place);
      continue;
    }
    const Json value = RunCommand(stage, lines[i]);
    // Checked before the answer goes out, so a command that made the game log an error is answered
    // once, as a failure.
    if (!lines[i].starts_with("allow ")) FailOnLoggedErrors(stage);
    Answer(true, value);
  }
}

int PlayScript(Stage& stage, const std::string& path) {
  std::string place = path;
  try {
    RunScript(stage, path, place);
    // Quitting comes before the last check, so errors logged during the exit fail the script too.
    stage.Quit();
    FailOnLoggedErrors(stage);
    return 0;
  } catch (const std::exception& failure) {
    Answer(false, failure.what());
    std::cerr << place << "\n  " << failure.what() << "\n";
    for (const std::string& error : stage.TakeUnexpectedErrors()) std::cerr << "  the game logged: " << error << "\n";
    if (stage.IsRunning()) {
      // "plays/a.txt" gives "a.txt.failed.png". Without a slash, rfind returns npos, and adding 1
      // wraps to 0, which keeps the whole name.
      const std::string name = path.substr(path.rfind('/') + 1);
      const std::string picture = JoinPath(ParentFolder(ContentFolder()), name + ".failed.png");
      stage.Shot(picture);
      std::cerr << "  the screen: " << picture << "\n";
    }
    return 1;
  }
}

int PlayInput(Stage& stage) {
  EndOnSignal();
  // The flags are tested before getline, so no further line is awaited once the game has ended.
  for (std::string line; stage.IsRunning() && !isToldToEnd && std::getline(std::cin, line);) {
    if (!IsCommand(line)) continue;
    try {
      const Json value = RunCommand(stage, line);
      // Whoever reads the answer may look at the save files next.
      if (stage.IsRunning()) stage.AwaitServices();
      Answer(true, value);
    } catch (const std::exception& failure) {
      // A failed command does not end the session, and the exit code stays 0; the sender has to
      // look at "ok".
      Answer(false, failure.what());
    }
  }
  return 0;
}

int Run(const std::vector<std::string>& words) {
  if (words == std::vector<std::string>{"--help"}) return std::fputs(kUsage, stdout) < 0;
  // The script's own options come first, so that those of the command line win.
  StageOptions options;
  const std::string script = ReadOptions(words, "", options);
  if (!script.empty()) {
    // The first pass only finds the script. Without this reset, the command line's --table entries
    // would be in the list twice, because ReadOptions appends them.
    options = {};
    ReadOptions(OptionsInScript(script), ParentFolder(script), options);
    ReadOptions(words, "", options);
  }
  Stage stage(options);
  return script.empty() ? PlayInput(stage) : PlayScript(stage, script);
}

}  // namespace
}  // namespace zorvane::playtest

int main(int argc, char** argv) {
  try {
    return zorvane::playtest::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    // Tells a run that could not be set up, as with a bad option or an unreadable script, from a
    // script that failed, which returns 1.
    return 2;
  }
}
