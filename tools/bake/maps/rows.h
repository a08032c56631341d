// The table rows and strings that follow from a chapter's story.
#pragma once

#include "bake/maps/story.h"
#include "bake/string_table.h"
#include "bake/table_set.h"

namespace zorvane::bake::maps {

void AddObjectRows(const Findable& findable, TableSet& tables, StringTable& strings);
void AddStoryRows(const Chapter& chapter, const Story& story, TableSet& tables, StringTable& strings);

}  // namespace zorvane::bake::maps
