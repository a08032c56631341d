// The short road to a text in the player's language: Localize(Str::NotEnoughCoins), Localize(Str::Episode, number).
// An id that the string table lacks reads "StringError!".
#pragma once

#include <string>

#include "foundation/string_id.h"
#include "platform/format.h"

namespace zorvane {

// The text as it stands, placeholders and all.
std::string Localize(StringId id);

template <class First, class... Rest>
std::string Localize(StringId id, const First& first, const Rest&... rest) {
  return Format(Localize(id), first, rest...);
}

}  // namespace zorvane
