/*
 * Turns the drawing calls of one node at a time into the vertices, indices and batches of a Mesh,
 * in target pixels and premultiplied colours. Begin sets the transform, clip and tint that the
 * calls after it use. Shapes are traced into a path, given mitres, and passed to FillTraced or
 * StrokeTraced, which add a fade of one pixel along the edge. Outline may take the traced points
 * from the ShapeCache instead, and a fill seen before may be copied whole by Repeat. Sprites and
 * glyphs get their patches from the Atlas. Along the way the mesh is told what becomes opaque and
 * which parts may be cut.
 */
#include "engine/draw/painter.h"

#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <optional>

#include "engine/core/scene_walk.h"
#include "engine/draw/atlas.h"
#include "engine/draw/mesh.h"
#include "engine/draw/polygon.h"

namespace zorvane {
namespace {

// A shape's edge fades over one pixel. Curves stray from the true line by at most a fifth of one.
constexpr float kHalfFringe = 0.5f;
constexpr float kCurveError = 0.2f;
// In units of the offset. Two edges that turn by more than 120 degrees would need a longer step
// than this, so Mitres shortens theirs.
constexpr float kLongestMitre = 2;
// From this many pixels on, a shape is worth a batch of its own without texturing or blending.
constexpr float kLargeArea = 160 * 160;
// From this many pixels on, a picture is drawn only within its outline, where that leaves out enough of it to be worth
// the corners: fewer pixels to blend, against a few more vertices.
constexpr float kOutlinedArea = 32 * 32;
constexpr float kMostOutlinedShare = 0.85f;

// Colour is multiplied by alpha before rounding, so white at half alpha becomes 128 in all four
// channels. Values are clamped first, because a float beyond the range of a byte has no defined
// conversion.
Pixel Premultiplied(Color c) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)};
}

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

// The first two corners lie on min.y and the last two on max.y. FillRect colours its vertices by
// that order, and Emit compares fans with it.
std::array<Vec2, 4> Corners(const Rect& r) { return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}; }

// Needs at least one point, as it starts from the first.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

// The rectangle that four corners make, in order, when it is upright: its sides go across and up by turns.
std::optional<Rect> Upright(std::span<const Vec2, 4> corners) {
  // Sides 0 and 2 must run one way and sides 1 and 3 the other. The comparison is exact, so the
  // slightest tilt means that the rectangle is not upright.
  const auto sidesAre = [&](bool firstGoesUp) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % 4];
      if ((i % 2 == 0) == firstGoesUp ? from.x != to.x : from.y != to.y) return false;
    }
    return true;
  };
  // Both orders are tried because a quarter turn makes the first side go up instead of across.
  if (!sidesAre(true) && !sidesAre(false)) return std::nullopt;
  // Opposite corners span the rectangle whichever way it is turned or mirrored.
  return Rect{corners[0], corners[0]}.Including(corners[2]);
}

// The sum is twice the signed area: 1 for a counter-clockwise outline where y goes up, -1 for a
// clockwise one, and 1 where the area is zero. Multiplying a mitre by it makes the step point
// outwards.
float Winding(const std::vector<Vec2>& points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  return area < 0 ? -1 : 1;
}

// An edge of almost no length has no usable direction for Mitres. A closed path also loses its
// last point where that comes back to the first, since the closing edge is implied.
void DropRepeats(std::vector<Vec2>& points, bool closed) {
  const auto same = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 0.05f; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
}

// For each point, the step that moves both of its edges one unit to their right. `normals` is room for the edges'.
void Mitres(const std::vector<Vec2>& points, bool closed, std::vector<Vec2>& normals, std::vector<Vec2>& mitres) {
  const int count = static_cast<int>(points.size());
  // An open path has one edge fewer than points. At least two points are needed, or the clamp
  // below would get an upper bound under its lower one.
  normals.resize(closed ? count : count - 1);
  for (int from = 0; from < std::ssize(normals); ++from) {
    const Vec2 along = (points[(from + 1) % count] - points[from]).Normalized();
    normals[from] = {along.y, -along.x};
  }
  // The ends of an open path have one edge only, which then counts as both neighbours. A closed
  // path wraps round instead.
  const auto edge = [&](int from) { return closed ? (from + count) % count : std::clamp(from, 0, count - 2); };
  mitres.resize(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 mean = (normals[edge(i - 1)] + normals[edge(i)]) / 2;
    // Dividing the mean by its squared length makes the step reach one unit along both normals.
    // For normals (1, 0) and (0, 1) the mean is (0.5, 0.5), its square 0.5 and the step (1, 1).
    // The lower bound of 1/4 keeps the step within kLongestMitre and avoids dividing by zero where
    // the path doubles back.
    mitres[i] = mean / std::max(Dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
  }
}

// Cuts ears off the outline until one triangle is left.
template <class Emit>
void Triangulate(const std::vector<Vec2>& points, float winding, Emit emit) {
  // Holds the numbers of the points not yet cut off, in order. With fewer than three points
  // nothing is emitted.
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
    const int a = left[i];
    const int b = left[(i + 1) % left.size()];
    const int c = left[(i + 2) % left.size()];
    const auto isInside = [&](int from, int to, int p) {
      // Multiplying by the winding lets the same test serve outlines of either direction. Points
      // exactly on an edge are not inside, so a, b and c themselves never block their own ear.
      return Cross(points[to] - points[from], points[p] - points[from]) * winding > 0;
    };
    const bool isEar = isInside(a, b, c) && std::none_of(left.begin(), left.end(), [&](int p) {
                         return isInside(a, b, p) && isInside(b, c, p) && isInside(c, a, p);
                       });
    // After more than a full round without an ear, as on an outline that crosses itself, the
    // triangle is cut off regardless. Without that the loop might never end.
    if (isEar || misses++ > left.size()) {
      emit(a, b, c);
      // Takes out b, the tip of the ear; a and c become neighbours.
      left.erase(left.begin() + (i + 1) % left.size());
      misses = 0;
    } else {
      ++i;
    }
  }
}

