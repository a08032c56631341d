// Lets a table cell name an enumerator. C++ cannot list an enumeration's names, so they are read from the headers that
// declare the enumerations and the row classes.
#pragma once

#include <map>
#include <string>

#include "bake/text.h"

namespace zorvane::bake {

class EnumNames {
 public:
  void ReadHeader(std::string_view text);

  // `name` is an enumerator of the column's own type ("GameCash") or, in any column, qualified
  // ("EItemClass::GameCash"). Throws when it is neither.
  int Value(const std::string& table, const std::string& column, const std::string& name) const;

 private:
  void ReadEnumerators(const std::string& type, std::string_view list);

  std::map<std::string, int> values;          // by "Type::Name"
  std::map<std::string, std::string> typeOf;  // by "Table.Column"
};

}  // namespace zorvane::bake
