#include "engine/draw/shape.h"

#include "engine/draw/painter.h"

namespace zorvane {

Shape::Shape(const ShapeStyle& style)
    : radius(style.radius), bottom(style.bottom), outline(style.outline), outlineColor(style.outlineColor) {
  color = style.color;
}

void Shape::Draw(Painter& painter, const Rect& rect) const {
  // The fill ends under the middle of the outline, so that no rim of it shows outside.
  const Rect body = rect.Grown(-outline / 2);
  const float bodyRadius = std::max(radius - outline / 2, 0.f);
  if (color.a > 0 || bottom) painter.FillRect(body, {color, bottom.value_or(color)}, bodyRadius);
  if (outline > 0) painter.StrokeRect(body, outlineColor, outline, bodyRadius);
}

}  // namespace zorvane