// Small glyphs are drawn large and scaled down, which lets them sit between pixels. The sizes are few, so that a zoom
// does not rasterise the same text over and over.
int RasterSize(float pixels) {
  constexpr float kStepsPerDoubling = 4;
  constexpr float kLargest = 320;
  const float wanted = std::clamp(std::max(std::min(pixels * 1.6f, 48.f), pixels), 8.f, kLargest);
  // Rounds up to the next quarter of a doubling. Text of 12 pixels wants 19.2 and gets 23, the
  // same as text of 13. Since the rounding follows the clamp, the largest size is 362 rather than
  // 320.
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling)));
}

}  // namespace

// `shapes` may be null; outlines are then traced anew for every call and no fill is recorded.
Painter::Painter(Mesh& mesh, Atlas& atlas, ShapeCache* shapes, const Transform& screenToTarget, bool exact)
    : mesh(mesh), atlas(atlas), shapes(shapes), screenToTarget(screenToTarget), exact(exact) {}

// Call it before drawing a node: the methods below read the transform, clip, tint and grey that it
// sets. The clip becomes the upright bounds of the node's clip on the target.
void Painter::Begin(const PlacedNode& placed) {
  toTarget = nodeToTarget = screenToTarget * placed.toScreen;
  clip = screenToTarget.Bounds(placed.clip);
  restScale = placed.restScale * screenToTarget.xAxis.x;
  tint = placed.tint;
  grey = placed.grey;
}

void Painter::FillRect(const Rect& rect, const Paint& paint, float radius) {
  if (rect.Width() <= 0 || rect.Height() <= 0 || !IsVisible(rect)) return;
  // Rounded or tilted rectangles need the soft edge of a traced shape.
  if (radius > 0 || toTarget.xAxis.y != 0) {
    Outline(ShapeCache::Kind::RoundRect, rect, radius);
    // Upright, it is solid a pixel inside its outline, along the straight part of each side.
    std::array<Rect, 2> solid{};
    if (toTarget.xAxis.y == 0 && toTarget.yAxis.x == 0) {
      const Rect onTarget = toTarget.Bounds(rect);
      // The radius is limited to half the shorter side, as TraceRoundRect limits it, then scaled
      // to target pixels. The extra pixel keeps clear of the fade, which reaches half a pixel
      // inwards.
      const float corner = std::min(radius, std::min(rect.Width(), rect.Height()) / 2) *
                               std::max(std::abs(toTarget.xAxis.x), std::abs(toTarget.yAxis.y)) +
                           1;
      // Two overlapping bars that leave out the corners. A 100 by 40 rectangle at the origin with
      // radius 10 gives (1, 11) to (99, 29) and (11, 1) to (89, 39). Where the corner takes up the
      // whole side, a bar has no positive size and Mesh::Covers ignores it.
      solid = {Rect{onTarget.min + Vec2{1, corner}, onTarget.max - Vec2{1, corner}},
               Rect{onTarget.min + Vec2{corner, 1}, onTarget.max - Vec2{corner, 1}}};
    }
    FillTraced(paint, true, solid);
    return;
  }
  // An upright rectangle has hard edges, so that neighbours meet without a seam.
  UsePlainColour(Area(toTarget.Bounds(rect)));
  const Pixel top = Premultiplied(Shade(paint.top));
  const Pixel bottom = Premultiplied(Shade(paint.bottom));
  std::array<Vec2, 4> corners = Corners(rect);
  for (Vec2& corner : corners) corner = toTarget(corner);
  if (const std::optional<Rect> upright = Upright(corners)) {
    // Covers and MarkPiece note the present ends of the mesh's lists, so both must come before the
    // vertices and indices of this quad. A gradient is opaque only if both of its ends are.
    if (top.a == 255 && bottom.a == 255) mesh.Covers(*upright);
    if (top == bottom) mesh.MarkPiece();
  }
  int last = 0;
  for (int i = 0; i < 4; ++i) last = AddVertex(corners[i], i >= 2 ? top : bottom);
  mesh.Quad(last - 3, last - 2, last - 1, last);
}

void Painter::FillEllipse(const Rect& rect, const Paint& paint) {
  if (!IsVisible(rect)) return;
  Outline(ShapeCache::Kind::Ellipse, rect, 0);
  FillTraced(paint, true);
}

void Painter::FillCircle(Vec2 centre, float radius, const Paint& paint) {
  FillEllipse(Rect::Around(centre, {2 * radius, 2 * radius}), paint);
}

