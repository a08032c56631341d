// The largest rectangle of a picture with transparency that is wholly opaque, noted in its PNG so that the game can let
// that part hide what lies under it.
#pragma once

#include <string>

#include "bake/drawing.h"

namespace zorvane::bake {

// The PNG of `bitmap` with the rectangle in a chunk of its own right after the header, where the game reads it with the
// picture's size. A picture without transparency, or without an opaque pixel, is left as it is.
std::string WithOpaqueRect(std::string png, const Bitmap& bitmap);

}  // namespace zorvane::bake
