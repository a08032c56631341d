/*
 * Fits a sprite into a rectangle by its mode, cuts it down to the filled part and hands the pieces
 * to the Painter. Draw sends sliced pictures and partial radial fills to their own methods and
 * draws the rest as one rectangle. Whole decides where the uncut picture would lie, and both Draw
 * and PictureRect start from it.
 */
#include "engine/draw/image.h"

#include "engine/core/node.h"
#include "engine/draw/painter.h"

namespace zorvane {
namespace {

// Interface art is baked for a picture 1080 pixels wide.
constexpr float kCanvasUnitsPerPixel = 1.5f;

}  // namespace

void Image::SetSprite(Sprite next) {
  // The exchange returns the old sprite, so layout is redone only when the size in pixels differs.
  if (std::exchange(sprite, next).Pixels() != next.Pixels()) GetNode().MarkLayoutDirty();
}

Vec2 Image::NaturalSize() const { return sprite.Pixels() * kCanvasUnitsPerPixel; }

Vec2 Image::Measure(float maxWidth) const {
  const Vec2 natural = NaturalSize();
  if (!sprite || mode == Mode::Sliced) return {};
  // A negative side is one left open. A given height decides first, then a given width, and
  // otherwise the picture shrinks to maxWidth but never grows: 300 x 150 units within 240 become
  // 240 x 120.
  const Vec2 given = GetNode().GetBox().size;
  if (given.y >= 0) return natural * (given.y / natural.y);
  return natural * (given.x >= 0 ? given.x / natural.x : std::min(maxWidth / natural.x, 1.f));
}

Rect Image::Whole(const Rect& rect) const {
  if (mode == Mode::Stretch || mode == Mode::Sliced) return rect;
  // The braces make minmax return values; with two plain arguments it would return references to
  // temporaries. A 100 x 50 sprite in 200 x 200 gives 2 and 4, so Fit draws 200 x 100 and Cover
  // 400 x 200.
  const auto [smaller, larger] = std::minmax({rect.Width() / sprite.Pixels().x, rect.Height() / sprite.Pixels().y});
  return Rect::Around(rect.Centre(), sprite.Pixels() * (mode == Mode::Fit ? smaller : larger));
}

Rect Image::PictureRect(const Rect& rect) const {
  if (!sprite || fillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return {};
  return Whole(rect).Intersection(rect);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
  // What is drawn lies within the rectangle, but for a radial fill of a covering picture: out of sight, the picture's
  // file is not even looked at, which spares fetching it for the many pictures of a map beside the view.
  if (KeepsWithin() && !painter.IsVisible(rect)) return;
  const float fill = Clamp01(fillAmount);
  if (!sprite || fill == 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
  if (mode == Mode::Sliced) return DrawSliced(painter, rect);

  const Rect whole = Whole(rect);
  // Gets the whole picture, not the part within `rect`, so a covering one sticks out. A full
  // radial fill goes on below as a plain rectangle.
  if (fill < 1 && fillMethod == FillMethod::Radial) return DrawRadial(painter, whole);

  Rect shown = whole.Intersection(rect);
  // The fill is a share of the visible part. With Cover at 400 x 200 over 200 x 200, half filled
  // rightward, the texture runs from 0.25 to 0.5 across.
  shown.max = shown.At(fillMethod == FillMethod::Upward ? Vec2{1, fill} : Vec2{fill, 1});
  const Vec2 perUnit{1 / whole.Width(), 1 / whole.Height()};
  painter.DrawSprite(sprite, shown, color, {(shown.min - whole.min) * perUnit, (shown.max - whole.min) * perUnit});
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
  const Vec2 natural = NaturalSize();
  const Rect inner = border.Shrink(rect);
  // Edges are where the pieces land and cuts the matching places in the texture, both from the
  // bottom left. Corners keep their size because the cuts are the border over the natural size: 30
  // of 300 units is 0.1.
  const Vec2 edges[] = {rect.min, inner.min, inner.max, rect.max};
  const Vec2 cuts[] = {{0, 0},
                       {border.left / natural.x, border.bottom / natural.y},
                       {1 - border.right / natural.x, 1 - border.top / natural.y},
                       {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.DrawSprite(sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, color,
                         {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
    }
  }
}

void Image::DrawRadial(Painter& painter, const Rect& rect) const {
  // Takes degrees clockwise from the top. Dividing by the larger part puts the direction on a
  // square, which is then stretched to the rectangle, so 45 meets a corner whatever the shape.
  const auto onEdge = [&](float turned) {
    const Vec2 direction = Vec2::FromAngle(90 - turned);
    return rect.Centre() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() / 2;
  };
  const float sweep = fillAmount * 360;
  std::vector<Vec2> fan{rect.Centre(), onEdge(0)};
  // Each corner passed needs its own point, or the fan would cut across it. Half filled, the sweep
  // is 180 and the fan is the centre, the top, two corners and the bottom.
  for (float corner = 45; corner < sweep; corner += 90) fan.push_back(onEdge(corner));
  fan.push_back(onEdge(sweep));
  painter.DrawSpriteFan(sprite, rect, fan, color);
}

Image& AddSprite(Node& parent, Sprite sprite, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild();
  node.position = position;
  node.SetSize(size);
  // The image keeps the default mode, Fit, so the picture holds its shape within `size`.
  return node.AddComponent<Image>(sprite);
}

}  // namespace zorvane