// The points may go round either way and the outline may be concave, as the inside is cut into
// ears.
void Painter::FillPolygon(std::span<const Vec2> points, const Paint& paint) {
  path.clear();
  for (const Vec2 point : points) path.push_back(toTarget(point));
  FillTraced(paint, false);
}

// A fan around the centre, shaded from `inner` at the hub to `outer` at the rim. The rim itself
// gets no fade.
void Painter::FillSector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Color inner, Color outer) {
  path.assign(1, toTarget(centre));
  TraceArc(centre, {radius, radius}, fromDegrees, toDegrees);
  const Rect bounds = BoundsOf(path);
  if (!bounds.Overlaps(clip)) return;
  UsePlainColour(Area(bounds));
  const int hub = AddVertex(path[0], inner);
  for (int i = 1; i < std::ssize(path); ++i) {
    AddVertex(path[i], outer);
    // Vertices are added in path order, so path[i] has the number hub + i.
    if (i > 1) mesh.Triangle(hub, hub + i - 1, hub + i);
  }
  // A full turn has no straight sides to soften.
  if (std::abs(toDegrees - fromDegrees) >= 360) return;

  // The path leaves the hub along the first side and comes back along the last. Seen from the hub,
  // the outside is therefore on opposite hands, hence the two signs.
  const float outward = Winding(path);
  for (const auto& [rim, side] : {std::pair{path[1], outward}, std::pair{path.back(), -outward}}) {
    const Vec2 along = (rim - path[0]).Normalized();
    const int first = AddVertex(rim, outer);
    AddVertex(rim + Vec2{along.y, -along.x} * (2 * kHalfFringe * side), kClear);
    // A sliver that has no width at the hub and is one pixel wide at the rim, fading from the side
    // to clear.
    mesh.Triangle(hub, first, first + 1);
  }
}

// The stroke is centred on the rectangle's outline, so the visibility test allows for what sticks
// out. The cache key is made as for a fill, so a rectangle that is filled and then stroked can
// share one traced outline.
void Painter::StrokeRect(const Rect& rect, Color color, float width, float radius) {
  if (!IsVisible(rect.Grown(width))) return;
  Outline(ShapeCache::Kind::RoundRect, rect, radius);
  StrokeTraced(color, width, true);
}

void Painter::StrokePath(std::span<const Vec2> points, Color color, float width, bool closed) {
  path.clear();
  for (const Vec2 point : points) path.push_back(toTarget(point));
  StrokeTraced(color, width, closed);
}

// Two half circles, one around each end, joined by the straight sides. Traced one after the other
// they make a closed convex outline, so the line is filled rather than stroked and has round ends.
void Painter::Line(Vec2 from, Vec2 to, Color color, float width) {
  const float heading = (to - from).Angle();
  path.clear();
  TraceArc(to, Vec2{width, width} / 2, heading - 90, heading + 90);
  TraceArc(from, Vec2{width, width} / 2, heading + 90, heading + 270);
  FillTraced(color, true);
}

// `rect` is where `part`, in fractions of the picture, goes.
void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part) {
  if (part.Width() == 0 || part.Height() == 0 || !IsVisible(rect)) return;
  // Works out where the whole picture would lie. If a rectangle 50 wide shows the part from 0.25
  // to 0.75, the whole is 100 wide and begins 25 to the left of it. The test above keeps a zero
  // out of the division.
  const Vec2 wholeSize{rect.Width() / part.Width(), rect.Height() / part.Height()};
  const Vec2 corner = rect.min - wholeSize * part.min;
  const Rect whole{corner, corner + wholeSize};
  const Atlas::Patch* patch = PatchFor(sprite, whole);
  if (!patch) return;

  // Within its outline, where that is worth it.
  std::array<Vec2, Outline::kMostCornersWithin> shown;
  int count = 0;
  const Vec2 onTarget = rect.Size() * toTarget.Scale();
  if (!patch->outline.IsWhole() && std::abs(onTarget.x * onTarget.y) >= kOutlinedArea) {
    count = patch->outline.Within(part, shown);
    // The outline leaves nothing of this part, so there is nothing to draw.
    if (count == 0) return;
    // Both areas are in fractions of the picture. For a whole picture, an outline that keeps 0.8
    // is used, while one that keeps 0.9 is dropped for the plain rectangle.
    if (SignedArea(std::span(shown.data(), count)) > kMostOutlinedShare * part.Width() * part.Height()) {
      count = 0;
    } else {
      for (int i = 0; i < count; ++i) shown[i] = whole.At(shown[i]);
    }
  }
  const std::span<const Vec2> fan = count > 0 ? std::span<const Vec2>(shown.data(), count) : std::span<const Vec2>();
  const std::array<Vec2, 4> corners = Corners(rect);
  if (sprite.Opaque().Width() <= 0) return Emit(*patch, whole, count > 0 ? fan : corners, color, {}, &rect);

  // Where it is wholly opaque at its finest level, less as far as that can stray in the level drawn: filtering carries
  // a texel one further, a texel holds those of the finest level within one more, and the levels of a picture of odd
  // size stray from it by one more again.
  constexpr float kReach = 4;
  const Vec2 texels = patch->TextureSize();
  // The reach as a fraction of the picture: with 100 texels across, 0.04 is taken off on either
  // side.
  const Vec2 reach{kReach / std::abs(patch->uv.Width() * texels.x), kReach / std::abs(patch->uv.Height() * texels.y)};
  const Rect opaque{whole.At(sprite.Opaque().min + reach), whole.At(sprite.Opaque().max - reach)};
  Emit(*patch, whole, count > 0 ? fan : corners, color, opaque.Intersection(rect), &rect);
}

