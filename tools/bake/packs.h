// Gathers the baked files into the zip packs that the game downloads, and lists them in packs/manifest.json.
#pragma once

#include <string_view>

#include "bake/baker.h"

namespace zorvane::bake {

inline constexpr std::string_view kPackFolder = "packs/";

// A pack none of whose files changed is left as it is.
void BakePacks(Baker& baker);

}  // namespace zorvane::bake
