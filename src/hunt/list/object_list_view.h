// The look of the strip along the bottom of both hunt scenes.
#pragma once

#include "engine/ui/view.h"
#include "foundation/string_id.h"

namespace zorvane {

class ObjectList;

inline constexpr float kObjectListHeight = 372;

// `otherTotal` is a further tab beside the list's own, or nothing.
ui::View ObjectListView(ObjectList& list, ui::View otherTotal = {});
// A tab on the strip's top edge that tells how many objects are left. Hidden at first.
ui::View TotalTabView(StringId caption, Color color, const ui::FieldBinder& count);

}  // namespace zorvane
