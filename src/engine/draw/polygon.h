// Convex polygons on the target: what a rectangle leaves of one, and how much it covers.
#pragma once

#include <span>

#include "engine/math.h"

namespace zorvane {

// The most corners that CutToRect takes.
constexpr int kMostPolygonCorners = 16;

// What `rect` leaves of the convex polygon, in `out`, in the same order round it; returns the count of corners, none
// where nothing is left. Each side of the rectangle adds a corner at most, so `out` needs four more than the polygon.
int CutToRect(std::span<const Vec2> polygon, const Rect& rect, std::span<Vec2> out);
// Positive where the corners go counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

}  // namespace zorvane