// Passes no surrounding rectangle, so Emit reports covers and pieces only for a fan of four
// corners that proves upright.
void Painter::DrawSpriteFan(Sprite sprite, const Rect& rect, std::span<const Vec2> fan, Color color) {
  if (const Atlas::Patch* patch = PatchFor(sprite, rect)) Emit(*patch, rect, fan, color);
}

const Atlas::Patch* Painter::PatchFor(Sprite sprite, const Rect& rect) {
  const Vec2 onTarget = rect.Size() * toTarget.Scale();
  if (!sprite || onTarget.x == 0 || onTarget.y == 0) return nullptr;
  // Texels for each target pixel, along the axis that is shrunk less, so that this axis does not
  // lose detail. A picture of 256 by 256 drawn at 64 by 128 gives 4 and 2, hence 2.
  const float shrink = std::min(sprite.Pixels().x / std::abs(onTarget.x), sprite.Pixels().y / std::abs(onTarget.y));
  return atlas.Picture(sprite, atlas.LevelFor(shrink), grey, exact);
}

// `rect` is where the whole picture lies and sets the texture coordinates. `fan` is the convex
// outline to draw, and `around`, if given, the rectangle that holds it. `opaquePart` counts only
// where the patch as a whole is not opaque.
void Painter::Emit(const Atlas::Patch& patch, const Rect& rect, std::span<const Vec2> fan, Color color,
                   const Rect& opaquePart, const Rect* around) {
  const Pixel shade = Premultiplied(Shade(color));
  const bool opaque = patch.opaque && shade.a == 255;
  mesh.Use({patch.texture, clip, opaque}, patch.white);
  const int count = static_cast<int>(fan.size());
  // An outline may also happen to leave four corners. These make a quad only if they are the very
  // corners of `around`; otherwise they are marked as a fan, which is hidden whole or not at all.
  const bool quad = count == 4 && (!around || std::equal(fan.begin(), fan.end(), Corners(*around).begin()));
  if (quad || around) {
    const std::array<Vec2, 4> box = around ? Corners(*around) : std::array<Vec2, 4>{fan[0], fan[1], fan[2], fan[3]};
    const std::array<Vec2, 4> corners = {toTarget(box[0]), toTarget(box[1]), toTarget(box[2]), toTarget(box[3])};
    // What is opaque or may be cut is noted before any vertex is added, because the mesh records
    // the places where the next ones will go. A tilted picture is neither.
    if (const std::optional<Rect> upright = Upright(corners)) {
      if (opaque) {
        mesh.Covers(*upright);
      } else if (shade.a == 255 && opaquePart.Width() > 0 && opaquePart.Height() > 0) {
        mesh.Covers(toTarget.Bounds(opaquePart));
      }
      if (quad) {
        mesh.MarkPiece();
      } else {
        mesh.MarkFan(count);
      }
    }
  }
  if (count == 0) return;
  int first = 0;
  // The pointer holds until the vertex list next grows, so the vertices are filled in at once. The
  // same goes for the indices below.
  Mesh::Vertex* vertex = mesh.AddVertices(count, first);
  for (int i = 0; i < count; ++i) {
    const Vec2 fraction = (fan[i] - rect.min) * Vec2{1 / rect.Width(), 1 / rect.Height()};
    vertex[i] = {toTarget(fan[i]), shade, patch.uv.At(fraction)};
  }
  if (count < 3) return;
  int* index = mesh.AddIndices(3 * (count - 2));
  for (int i = 2; i < count; ++i, index += 3) {
    index[0] = first;
    index[1] = first + i - 1;
    index[2] = first + i;
  }
}

// The raster size follows restScale, while the corners go through toTarget. A change in toTarget
// alone thus stretches the same raster instead of asking for another.
void Painter::DrawGlyph(const fonts::Glyph& glyph, Vec2 pen, float size, float outline, Color color) {
  const int pixels = RasterSize(size * restScale);
  const float unitsPerPixel = size / pixels;
  // The outline is given in the raster's pixels: at size 20 rasterised at 40, a unit is two pixels
  // and an outline of 2 becomes 4.
  const auto& [patch, bounds] = atlas.Glyph(glyph, pixels, outline / unitsPerPixel);
  if (!patch.texture) return;

  mesh.Use({patch.texture, clip}, patch.white);
  const Pixel shade = Premultiplied(Shade(color));
  int last = 0;
  for (const Vec2 corner : Corners({{0, 0}, {1, 1}})) {
    last = mesh.Add({toTarget(pen + bounds.At(corner) * unitsPerPixel), shade, patch.uv.At(corner)});
  }
  mesh.Quad(last - 3, last - 2, last - 1, last);
}

