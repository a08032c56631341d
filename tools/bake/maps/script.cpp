/*
 * Reads the text of chapter files into statements and gives checked access to their parts.
 * ParseScript decides which statement a line belongs to, AddLine cuts the line into tokens and
 * quoted texts, and AddToken sorts each token by its form alone. What a keyword means is left to
 * the readers, apart from vignette, whose indented lines become parts. Failures are thrown as
 * ContentError with the file and line of the statement.
 */
#include "bake/maps/script.h"

#include <charconv>

#include "bake/text.h"

namespace zorvane::bake::maps {
namespace {

std::optional<double> TryNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so 12a is not a number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void AddToken(std::string_view token, Statement& statement) {
  // The order of these tests matters. The equals sign goes first, so at=3,4 is an option and not a
  // point. A pair needs numbers on both sides, so a word like fox is not taken for a size. A
  // repeated option or size replaces the earlier one.
  if (statement.keyword.empty()) {
    statement.keyword = token;
  } else if (const auto equals = token.find('='); equals != token.npos) {
    statement.options[std::string(token.substr(0, equals))] = token.substr(equals + 1);
  } else if (const auto point = ParsePair(token, ",")) {
    statement.points.push_back(*point);
  } else if (const auto size = ParsePair(token, "x")) {
    statement.size = size;
  } else {
    statement.words.emplace_back(token);
  }
}

// A comment starts at a lone '#'; one with more attached is a colour.
bool IsBlank(std::string_view rest) {
  const auto start = rest.find_first_not_of(' ');
  // Thus # note ends the line, while #FF1030 is kept as a word.
  return start == rest.npos || rest.substr(start) == "#" || rest.substr(start).starts_with("# ");
}

void AddLine(std::string_view line, Statement& statement) {
  while (!IsBlank(line)) {
    line.remove_prefix(line.find_first_not_of(' '));
    if (line.front() == '"') {
      const auto close = line.find('"', 1);
      // A text has to close on its own line. Inside it blanks and # are ordinary, and there is no
      // way to write a quote.
      if (close == line.npos) statement.Fail("a quote is left open");
      statement.texts.emplace_back(line.substr(1, close - 1));
      line.remove_prefix(close + 1);
    } else {
      // Quotes count only at the start of a token, so an option's value cannot contain a blank.
      const std::string_view token = line.substr(0, line.find(' '));
      AddToken(token, statement);
      line.remove_prefix(token.size());
    }
  }
}

}  // namespace

std::optional<Point> ParsePair(std::string_view text, std::string_view separator) {
  // Splits at the first separator; in 1,2,3 the rest 2,3 is no number, so it is not a pair.
  const auto middle = text.find(separator);
  if (middle == text.npos) return std::nullopt;
  const auto first = TryNumber(text.substr(0, middle));
  const auto second = TryNumber(text.substr(middle + separator.size()));
  if (!first || !second) return std::nullopt;
  return Point{*first, *second};
}

std::vector<Statement> ParseScript(std::string_view text, const std::string& file) {
  std::vector<Statement> statements;
  int lineNumber = 0;
  for (const std::string& line : Split(text, "\n")) {
    // Blank and comment lines are counted too, so that the number matches the file.
    const Statement fresh{.where = file + ":" + std::to_string(++lineNumber)};
    // Has to come before the look at the first character, which an empty line does not have.
    if (IsBlank(line)) continue;
    if (line.front() != ' ') {
      AddLine(line, statements.emplace_back(fresh));
    } else if (statements.empty()) {
      fresh.Fail("an indented line needs a statement above it");
    } else if (statements.back().keyword == "vignette") {
      AddLine(line, statements.back().parts.emplace_back(fresh));
    } else {
      // The statement keeps the place of its first line, so a fault in a continued line is
      // reported there.
      AddLine(line, statements.back());
    }
  }
  return statements;
}

const std::string& Statement::Word(std::size_t index) const {
  if (index >= words.size()) Fail("'" + keyword + "' needs " + std::to_string(index + 1) + " word(s)");
  return words[index];
}

// Drops any fraction: 2.9 gives 2.
int Statement::Integer(std::size_t index) const { return static_cast<int>(ToNumber(Word(index))); }

Point Statement::At(std::size_t index) const {
  if (index >= points.size()) Fail("'" + keyword + "' needs " + std::to_string(index + 1) + " point(s), written x,y");
  return points[index];
}

Point Statement::Size() const {
  if (!size) Fail("'" + keyword + "' needs a size, written like 200x100");
  return *size;
}

Rect Statement::Corners() const {
  const Rect rect{At(0).x, At(0).y, At(1).x, At(1).y};
  // Equal edges fail as well, so a rectangle from here always has an area.
  if (rect.left >= rect.right || rect.top >= rect.bottom) Fail("give the top left corner, then the bottom right one");
  return rect;
}

double Statement::ToNumber(std::string_view text) const {
  const auto number = TryNumber(text);
  if (!number) Fail("'" + std::string(text) + "' is not a number");
  return *number;
}

std::string Statement::Option(const std::string& name, const std::string& fallback) const {
  const auto found = options.find(name);
  return found == options.end() ? fallback : found->second;
}

double Statement::Number(const std::string& name, double fallback) const {
  // The fallback is for a missing option only; one that is there but is not a number fails.
  return options.contains(name) ? ToNumber(options.at(name)) : fallback;
}

void Statement::Fail(const std::string& cause) const { throw ContentError(where + ": " + cause); }

}  // namespace zorvane::bake::maps
