/*
 * Keeps three grids over the map that answer whether a footprint is free and how a new sprite
 * would overlap those already there. Occupy and KeepClear mark ground, Add records depths, and
 * IsFree and Measure only read. Add does not take any ground, so a caller that wants the place
 * taken must also call Occupy.
 */
#include "bake/maps/scene.h"

namespace zorvane::bake::maps {
namespace {

constexpr double kFootprintCell = 10;
constexpr double kSightCell = 5;
// Lies below the depths in use, so the first sprite wins the maximum in Add. It is stored
// unchanged, which makes the exact comparisons in Measure valid.
constexpr float kEmpty = -1e9;
// Above this a building is only roof, which a tree may cover.
constexpr double kProtectedHeight = 210;

// A spinning sprite hides its whole disc in turn.
bool Hides(const Sprite& sprite, Point point) {
  if (sprite.motion.kind == "spin") return Distance(point, sprite.pose.centre) < sprite.pose.size.x / 2;
  return sprite.Covers(point);
}

}  // namespace

Scene::Scene(Point size)
    : occupied(size, kFootprintCell, 0),
      foremost(size, kSightCell, kEmpty),
      foremostProtected(size, kSightCell, kEmpty) {}

void Scene::Add(const Sprites& newcomers, bool isProtected) {
  for (const Sprite& sprite : newcomers) {
    sprites.push_back(sprite);
    if (sprite.flat) continue;
    const float depth = sprite.depth;
    foremost.Each(sprite.pose.Bounds(), [&](Point cell) {
      if (!Hides(sprite, cell)) return;
      foremost.At(cell) = std::max(foremost.At(cell), depth);
      // For a protected sprite of depth 1000, only points with y above 790 count as protected.
      if (isProtected && cell.y > depth - kProtectedHeight) {
        foremostProtected.At(cell) = std::max(foremostProtected.At(cell), depth);
      }
    });
  }
}

void Scene::Occupy(const Rect& footprint) {
  occupied.Each(footprint, [&](Point cell) { occupied.At(cell) = true; });
}

void Scene::KeepClear(const Rect& rect) {
  Occupy(rect);
  // Measure asks only whether a protected depth is present, so this value makes covering the
  // rectangle count as spoiling without a sprite there.
  foremost.Each(rect, [&](Point cell) { foremostProtected.At(cell) = rect.top; });
}

bool Scene::IsFree(const Rect& footprint) const {
  // The centre is looked up on its own so that a footprint for which Each visits no cell is still
  // tested.
  bool free = !occupied.At(footprint.Centre());
  if (free) occupied.Each(footprint, [&](Point cell) { free &= !occupied.At(cell); });
  return free;
}

// A cell that is behind something adds to hidden and to nothing else; on equal depth the newcomer
// counts as in front. With 40 covered cells, 10 of them hidden, area is 1000, hidden 250 and the
// visible share 0.75. Newcomers are not measured against each other.
Scene::Overlap Scene::Measure(const Sprites& newcomers) const {
  constexpr double kCellArea = kSightCell * kSightCell;
  Overlap overlap;
  for (const Sprite& sprite : newcomers) {
    if (sprite.flat) continue;
    foremost.Each(sprite.pose.Bounds(), [&](Point cell) {
      if (!Hides(sprite, cell)) return;
      overlap.area += kCellArea;
      if (foremost.At(cell) > sprite.depth) {
        overlap.hidden += kCellArea;
        return;
      }
      if (foremost.At(cell) != kEmpty) overlap.inFront += kCellArea;
      if (foremostProtected.At(cell) != kEmpty) overlap.spoiled += kCellArea;
    });
  }
  return overlap;
}

}  // namespace zorvane::bake::maps
