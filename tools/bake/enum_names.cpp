/*
 * Collects enumerators and the types of columns from C++ headers, by cutting them into words
 * rather than parsing the language, and turns a name in a table cell into its number. `ReadHeader`
 * adds to two maps and `Value` looks names up in them, so a header must be read before the cells
 * that rely on it.
 */
#include "bake/enum_names.h"

namespace zorvane::bake {

void EnumNames::ReadHeader(std::string_view text) {
  std::string code;
  // Line comments go first, as they could hold braces or keywords. The space stands in for the
  // line break and keeps words apart.
  for (const std::string& line : Split(text, "\n")) code += line.substr(0, line.find("//")) + " ";
  for (std::string mark : {"{", "}", ";"}) code = ReplaceAll(std::move(code), mark, " " + mark + " ");

  const std::vector<std::string> words = Words(code);
  std::string record;
  for (size_t i = 0; i + 2 < words.size(); ++i) {
    if (words[i] == "struct") {
      record = words[i + 1];
    } else if (words[i] == "enum" && words[i + 1] == "class") {
      const std::string& type = words[i + 2];
      // The words are joined without spaces: "enum class EKind : int { A, B = 5 }" gathers as
      // "enumclassEKind:int{A,B=5". A forward declaration stops at its semicolon without a brace
      // and adds nothing.
      std::string declaration;
      while (i < words.size() && words[i] != "}" && words[i] != ";") declaration += words[i++];
      if (const size_t open = declaration.find('{'); open != declaration.npos) {
        ReadEnumerators(type, declaration.substr(open + 1));
      }
    } else if (words[i].starts_with('E')) {
      // `EItemClass kind;` in struct `Row` gives "Row.kind" the type "EItemClass". `emplace` keeps
      // the first entry for a key.
      typeOf.emplace(record + "." + words[i + 1], words[i]);
    }
  }
}

// Counts as C++ does: "A,B=5,C" gives 0, 5 and 6.
void EnumNames::ReadEnumerators(const std::string& type, std::string_view list) {
  int next = 0;
  for (const std::string& enumerator : Split(list, ",")) {
    const std::vector<std::string> sides = Split(enumerator, "=");
    if (sides.size() == 2) {
      // What follows a computed value cannot be known here, and can only be written as a number.
      if (sides[1].find_first_not_of("-0123456789") != std::string::npos) return;
      next = ParseInteger(sides[1]);
    }
    if (!sides[0].empty()) values[type + "::" + sides[0]] = next++;
  }
}

int EnumNames::Value(const std::string& table, const std::string& column, const std::string& name) const {
  std::string qualified = name;
  if (name.find("::") == name.npos) {
    const auto type = typeOf.find(table + "." + column);
    if (type == typeOf.end()) throw ContentError("\"" + name + "\" is not a whole number");
    // In a column of type `EItemClass`, "GameCash" becomes "EItemClass::GameCash".
    qualified = type->second + "::" + name;
  }
  if (const auto found = values.find(qualified); found != values.end()) return found->second;
  std::vector<std::string> known;
  for (const auto& [enumerator, value] : values) known.push_back(enumerator);
  throw ContentError("there is no " + qualified + Suggestions(qualified, known));
}

}  // namespace zorvane::bake
