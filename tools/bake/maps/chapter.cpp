/*
 * Sorts a script's statements by keyword as they are read and answers lookups from the result.
 * `Read` can run several times, each run building on the ones before, and the other methods leave
 * the chapter unchanged. Settings, numbers and the map's bounds all come out of the named lists.
 */
#include "bake/maps/chapter.h"

#include <set>

#include "bake/text.h"

namespace zorvane::bake::maps {
namespace {

// Statements that are kept in order for later lookup. A keyword that is neither here nor handled
// in `Read` is refused.
const std::set<std::string> kKeywords = {"album",  "area",    "chapter", "district", "episode",  "errand",
                                         "finds",  "host",    "isle",    "lake",     "line",     "lulo",
                                         "object", "patch",   "path",    "place",    "plaza",    "range",
                                         "recipe", "regular", "river",   "sea",      "sprinkle", "start"};

// Merges name by name, so a name that `from` lacks keeps its earlier value.
void Overlay(const Values& from, Values& onto) {
  for (const auto& [name, value] : from) onto[name] = value;
}

}  // namespace

void Chapter::Read(const std::vector<Statement>& script) {
  for (const Statement& statement : script) {
    if (statement.keyword == "vignette") {
      vignettes[statement.Word(0)] = statement;
    } else if (statement.keyword == "list") {
      const std::string& name = statement.Word(0);
      lists[name].assign(statement.words.begin() + 1, statement.words.end());
    } else if (statement.keyword == "set") {
      // A setting is a list with one entry, so `set` replaces a `list` of the same name and the
      // other way round.
      for (const auto& [name, value] : statement.options) lists[name] = {value};
    } else if (statement.keyword == "recolour") {
      Overlay(statement.options, recolouring);
    } else if (statement.keyword == "sizes") {
      Overlay(statement.options, sizes);
    } else if (kKeywords.contains(statement.keyword)) {
      statements.push_back(statement);
    } else {
      statement.Fail("unknown statement '" + statement.keyword + "'");
    }
  }
}

// The pointers lead into `statements`. Another `Read` may grow that vector, so do not hold them
// across one.
std::vector<const Statement*> Chapter::All(const std::string& keyword) const {
  std::vector<const Statement*> found;
  for (const Statement& statement : statements) {
    if (statement.keyword == keyword) found.push_back(&statement);
  }
  return found;
}

const Statement* Chapter::Find(const std::string& keyword) const {
  const auto all = All(keyword);
  return all.empty() ? nullptr : all.back();
}

const Statement& Chapter::Get(const std::string& keyword) const {
  if (const Statement* found = Find(keyword)) return *found;
  const std::string cause = "the chapter needs a '" + keyword + "' statement";
  // `Find`, not `Get`: without a chapter statement `Get` would call itself for ever.
  if (const Statement* header = Find("chapter")) header->Fail(cause);
  throw ContentError(cause);
}

const Statement* Chapter::Vignette(const std::string& name) const {
  const auto found = vignettes.find(name);
  return found == vignettes.end() ? nullptr : &found->second;
}

const std::vector<std::string>* Chapter::List(const std::string& name) const {
  const auto found = lists.find(name);
  return found == lists.end() ? nullptr : &found->second;
}

std::string Chapter::Setting(const std::string& name) const {
  const auto* list = List(name);
  if (!list || list->empty()) Get("chapter").Fail("'" + name + "' is not set");
  const std::string& value = list->front();
  // If `houses` starts with `$cottages`, the first entry of `cottages` is returned. An entry that
  // names its own list is returned as written.
  return value.starts_with('$') && value.substr(1) != name ? Setting(value.substr(1)) : value;
}

double Chapter::Number(const std::string& name) const { return Get("chapter").ToNumber(Setting(name)); }

Rect Chapter::Bounds() const { return {0, 0, Number("width"), Number("height")}; }

}  // namespace zorvane::bake::maps
