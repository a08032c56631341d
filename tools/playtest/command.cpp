/*
 * Splits a line of a play script into words and runs the command that its first word names.
 * Constructing a Command enters its function in a table shared by the whole program, and
 * RunCommand looks it up there. The command gets the rest of the line as Arguments of its own,
 * with the quotes still in place, so that it is split again in the same way.
 */
#include "playtest/command.h"

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zorvane::playtest {
namespace {

// A static within the function is built at the first call, so Command objects in other files can
// register during start-up in whatever order those files are initialised.
std::map<std::string, Command::Run>& Commands() {
  static std::map<std::string, Command::Run> commands;
  return commands;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

Arguments::Arguments(std::string text) : line(std::move(text)) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (IsBlank(line[i])) continue;
    const std::size_t start = i;
    // A blank ends a word only outside quotes, and an unclosed quote runs to the end of the line.
    // The span keeps its quotes; Word strips them.
    for (bool quoted = false; i < line.size() && (quoted || !IsBlank(line[i])); ++i) quoted ^= line[i] == '"';
    words.push_back({start, i});
  }
}

std::string Arguments::Word(std::size_t index) const {
  std::string word = Rest(index, index + 1);
  std::erase(word, '"');
  return word;
}

double Arguments::Number(std::size_t index) const {
  const std::string word = Word(index);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The end check refuses "12px", and the last one refuses "inf" and "nan", which from_chars
  // accepts.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw std::runtime_error("not a number: " + word);
  }
  return number;
}

std::string Arguments::Rest(std::size_t index, std::size_t end) const {
  end = std::min(end, words.size());
  if (index >= end) throw std::runtime_error("an argument is missing");
  return line.substr(words[index].start, words[end - 1].end - words[index].start);
}

Command::Command(std::string name, Run run) { Commands()[std::move(name)] = std::move(run); }

Json RunCommand(Stage& stage, std::string_view line) {
  const Arguments words{std::string(line)};
  const auto command = Commands().find(words.Word(0));
  if (command == Commands().end()) throw std::runtime_error("unknown command: " + words.Word(0));
  return command->second(stage, Arguments(words.Count() > 1 ? words.Rest(1) : ""));
}

}  // namespace zorvane::playtest
