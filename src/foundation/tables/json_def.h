// The base of every table row. A row is a record named like its table, with fields named like the table's columns; a
// column that a table lacks keeps the value declared for it. Columns called Title, NameID, DescID or StringID hold ids
// of the string table.
#pragma once

#include <string>

#include "platform/record/record.h"

namespace zorvane {

struct JsonDef {
  std::string Enum;  // a label for whoever edits the table
};

#define TABLE_COLUMNS(Name, ...) RECORD_FIELDS(Name, Enum, __VA_ARGS__)

}  // namespace zorvane
