// What must hold between the rows of the baked tables, beyond the types of their cells.
#pragma once

#include "bake/baker.h"
#include "bake/string_table.h"
#include "bake/table_set.h"

namespace zorvane::bake {

// Reports repeated and dangling ids, rewards that have no name or picture, bands with gaps and weights that miss their
// total. Unless `strict`, a table without any rows counts as not written yet, and nothing is asked of it.
void CheckTables(const TableSet& tables, const StringTable& strings, Baker& baker, bool strict);

}  // namespace zorvane::bake
