/*
 * Builds its name table from the same macro list as the enum, so a value is the index of its name;
 * the reverse lookup is a linear search.
 */
#include "foundation/popup/popup_box_type.h"

#include <algorithm>
#include <iterator>

namespace zorvane {
namespace {

#define NAME(name) #name,
constexpr std::string_view kNames[] = {POPUP_BOX_TYPES(NAME)};
#undef NAME

}  // namespace

std::string_view NameOf(PopupBoxType type) { return kNames[static_cast<int>(type)]; }

std::optional<PopupBoxType> PopupBoxTypeNamed(std::string_view name) {
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) return std::nullopt;
  return static_cast<PopupBoxType>(found - std::begin(kNames));
}

}  // namespace zorvane