// Prepares a closed outline for the FillTraced or StrokeTraced that must follow directly, as these
// take `prepared` and `kept` and reset them.
void Painter::Outline(ShapeCache::Kind kind, const Rect& rect, float radius) {
  prepared = true;
  const ShapeCache::Key key = ShapeCache::KeyOf(kind, rect, radius, toTarget);
  // When the cache has the outline, `path` and `mitres` still hold those of some earlier shape, so
  // the points must be read through `kept`.
  if ((kept = shapes ? shapes->Find(key) : nullptr)) {
    keptBefore = true;
    return;
  }
  keptBefore = false;
  if (kind == ShapeCache::Kind::Ellipse) {
    path.clear();
    TraceArc(rect.Centre(), rect.Size() / 2, 0, 360);
  } else {
    TraceRoundRect(rect, radius);
  }
  DropRepeats(path, true);
  winding = path.size() >= 3 ? Winding(path) : 1;
  // With fewer than two points the mitres stay as they were; fills and strokes return before
  // reading them.
  if (path.size() >= 2) Mitres(path, true, normals, mitres);
  if (shapes) kept = &shapes->Keep(key, {path, mitres, winding, path.empty() ? Rect{} : BoundsOf(path), {}});
}

void Painter::TraceRoundRect(const Rect& rect, float radius) {
  // Opposite arcs would overlap beyond half the shorter side. With radius 0 each arc gives the
  // same point twice, and DropRepeats takes out the second.
  radius = std::clamp(radius, 0.f, std::max(std::min(rect.Width(), rect.Height()) / 2, 0.f));
  path.clear();
  // Begins at the bottom left corner, whose arc runs from 180 to 270 degrees. Each following
  // corner begins a quarter turn on, which matches the order of Corners.
  float angle = 180;
  for (const Vec2 centre : Corners(rect.Grown(-radius))) {
    TraceArc(centre, {radius, radius}, angle, angle + 90);
    angle += 90;
  }
}

void Painter::TraceArc(Vec2 centre, Vec2 radius, float fromDegrees, float toDegrees) {
  constexpr int kMostSteps = 96;
  const float pixels = std::max(toTarget.Direction({radius.x, 0}).Length(), toTarget.Direction({0, radius.y}).Length());
  // A chord over an angle t strays from a circle of radius r by about r * t * t / 8; solving for t
  // gives the longest step. At 40 pixels that is 0.2 radians or 11.5 degrees, so a quarter circle
  // takes 8 steps. A full circle reaches kMostSteps at a radius of about 373 pixels, beyond which
  // the steps stop getting finer.
  const float longestStep = std::sqrt(8 * kCurveError / std::max(pixels, kCurveError)) / kRadiansPerDegree;
  const int steps =
      std::clamp(static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / longestStep)), 1, kMostSteps);
  const Vec2 turn = Vec2::FromAngle((toDegrees - fromDegrees) / steps);
  Vec2 spoke = Vec2::FromAngle(fromDegrees);
  // Both ends are included, so n steps give n + 1 points. A full circle ends about where it began;
  // DropRepeats removes that point for outlines, while FillSector needs it to close its fan.
  for (int i = 0; i <= steps; ++i) {
    path.push_back(toTarget(centre + spoke * radius));
    // Turns the spoke by one step through a complex product, which spares a sine and cosine at
    // each point. Both parts are worked out from the old spoke before it is replaced.
    spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
  }
}

void Painter::FillTraced(const Paint& paint, bool convex, std::span<const Rect> solid) {
  // Reset at once, before any early return, so that the next path is not taken for a prepared one.
  const bool outlined = std::exchange(prepared, false);
  if (!outlined) DropRepeats(path, true);
  ShapeCache::Traced* outline = std::exchange(kept, nullptr);
  const std::vector<Vec2>& points = outline ? outline->path : path;
  if (points.size() < 3) return;
  const Rect bounds = outline ? outline->bounds : BoundsOf(points);
  if (!bounds.Overlaps(clip)) return;
  // Also makes sure that a batch is under way, which the key, MarkMesh and the vertices below rely
  // on.
  UsePlainColour(Area(bounds));
  if (!outlined) {
    winding = Winding(path);
    Mitres(path, true, normals, mitres);
  }
  if (!outline) return AddFill(paint, convex, solid, points, mitres, bounds);
  winding = outline->winding;
  // An outline traced just now is filled without being recorded. Recording starts when it is found
  // again, so shapes drawn once cost no copy.
  if (!keptBefore) return AddFill(paint, convex, solid, points, outline->mitres, bounds);

  // A shape that stays as it was is mostly filled as it was, which is then copied.
  ShapeCache::Fill::Key key{};
  // The key holds what the fill depends on besides its outline. Floats go in by their bits, so 0
  // and -0 differ, which costs a new fill but never gives a wrong match.
  std::size_t at = 0;
  const auto put = [&](std::initializer_list<float> values) {
    for (const float value : values) key[at++] = std::bit_cast<std::uint32_t>(value);
  };
  const auto putColour = [&](const Color& c) { put({c.r, c.g, c.b, c.a}); };
  const auto putRect = [&](const Rect& r) { put({r.min.x, r.min.y, r.max.x, r.max.y}); };
  // Use this before AddFill, which may add a batch and so move the list that it refers to.
  const Mesh::Batch& underWay = mesh.batches.back();
  putColour(paint.top);
  putColour(paint.bottom);
  putColour(tint);
  putRect(clip);
  putRect(underWay.style.clip);
  put({underWay.white.x, underWay.white.y});
  for (std::size_t i = 0; i < 2; ++i) putRect(i < solid.size() ? solid[i] : Rect{});
  const auto texture = reinterpret_cast<std::uintptr_t>(underWay.style.texture);
  key[at++] = static_cast<std::uint32_t>(texture);
  // Widened to 64 bits first, since shifting a 32-bit pointer value by 32 is undefined.
  key[at++] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(texture) >> 32);
  // The count of solid rectangles sits above three flag bits: a convex fill with two of them,
  // neither grey nor opaque, gives 2 + 16 = 18. The count tells a missing rectangle from an empty
  // one, which were both put in as Rect{}.
  key[at++] = (grey ? 1u : 0u) | (convex ? 2u : 0u) | (underWay.style.opaque ? 4u : 0u) |
              (static_cast<std::uint32_t>(solid.size()) << 3);
  ShapeCache::Fill* fill = shapes->FillOf(*outline, key);
  if (fill && fill->recorded) return Repeat(*fill);
  // Must be taken before AddFill, as Record copies whatever lies beyond it.
  const Mark from = MarkMesh();
  AddFill(paint, convex, solid, points, outline->mitres, bounds);
  if (fill) Record(*fill, from);
}

