// Where a picture with transparency shows anything, and the largest rectangle of it that is wholly opaque, noted in
// its PNG so that the game can leave out what would draw nothing and let the opaque part hide what lies under it.
#pragma once

#include <string>

#include "bake/drawing.h"

namespace zorvane::bake {

// The PNG of `bitmap` with the note in a chunk of its own right after the header, where the game reads it with the
// picture's size. A picture without transparency, or one that shows nothing, is left as it is.
std::string WithCoverage(std::string png, const Bitmap& bitmap);

}  // namespace zorvane::bake
