/*
 * Works out which part of the world is seen and how it maps to the screen. ConfineView looks for a
 * centre at which the view lies inside a polygon, and ViewPosition keeps its answer until the
 * position, size or confiner changes. The transforms are rebuilt from that position on each call.
 * SetWindowSize places the picture in the window, on which the view's size and the screen scale
 * depend.
 */
#include "engine/draw/camera.h"

#include <optional>

#include "engine/core/world.h"

namespace zorvane {
namespace {

// Taken off each side of a view before testing, so that a view lying right along an edge still
// fits despite rounding.
constexpr float kTouchingSlack = 1e-3f;

// Counts the edges crossed to the right of the point; an odd number means inside. Comparing both
// ends with the same strict test counts a shared corner once and skips level edges, which would
// divide by zero.
bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

bool SegmentEnters(Vec2 a, Vec2 b, const Rect& rect) {
  if (!Rect{a, a}.Including(b).Overlaps(rect)) return false;
  const Vec2 along = b - a;
  const Vec2 half = rect.Size() / 2;
  // Compares the centre's distance from the line with the rectangle's reach across it, both scaled
  // by the segment's length. From (0, 0) to (4, 4), a rectangle around (3, 0) with half size (1,
  // 1) gives 12 against 8, so it stays clear.
  return std::abs(Cross(along, rect.Centre() - a)) < std::abs(along.x) * half.y + std::abs(along.y) * half.x;
}

bool Fits(const std::vector<Vec2>& polygon, Vec2 centre, Vec2 size) {
  const Rect view = Rect::Around(centre, size).Grown(-kTouchingSlack);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (SegmentEnters(polygon[i], polygon[(i + 1) % polygon.size()], view)) return false;
  }
  // With no edge entering the view, it is wholly inside or wholly outside, and its centre tells
  // which.
  return PolygonContains(polygon, centre);
}

// Against upright edges the answer has a side of the view level with a corner, so those are the places worth trying.
std::optional<Vec2> NearestFit(const std::vector<Vec2>& polygon, Vec2 wanted, Vec2 middle, Vec2 size) {
  std::vector<Vec2> tries{wanted, middle};
  for (const Vec2 corner : polygon) tries.insert(tries.end(), {corner - size / 2, corner + size / 2});

  std::optional<Vec2> best;
  // The x and y come from separate candidates, as one corner may stop the view sideways and
  // another upwards. Four corners give 10 candidates and 100 centres, so the cheap distance test
  // runs before Fits.
  for (const Vec2 forX : tries) {
    for (const Vec2 forY : tries) {
      const Vec2 centre{forX.x, forY.y};
      const bool nearer = !best || Distance(centre, wanted) < Distance(*best, wanted);
      if (nearer && Fits(polygon, centre, size)) best = centre;
    }
  }
  // A slanted edge may leave room between there and the wanted place.
  constexpr int kHalvings = 12;
  // Halves the way between `best`, which always fits, and the local copy of `wanted`, which moves
  // to the last place that did not. The enlarged size cancels the slack that Fits takes off, so
  // the steps do not creep over the edge.
  for (int i = 0; best && i < kHalvings; ++i) {
    const Vec2 half = Lerp(*best, wanted, 0.5f);
    (Fits(polygon, half, size + Vec2{2 * kTouchingSlack, 2 * kTouchingSlack}) ? *best : wanted) = half;
  }
  return best;
}

}  // namespace

Vec2 ConfineView(const std::vector<Vec2>& polygon, Vec2 wanted, Vec2 viewSize) {
  if (polygon.size() < 3) return wanted;
  Rect bounds{polygon[0], polygon[0]};
  for (const Vec2 corner : polygon) bounds = bounds.Including(corner);

  constexpr int kMostShrinks = 24;
  constexpr float kShrink = 0.9f;
  Vec2 size{std::min(viewSize.x, bounds.Width()), std::min(viewSize.y, bounds.Height())};
  // Where nothing fits, a view a tenth smaller is tried. Only the centre is returned, so the real
  // view may then reach past the polygon.
  for (int i = 0; i < kMostShrinks; ++i, size *= kShrink) {
    if (Fits(polygon, wanted, size)) return wanted;
    if (const auto fit = NearestFit(polygon, wanted, bounds.Centre(), size)) return *fit;
  }
  return bounds.Centre();
}

Camera& Camera::Main() { return World::Current().GetCamera(); }

void Camera::SetConfiner(std::vector<Vec2> polygon) {
  confiner = std::move(polygon);
  // Zeroes the remembered size, so that the next ViewPosition finds a mismatch and confines the
  // view anew.
  confined = {};
}

Vec2 Camera::ViewPosition() const {
  if (confined.position != position || confined.size != size) {
    confined = {position, size, ConfineView(confiner, position, ViewSize())};
  }
  // Shake is added after confining, so it is neither limited by the polygon nor remembered.
  return confined.result + shake;
}

Rect Camera::View() const { return Rect::Around(ViewPosition(), ViewSize()); }

Transform Camera::WorldToScreenTransform() const { return CanvasToScreen() * CanvasToWorld().Inverse(); }

Transform Camera::CanvasToScreen() const {
  // Each axis has its own scale because the picture is rounded to whole pixels and may be slightly
  // off the canvas's shape.
  return Transform::Of(ScreenSize() / 2, 0, {ScreenSize().x / kCanvasSize.x, ScreenSize().y / kCanvasSize.y});
}

Transform Camera::CanvasToWorld() const {
  const float unit = 2 * size / kCanvasSize.y;
  return Transform::Of(ViewPosition(), 0, {unit, unit});
}

void Camera::SetWindowSize(Vec2 pixels) {
  window = {std::max(pixels.x, 2.f), std::max(pixels.y, 2.f)};
  // The tighter side decides: a window of 1000 x 960 gives a picture of 540 x 960 with its corner
  // at x = 230. The minimum of 2 above keeps both picture sides from rounding to zero.
  const Vec2 exact = kCanvasSize * std::min(window.x / kCanvasSize.x, window.y / kCanvasSize.y);
  const Vec2 picture{std::round(exact.x), std::round(exact.y)};
  const Vec2 corner{std::floor((window.x - picture.x) / 2), std::floor((window.y - picture.y) / 2)};
  viewport = {corner, corner + picture};
}

void Camera::Reset() {
  // The window outlives the scene, so its size is saved before everything returns to defaults, and
  // the viewport is then worked out from it again.
  const Vec2 pixels = window;
  *this = {};
  SetWindowSize(pixels);
}

}  // namespace zorvane