void Painter::AddFill(const Paint& paint, bool convex, std::span<const Rect> solid, const std::vector<Vec2>& points,
                      const std::vector<Vec2>& steps, const Rect& bounds) {
  const int count = static_cast<int>(points.size());
  const float area = Area(bounds);
  // Each point becomes a solid vertex just inside the outline and a clear one just outside.
  // Most fills are of one colour, which is shaded once.
  const bool plain = paint.top == paint.bottom;
  const Pixel plainShade = Premultiplied(Shade(paint.top));
  const Pixel clear = Premultiplied(Shade(kClear));
  const auto shadeAt = [&](int i) {
    return plain ? plainShade
                 : Premultiplied(
                       Shade(Lerp(paint.top, paint.bottom, InverseLerp(bounds.min.y, bounds.max.y, points[i].y))));
  };
  const bool opaque = Premultiplied(Shade(paint.top)).a == 255 && Premultiplied(Shade(paint.bottom)).a == 255;
  // The fade around a large opaque fill is blended, and its inside is drawn after it in a batch that is not.
  const bool opaqueInside = opaque && area >= kLargeArea;
  // The vertices and indices are written straight into their places.
  int first = 0;
  const Vec2 white = mesh.batches.back().white;
  Mesh::Vertex* ringVertex = mesh.AddVertices(2 * count, first);
  for (int i = 0; i < count; ++i) {
    // Mitres point to the right of the path, which is outwards when it goes counter-clockwise; the
    // winding turns them round when it does not.
    const Vec2 outward = steps[i] * (winding * kHalfFringe);
    ringVertex[2 * i] = {points[i] - outward, shadeAt(i), white};
    ringVertex[2 * i + 1] = {points[i] + outward, clear, white};
  }
  int* ringIndex = mesh.AddIndices(6 * count);
  for (int i = 0; i < count; ++i) {
    const int here = first + 2 * i;
    // The last point joins up with the first, which closes the ring.
    const int next = first + 2 * ((i + 1) % count);
    const int quad[6] = {here, here + 1, next + 1, here, next + 1, next};
    std::copy_n(quad, 6, ringIndex + 6 * i);
  }

  // By default the inside shares the ring's solid vertices, which are every second one.
  int inside = first;
  int step = 2;
  if (opaqueInside) {
    // Indices count from their own batch's first vertex, so the new batch cannot use the ring's
    // and gets a second set of solid vertices, one for each point.
    mesh.Use({nullptr, clip, true}, {});
    const Vec2 insideWhite = mesh.batches.back().white;
    Mesh::Vertex* insideVertex = mesh.AddVertices(count, inside);
    for (int i = 0; i < count; ++i)
      insideVertex[i] = {points[i] - steps[i] * (winding * kHalfFringe), shadeAt(i), insideWhite};
    step = 1;
  }
  if (opaque) {
    // Reported after the ring and any change of batch, so that the cover starts where the inside
    // does.
    for (const Rect& rect : solid) mesh.Covers(rect);
  }
  const auto inner = [&](int i) { return inside + step * (i % count); };
  // On failure FillAroundQuad has added nothing, and the zigzag below fills the whole inside.
  if (convex && plain && !solid.empty() && FillAroundQuad(count, inner)) return;
  if (convex) {
    // Zigzagging across gives fatter triangles than a fan, and those rasterise faster.
    for (int low = 0, high = count - 1; high - low > 1; ++low, --high) {
      // With six points this gives (0, 1, 5), (1, 4, 5), (1, 2, 4) and (2, 3, 4). With an odd
      // count the last step has one triangle only.
      mesh.Triangle(inner(low), inner(low + 1), inner(high));
      if (high - low > 2) mesh.Triangle(inner(low + 1), inner(high - 1), inner(high));
    }
  } else {
    // Ears are found on the outline itself, but the triangles use the inner vertices of the same
    // numbers.
    Triangulate(points, winding, [&](int a, int b, int c) { mesh.Triangle(inner(a), inner(b), inner(c)); });
  }
}

Painter::Mark Painter::MarkMesh() const {
  return {static_cast<int>(mesh.batches.size()), static_cast<int>(mesh.vertices.size()),
          static_cast<int>(mesh.indices.size()), static_cast<int>(mesh.covers.size()),
          static_cast<int>(mesh.pieces.size())};
}

