// The list of all data tables, for the code that loads, bakes or checks them without knowing their row types.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/record/value_type.h"

namespace zorvane {

struct TableInfo {
  std::string_view name;
  const ValueType* row = nullptr;   // its `fields` are the columns
  const ValueType* rows = nullptr;  // a std::vector of the row type

  // The content key, without ".json".
  std::string Path() const { return "Json/" + std::string(name); }
};

// In load order.
std::span<const TableInfo> AllTables();

// Null when there is no table of that name.
const TableInfo* FindTable(std::string_view name);

}  // namespace zorvane
