// Writes everything that is baked from one composed chapter: maps, ground tiles, portraits, diorama and jigsaws.
#pragma once

#include "bake/baker.h"
#include "bake/maps/world.h"

namespace zorvane::bake::maps {

// Pictures of scenery are shared between chapters, so a chapter only lists those it needs in this note.
inline constexpr char kSceneryNote[] = "scenery";

void Publish(World& world, Products& products);
// The job for one line of that note.
Job SceneryJob(const std::string& line, ArtLibrary& library, const std::string& origin);

}  // namespace zorvane::bake::maps