// Copies what was added since `from` in a form that can be moved. Batch 0 stands for the batch
// under way at the mark, and vertices and indices count from the mark.
void Painter::Record(ShapeCache::Fill& fill, const Mark& from) const {
  const int underWay = from.batches - 1;
  fill.vertices.assign(mesh.vertices.begin() + from.vertices, mesh.vertices.end());
  fill.indices.assign(mesh.indices.begin() + from.indices, mesh.indices.end());
  // Where the first copied vertex stood within its batch; Repeat needs it to shift the indices.
  fill.base = from.vertices - mesh.batches[underWay].firstVertex;
  // Splits off the indices that went into the batch already under way. The rest belong to new
  // batches and count from those batches' own vertices.
  fill.indicesUnderWay =
      (from.batches < std::ssize(mesh.batches) ? mesh.batches[from.batches].firstIndex : std::ssize(mesh.indices)) -
      from.indices;
  fill.batches.assign(mesh.batches.begin() + from.batches, mesh.batches.end());
  for (Mesh::Batch& batch : fill.batches) {
    batch.firstVertex -= from.vertices;
    batch.firstIndex -= from.indices;
  }
  const auto place = [&](Mesh::Place at) { return Mesh::Place{at.batch - underWay, at.index - from.indices}; };
  fill.covers.assign(mesh.covers.begin() + from.covers, mesh.covers.end());
  for (Mesh::Cover& cover : fill.covers) cover.from = place(cover.from);
  fill.pieces.assign(mesh.pieces.begin() + from.pieces, mesh.pieces.end());
  for (Mesh::Piece& piece : fill.pieces) {
    piece.at = place(piece.at);
    piece.firstVertex -= from.vertices;
  }
  fill.recorded = true;
}

// Needs a batch under way like the one at recording, which the key ensures.
void Painter::Repeat(const ShapeCache::Fill& fill) {
  const Mark from = MarkMesh();
  const int underWay = from.batches - 1;
  // If the fill was recorded 10 vertices into its batch and now lands 25 in, the shift is 15 and
  // index 12 becomes 27.
  const int shift = from.vertices - mesh.batches[underWay].firstVertex - fill.base;
  mesh.vertices.insert(mesh.vertices.end(), fill.vertices.begin(), fill.vertices.end());
  int* index = mesh.AddIndices(static_cast<int>(fill.indices.size()));
  for (int i = 0; i < fill.indicesUnderWay; ++i) index[i] = fill.indices[i] + shift;
  // These count from new batches that are copied along with their vertices, so they stay as they
  // are.
  std::copy(fill.indices.begin() + fill.indicesUnderWay, fill.indices.end(), index + fill.indicesUnderWay);
  for (Mesh::Batch batch : fill.batches) {
    batch.firstVertex += from.vertices;
    batch.firstIndex += from.indices;
    mesh.batches.push_back(batch);
  }
  const auto place = [&](Mesh::Place at) { return Mesh::Place{at.batch + underWay, at.index + from.indices}; };
  for (const Mesh::Cover& cover : fill.covers) mesh.covers.push_back({cover.rect, place(cover.from)});
  for (Mesh::Piece piece : fill.pieces) {
    piece.at = place(piece.at);
    piece.firstVertex += from.vertices;
    mesh.pieces.push_back(piece);
  }
}

