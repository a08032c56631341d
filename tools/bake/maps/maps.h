// The step of the bake that turns content/chapters/ into maps, pictures, table rows and strings. docs/maps.md
// describes the chapter files and what comes of them.
#pragma once

#include "bake/project.h"

namespace zorvane::bake {

void BakeMaps(Project& project);

// Draws one chapter into `folder` for its author to look at, and bakes nothing. `seed` replaces the file's unless
// empty.
void PreviewChapter(const fs::path& root, int chapter, const fs::path& folder, const std::string& seed);

}  // namespace zorvane::bake
