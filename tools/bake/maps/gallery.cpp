/*
 * Turns named art into sprites' pictures, either as SVG text for one flattened drawing or as
 * bitmaps painted on a canvas. The gallery loads art on first use and keeps it, because sprites
 * hold plain pointers to it. Baked bitmaps are kept as well, shared by sprites with the same art,
 * palette and rounded width.
 */
#include "bake/maps/gallery.h"

namespace zorvane::bake::maps {
namespace {

constexpr int kShapePixels = 48;

std::string Pair(Point point) { return NumberText(point.x) + " " + NumberText(point.y); }

std::string ShadowElement(const Pose& shadow) {
  // The circle's radius of .42 is scaled by the pose, so a shadow of size 100 by 50 is drawn 84 by
  // 42.
  return "<circle r='.42' fill='#2F3A6B' opacity='.16' transform='translate(" + Pair(shadow.centre) + ") scale(" +
         Pair(shadow.size) + ")'/>";
}

std::string SpriteElement(const Sprite& sprite) {
  const Pose& pose = sprite.pose;
  const Box& box = sprite.art->drawing.viewBox;
  const Point scale{(pose.mirrored ? -1 : 1) * pose.size.x / box.width, pose.size.y / box.height};
  // SVG applies these from right to left: the art is centred on the origin, scaled and mirrored,
  // turned, then moved into place.
  return "<g transform='translate(" + Pair(pose.centre) + ") rotate(" + NumberText(pose.tilt) + ") scale(" +
         Pair(scale) + ")'>" + sprite.Coloured().PlacedAt(-box.x - box.width / 2, -box.y - box.height / 2) + "</g>";
}

}  // namespace

// Matches the first class of an attribute: `leaf` is found in "leaf", "leaf-line" and "leaf dark",
// but not in "leafy" or "dark leaf".
bool Art::HasClass(const std::string& className) const {
  const auto has = [&](const char* end) {
    return drawing.body.find("class=\"" + className + end) != std::string::npos;
  };
  return has("\"") || has("-line") || has(" ");
}

bool Sprite::Covers(Point point) const {
  Point offset = point - pose.centre;
  if (pose.tilt != 0) {
    const double cosine = std::cos(pose.tilt * kDegree);
    const double sine = std::sin(pose.tilt * kDegree);
    // Turns the point back by the tilt, undoing the pose in reverse order; the mirroring is undone
    // below.
    offset = {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
  }
  const double across = 0.5 + (pose.mirrored ? -offset.x : offset.x) / pose.size.x;
  const double down = 0.5 + offset.y / pose.size.y;
  if (across < 0 || across >= 1 || down < 0 || down >= 1) return false;
  return art->shape.Alpha(across * art->shape.width, down * art->shape.height) > 127;
}

// Rounds the scale up to a third of a doubling, after allowing 4% of stretch. For a box 100 wide,
// scales 1.2 and 1.3 both become 1.26 and share one picture.
int Sprite::PixelWidth() const {
  constexpr double kStepsPerDoubling = 3;
  constexpr double kAllowedStretch = 1.04;
  const Box& box = art->drawing.viewBox;
  const double scale = std::max(pose.size.x / box.width, pose.size.y / box.height) / kAllowedStretch;
  const double rounded = std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
  return std::max(1L, std::lround(box.width * rounded * kPixelsPerUnit));
}

Pose Sprite::Shadow() const {
  constexpr double kSpread = 2.4;
  constexpr double kDeepest = 110;
  // A half width of 50 gives a shadow 120 by 50, set 9 to the right of the foot. The height stops
  // at 110 while the width keeps growing.
  return {.centre = {foot.x + shadow * 0.18, foot.y - 3}, .size = {shadow * kSpread, std::min(shadow, kDeepest)}};
}

void SortForDrawing(Sprites& sprites) {
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    // Two flat sprites compare as equal whatever their depth, so those added later lie on top.
    return a.flat || b.flat ? a.flat && !b.flat : a.depth < b.depth;
  });
}

Rect BoundsOf(const Sprites& sprites) {
  if (sprites.empty()) return {};
  // Starts from a real sprite, as joining with an empty rectangle would pull in the origin.
  Rect bounds = sprites.front().pose.Bounds();
  for (const Sprite& sprite : sprites) bounds = bounds.Joined(sprite.pose.Bounds());
  return bounds;
}

Drawing AtWidth(const Drawing& drawing, int pixelWidth) { return drawing.AtScale(pixelWidth / drawing.viewBox.width); }

Drawing Flattened(Sprites sprites, const Rect& view, int pixelWidth, bool withShadows) {
  SortForDrawing(sprites);
  std::string ground, shadows, standing;
  for (const Sprite& sprite : sprites) {
    (sprite.flat ? ground : standing) += SpriteElement(sprite);
    if (withShadows && sprite.shadow > 0) shadows += ShadowElement(sprite.Shadow());
  }
  // All shadows lie above the flat sprites and below the standing ones, so no shadow falls on a
  // neighbour.
  return AtWidth({{view.left, view.top, view.Size().x, view.Size().y}, ground + shadows + standing}, pixelWidth);
}

std::map<std::string, std::string> SceneryKeys(const ArtLibrary& library) {
  std::map<std::string, std::string> keys;
  for (const auto& [key, origin] : library.Origins()) {
    if (!key.starts_with("Scenery/") && !key.starts_with("_Scenery/")) continue;
    const auto [earlier, isNew] = keys.emplace(key.substr(key.rfind('/') + 1), key);
    // A short name must mean one drawing, so the same file name in two folders is an error.
    if (!isNew) throw ContentError(origin + " has the same name as " + earlier->second);
  }
  return keys;
}

const Art& Gallery::Get(const std::string& name) {
  std::string key = name;
  if (name.find('/') == name.npos) key = keys.contains(name) ? keys.at(name) : std::string(kIconPrefix) + name;
  const auto found = arts.find(key);
  return found != arts.end() ? found->second : Add(key, library.Load(key));
}

const Art& Gallery::Add(const std::string& key, const Drawing& drawing) {
  Drawing small = drawing;
  small.pixelWidth = small.pixelHeight = kShapePixels;
  // `std::map` keeps its entries in place as others are added, so pointers to art stay valid. The
  // shape is square whatever the art's proportions; `Covers` looks it up by shares of width and
  // height.
  return arts[key] = {key.substr(key.rfind('/') + 1), key, drawing, key.starts_with(kIconPrefix), small.Rasterise()};
}

void Gallery::Draw(const Sprite& sprite, Canvas& canvas) {
  if (!canvas.View().Overlaps(sprite.pose.Bounds())) return;
  // Tilt and mirroring are not in the key because the canvas applies them. A new entry has no
  // pixels, which marks it as not yet baked.
  Bitmap& bitmap = bitmaps[{sprite.art, sprite.palette, sprite.PixelWidth()}];
  if (bitmap.pixels.empty()) bitmap = AtWidth(sprite.Coloured(), sprite.PixelWidth()).Rasterise();
  canvas.Draw(bitmap, sprite.pose);
}

}  // namespace zorvane::bake::maps