// Fills a convex inside of one colour as a large upright quad, which CutHidden can cut short, and
// fans for what lies on either side of it. Gives false, with the mesh unchanged, if there is no
// such quad.
template <class Inner>
bool Painter::FillAroundQuad(int count, const Inner& inner) {
  // Sides that stray from upright by less than this are made upright: their ends move by no more than rounding does.
  constexpr float kStraight = 0.01f;
  const int firstVertex = mesh.batches.back().firstVertex;
  const auto vertex = [&](int i) -> Mesh::Vertex& { return mesh.vertices[firstVertex + inner((i + count) % count)]; };
  const auto at = [&](int i) { return vertex(i).position; };
  // Along each axis, the two longest sides.
  struct Side {
    int from = -1;
    float length = 0;
  };
  // Axis 0 holds sides that go across, axis 1 those that go up.
  std::array<std::array<Side, 2>, 2> longest{};
  for (int i = 0; i < count; ++i) {
    const Vec2 step = at(i + 1) - at(i);
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(axis == 0 ? step.y : step.x) >= kStraight) continue;
      const Side side{i, std::abs(axis == 0 ? step.x : step.y)};
      auto& two = longest[axis];
      if (side.length > two[0].length) {
        two = {side, two[0]};
      } else if (side.length > two[1].length) {
        two[1] = side;
      }
    }
  }
  // The quad between the two longest sides along one axis, where their ends line up across.
  int first = -1;
  int second = -1;
  int along = 0;
  float largest = 0;
  for (int axis = 0; axis < 2; ++axis) {
    const auto& [one, other] = longest[axis];
    if (one.from < 0 || other.from < 0) continue;
    const int low = std::min(one.from, other.from);
    const int high = std::max(one.from, other.from);
    // From the end of each side to the start of the other. These links must be square to the
    // sides, or the four points make no upright rectangle.
    const Vec2 across1 = at(high) - at(low + 1);
    const Vec2 across2 = at(low) - at(high + 1);
    if (std::abs(axis == 0 ? across1.x : across1.y) >= kStraight ||
        std::abs(axis == 0 ? across2.x : across2.y) >= kStraight)
      continue;
    // For a 100 by 40 rectangle with radius 10, leaving the fade aside, the long sides give 80 *
    // 40 = 3200 and the short ones 20 * 100 = 2000, so the long ones win.
    const float area = one.length * std::abs(axis == 0 ? across1.y : across1.x);
    if (area > largest) {
      largest = area;
      first = low;
      second = high;
      along = axis;
    }
  }
  if (first < 0) return false;
  // Its corners, made upright.
  const auto meet = [&](int a, int b, bool x) {
    // Moves the shared vertices themselves, so the fans, and the ring where it shares them, stay
    // joined to the quad.
    const float mean = ((x ? at(a).x : at(a).y) + (x ? at(b).x : at(b).y)) / 2;
    (x ? vertex(a).position.x : vertex(a).position.y) = mean;
    (x ? vertex(b).position.x : vertex(b).position.y) = mean;
  };
  // With sides that go across, the points of one side get the same y and the points of one link
  // the same x; with upright sides it is the other way round.
  meet(first, first + 1, along == 1);
  meet(second, second + 1, along == 1);
  meet(first + 1, second, along == 0);
  meet(second + 1, first, along == 0);

  const Pixel shade = vertex(0).color;
  const Vec2 white = mesh.batches.back().white;
  mesh.MarkPiece();
  // The quad gets four vertices of its own, directly after MarkPiece as that requires. The ring
  // and the fans go on using the old ones.
  for (const int corner : {first, first + 1, second, second + 1}) mesh.Add({at(corner), shade, white});
  const int quad = static_cast<int>(mesh.vertices.size()) - firstVertex - 4;
  mesh.Quad(quad, quad + 1, quad + 2, quad + 3);
  // The two sides beyond it, each fanned from its first corner.
  for (const auto& [from, to] : {std::pair{first + 1, second}, std::pair{second + 1, first + count}}) {
    // With eight points and sides starting at 1 and 5, this gives (2, 3, 4) and (2, 4, 5), then
    // (6, 7, 0) and (6, 0, 1). The quad's two triangles make up the six that eight points need.
    for (int k = from + 1; k + 1 <= to; ++k)
      mesh.Triangle(inner(from % count), inner(k % count), inner((k + 1) % count));
  }
  return true;
}

void Painter::StrokeTraced(Color color, float width, bool closed) {
  const bool outlined = std::exchange(prepared, false);
  if (!outlined) DropRepeats(path, closed);
  const ShapeCache::Traced* outline = std::exchange(kept, nullptr);
  const std::vector<Vec2>& points = outline ? outline->path : path;
  const std::vector<Vec2>& steps = outline ? outline->mitres : mitres;
  if (outline) winding = outline->winding;
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  // An area of 0 lets a stroke of any size join the texture under way.
  UsePlainColour(0);

  const float pixels = width * toTarget.xAxis.Length();
  // Half the width that is drawn solid. A line of 3 pixels is solid up to 1 from its middle and
  // clear from 2 on, which puts half strength at its true edge, 1.5.
  const float solid = std::max(pixels / 2 - kHalfFringe, 0.f);
  // A line thinner than a pixel has no solid part to narrow further, so it gets fainter instead:
  // at half a pixel its alpha is halved.
  color.a *= std::min(pixels, 1.f);
  constexpr int kAcross = 4;
  if (!outlined) Mitres(path, closed, normals, mitres);
  const Pixel shade = Premultiplied(Shade(color));
  const Pixel clear = Premultiplied(Shade(kClear));
  int first = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 side = steps[i];
    // The number returned is 4 * i beyond the first vertex, so taking that off gives the same
    // start at each point.
    first = AddVertex(points[i] - side * (solid + 2 * kHalfFringe), clear) - kAcross * i;
    AddVertex(points[i] - side * solid, shade);
    AddVertex(points[i] + side * solid, shade);
    AddVertex(points[i] + side * (solid + 2 * kHalfFringe), clear);
  }
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const int here = first + kAcross * i;
    const int next = first + kAcross * ((i + 1) % count);
    // Three lanes between the four vertices across: fade, solid, fade.
    for (int lane = 0; lane + 1 < kAcross; ++lane)
      mesh.Quad(here + lane, here + lane + 1, next + lane + 1, next + lane);
  }
}

// Small shapes join the batch under way by drawing its texture's white spot.
void Painter::UsePlainColour(float area) {
  const bool joins = area < kLargeArea && !mesh.batches.empty();
  // The texture alone does not decide it: Mesh::Use still starts a new batch where the clip
  // differs or the last batch was an opaque one.
  mesh.Use({joins ? mesh.batches.back().style.texture : nullptr, clip}, joins ? mesh.batches.back().white : Vec2{});
}

int Painter::AddVertex(Vec2 target, Color color) { return AddVertex(target, Premultiplied(Shade(color))); }

// Needs a batch under way, whose white spot gives the texture coordinates.
int Painter::AddVertex(Vec2 target, Pixel shaded) { return mesh.Add({target, shaded, mesh.batches.back().white}); }

// Grey comes before the tint, so a coloured tint still shows on a greyed node.
Color Painter::Shade(Color color) const { return (grey ? color.Grey() : color) * tint; }

}  // namespace zorvane
