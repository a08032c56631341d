// What a graphic draws with: pictures, glyphs and smooth-edged shapes, given in its node's own units. The painter turns
// them into one list of triangles for the renderer.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/shape_cache.h"
#include "engine/draw/sprite.h"
#include "engine/math.h"

namespace zorvane {

struct Mesh;
struct PlacedNode;
namespace fonts {
struct Glyph;
}

// A plain colour, or a blend from the top of a shape to its bottom.
struct Paint {
  Color top;
  Color bottom;

  constexpr Paint(Color color) : top(color), bottom(color) {}
  constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}
};

class Painter {
 public:
  // A radius of half the shorter side or more gives a pill or a disc.
  void FillRect(const Rect& rect, const Paint& paint, float radius = 0);
  void FillEllipse(const Rect& rect, const Paint& paint);
  void FillCircle(Vec2 centre, float radius, const Paint& paint);
  // Any outline that does not cross itself.
  void FillPolygon(std::span<const Vec2> points, const Paint& paint);
  // A pie slice that blends from its centre to its rim: rays, glows, radial gauges.
  void FillSector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Color inner, Color outer);

  // Strokes are centred on their line.
  void StrokeRect(const Rect& rect, Color color, float width, float radius = 0);
  void StrokePath(std::span<const Vec2> points, Color color, float width, bool closed = false);
  void Line(Vec2 from, Vec2 to, Color color, float width);

  // Draws `part` of the picture (fractions, from its bottom left) over `rect`.
  void DrawSprite(Sprite sprite, const Rect& rect, Color color = kWhite, const Rect& part = {{0, 0}, {1, 1}});
  // Draws what lies inside `fan` of a picture that covers `rect`. Every point must be in sight of the first.
  void DrawSpriteFan(Sprite sprite, const Rect& rect, std::span<const Vec2> fan, Color color = kWhite);
  void DrawGlyph(const fonts::Glyph& glyph, Vec2 pen, float size, float outline, Color color);

  // Moves, turns or scales all that this graphic draws from here on, in place of any earlier such call.
  void SetTransform(const Transform& local) { toTarget = nodeToTarget * local; }
  bool IsVisible(const Rect& rect) const { return toTarget.Bounds(rect).Overlaps(clip); }

 private:
  friend class Renderer;

  // Without `shapes`, every outline is traced afresh.
  Painter(Mesh& mesh, Atlas& atlas, ShapeCache* shapes, const Transform& screenToTarget, bool exact);
  void Begin(const PlacedNode& placed);
  // The picture at the level for drawing it over `rect`, or null when it cannot be drawn.
  const Atlas::Patch* PatchFor(Sprite sprite, const Rect& rect);
  // Draws what lies inside `fan` of the picture that covers `rect`; `opaquePart` is where it is wholly opaque, and
  // `around` a rectangle that holds the fan, when it is the outline within it of a picture drawn over it.
  void Emit(const Atlas::Patch& patch, const Rect& rect, std::span<const Vec2> fan, Color color,
            const Rect& opaquePart = {}, const Rect* around = nullptr);

  // Readies `path`, `mitres` and `winding` for the next fill or stroke, from what was kept if it can.
  void Outline(ShapeCache::Kind kind, const Rect& rect, float radius);
  void TraceRoundRect(const Rect& rect, float radius);
  void TraceArc(Vec2 centre, Vec2 radius, float fromDegrees, float toDegrees);
  // `solid` is where the fill is opaque, if its colour is.
  void FillTraced(const Paint& paint, bool convex, std::span<const Rect> solid = {});
  // Adds the fill of the traced outline to the mesh, in a batch that it is ready to join.
  void AddFill(const Paint& paint, bool convex, std::span<const Rect> solid, const std::vector<Vec2>& points,
               const std::vector<Vec2>& steps, const Rect& bounds);
  // Where the mesh stood before a fill, so that `Record` keeps what the fill added after it, which `Repeat` adds again.
  struct Mark {
    int batches, vertices, indices, covers, pieces;
  };
  Mark MarkMesh() const;
  void Record(ShapeCache::Fill& fill, const Mark& from) const;
  void Repeat(const ShapeCache::Fill& fill);
  // Fills a convex outline of one colour whose vertices `inner` gives, as an upright quad between its two longest
  // parallel sides, which later opaque rectangles can cut, and a fan on either side of it. Returns false, having drawn
  // nothing, when it has no such sides.
  template <class Inner>
  bool FillAroundQuad(int count, const Inner& inner);
  void StrokeTraced(Color color, float width, bool closed);
  void UsePlainColour(float area);
  int AddVertex(Vec2 target, Color color);
  // With the colour already shaded and premultiplied.
  int AddVertex(Vec2 target, Pixel shaded);
  Color Shade(Color color) const;

  Mesh& mesh;
  Atlas& atlas;
  ShapeCache* shapes;
  Transform screenToTarget;
  Transform nodeToTarget;
  Transform toTarget;
  Rect clip;
  float restScale = 1;
  Color tint;
  bool grey = false;
  bool exact = false;      // each picture at its own level, never a stand-in
  std::vector<Vec2> path;  // in target pixels
  std::vector<Vec2> normals;
  std::vector<Vec2> mitres;
  float winding = 1;
  bool prepared = false;               // by Outline
  ShapeCache::Traced* kept = nullptr;  // in place of path, mitres and winding
  bool keptBefore = false;             // from an earlier frame
};

}  // namespace zorvane
