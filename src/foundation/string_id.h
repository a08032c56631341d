// The id of a text in the string table. Code names ids through the `Str` constants of "strings/<topic>.h", which the
// build makes from content/strings/<topic>.tsv; an id read from a table row is wrapped as `StringId{row.TitleID}`.
#pragma once

namespace zorvane {

struct StringId {
  int value = 0;

  friend constexpr bool operator==(StringId, StringId) = default;
};

}  // namespace zorvane
