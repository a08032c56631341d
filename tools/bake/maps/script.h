// The text form of chapter files. A statement is a keyword followed by words, points (`120,-40`), options
// (`name=value`) and quoted texts, in any order. Indented lines continue the statement above them, except under
// `vignette`, where each is one of its parts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/geometry.h"

namespace zorvane::bake::maps {

using Values = std::map<std::string, std::string>;

struct Statement {
  std::string where;  // "file:line"
  std::string keyword;
  std::vector<std::string> words;
  std::vector<Point> points;
  std::optional<Point> size;  // written `230x130`
  Values options;
  std::vector<std::string> texts;
  std::vector<Statement> parts;

  // These fail, naming the line, when the statement lacks what is asked for.
  const std::string& Word(std::size_t index) const;
  int Integer(std::size_t index) const;
  Point At(std::size_t index = 0) const;
  Point Size() const;
  Rect Corners() const;
  double ToNumber(std::string_view text) const;

  std::string Option(const std::string& name, const std::string& fallback = "") const;
  double Number(const std::string& name, double fallback) const;
  [[noreturn]] void Fail(const std::string& cause) const;
};

std::vector<Statement> ParseScript(std::string_view text, const std::string& file);

// Two numbers with `separator` between them.
std::optional<Point> ParsePair(std::string_view text, std::string_view separator);

}  // namespace zorvane::bake::maps
