// Fills a chapter's land with scenery. What the file places by hand comes first; the seed does the rest, large things
// before small ones: the districts' main vignettes, houses along the paths, the other vignettes, passers-by, woods,
// life on the rivers, and filler in the gaps.
#pragma once

#include "bake/maps/land.h"
#include "bake/maps/scene.h"
#include "bake/maps/stage.h"

namespace zorvane::bake::maps {

// `keptClear` is room for the characters and their bubbles; `forbidden` names the chapter's objects to find.
Scene ComposeScenery(const Chapter& chapter, const Land& land, Gallery& gallery, const std::vector<Rect>& keptClear,
                     const std::vector<std::string>& forbidden);

}  // namespace zorvane::bake::maps
