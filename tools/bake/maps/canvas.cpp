/*
 * Draws shapes and pictures through cairo straight into the pixels of a `Bitmap`. The constructor
 * sets up the scale and origin, after which drawing calls take the view's units rather than
 * pixels. Calls that move or scale the context restore it afterwards, while colour, dash and line
 * width linger and are set afresh by the calls that need them. `Pixels` must be called to read the
 * result, because it flushes what cairo still holds back.
 */
#include "bake/maps/canvas.h"

#include <cairo.h>

#include <charconv>

#include "bake/text.h"

namespace zorvane::bake::maps {
namespace {

// The surface borrows the bitmap's memory, so the bitmap must outlive it and its vector must not
// be resized meanwhile. Cairo's ARGB32 is premultiplied like `Bitmap`, and its rows are packed at
// four bytes to the pixel.
cairo_surface_t* SurfaceOver(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                             bitmap.width * sizeof(std::uint32_t));
}

// The shift binds tighter than the mask: for #A6D670, a shift of 16 leaves 0xA6, or 166 / 255 =
// 0.65 of red.
double Channel(const Ink& ink, int shift) { return (ink.rgb >> shift & 0xFF) / 255.0; }

Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint32_t>(width * height)}; }

}  // namespace

Ink::Ink(const std::string& colour, double opacity) : rgb(0), opacity(opacity) {
  const char* end = colour.data() + colour.size();
  // `from_chars` stops at the first character that is no hex digit, so "#A6D67G" does not reach
  // `end` and is refused.
  if (colour.size() != 7 || colour[0] != '#' || std::from_chars(colour.data() + 1, end, rgb, 16).ptr != end) {
    throw ContentError("'" + colour + "' is not a colour like #A6D670");
  }
}

// The upright box around the tilted one: 100 by 40 at 90 degrees gives 40 by 100. Absolute values
// keep the size positive at any tilt.
Rect Pose::Bounds() const {
  const double cosine = std::abs(std::cos(tilt * kDegree));
  const double sine = std::abs(std::sin(tilt * kDegree));
  return Rect::Around(centre, {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine});
}

Canvas::Canvas(const Rect& view, double pixelsPerUnit, bool smooth)
    : view(view),
      bitmap(Blank(std::lround(view.Size().x * pixelsPerUnit), std::lround(view.Size().y * pixelsPerUnit))) {
  cairo_surface_t* surface = SurfaceOver(bitmap);
  context = cairo_create(surface);
  // The context holds its own reference, so the surface lives until the destructor lets go of the
  // context.
  cairo_surface_destroy(surface);
  // Scale comes before translate, so that the offset is in units. With `left` 10 and 4 pixels to
  // the unit, x = 12 lands on pixel 8.
  cairo_scale(context, pixelsPerUnit, pixelsPerUnit);
  cairo_translate(context, -view.left, -view.top);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  if (!smooth) cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
}

Canvas::~Canvas() { cairo_destroy(context); }

const Bitmap& Canvas::Pixels() {
  cairo_surface_flush(cairo_get_target(context));
  return bitmap;
}

void Canvas::Use(Ink ink) {
  cairo_set_source_rgba(context, Channel(ink, 16), Channel(ink, 8), Channel(ink, 0), ink.opacity);
}

void Canvas::Trace(const Curve& curve) {
  cairo_new_path(context);
  // On an empty path the first `cairo_line_to` only moves there, so no separate start is needed.
  for (const Point point : curve) cairo_line_to(context, point.x, point.y);
}

void Canvas::Clear(Ink ink) {
  Use(ink);
  cairo_paint(context);
}

void Canvas::Fill(const Curve& outline, Ink ink) {
  Use(ink);
  Trace(outline);
  cairo_fill(context);
}

void Canvas::Stroke(const Curve& line, double width, Ink ink, double dash, double gap) {
  const double pattern[] = {dash, gap};
  Use(ink);
  Trace(line);
  // A count of 0 switches dashing off, and with it whatever pattern an earlier stroke left. Dashes
  // get butt caps because round ones would eat into the gaps: at width 4 they add 2 at either end
  // and close a gap of 4.
  cairo_set_dash(context, pattern, dash > 0 ? 2 : 0, 0);
  cairo_set_line_cap(context, dash > 0 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(context, width);
  cairo_stroke(context);
}

void Canvas::Erase(const Curve& line, double width) {
  // This operator takes away what is there by the ink's opacity; its colour does not matter. It
  // must be set back, or later drawing would erase too.
  cairo_set_operator(context, CAIRO_OPERATOR_DEST_OUT);
  Stroke(line, width, "#000000");
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

void Canvas::Ellipse(Point centre, Point size, Ink ink) {
  if (!view.Overlaps(Rect::Around(centre, size))) return;
  cairo_save(context);
  cairo_translate(context, centre.x, centre.y);
  cairo_scale(context, size.x / 2, size.y / 2);
  // `cairo_arc` draws a line from the current point if there is one. None is left over, since each
  // fill and stroke here clears the path.
  cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
  Use(ink);
  cairo_fill(context);
  cairo_restore(context);
}

void Canvas::Haze(Point centre, Point size, Ink ink) {
  constexpr std::pair<double, double> kStrengthAtRadius[] = {{0.55, 1}, {0.7, 0.8}, {0.88, 0.2}, {1, 0}};
  if (!view.Overlaps(Rect::Around(centre, size))) return;
  cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  for (const auto& [radius, strength] : kStrengthAtRadius) {
    cairo_pattern_add_color_stop_rgba(fade, radius, Channel(ink, 16), Channel(ink, 8), Channel(ink, 0),
                                      ink.opacity * strength);
  }
  cairo_save(context);
  cairo_translate(context, centre.x, centre.y);
  cairo_scale(context, size.x / 2, size.y / 2);
  // Cairo fixes a pattern to the transform in force when it becomes the source, so this must
  // follow the scaling that makes the circle an ellipse.
  cairo_set_source(context, fade);
  cairo_rectangle(context, -1, -1, 2, 2);
  cairo_fill(context);
  cairo_restore(context);
  cairo_pattern_destroy(fade);
}

void Canvas::Draw(const Bitmap& picture, const Pose& pose) {
  cairo_surface_t* source = SurfaceOver(picture);
  cairo_save(context);
  cairo_translate(context, pose.centre.x, pose.centre.y);
  cairo_rotate(context, pose.tilt * kDegree);
  // The picture meets these steps from last to first: centred on the origin, scaled and mirrored,
  // tilted, then moved. Mirroring therefore does not reverse the tilt. A picture 200 pixels wide
  // with a size of 50 is scaled by 0.25.
  cairo_scale(context, (pose.mirrored ? -1 : 1) * pose.size.x / picture.width, pose.size.y / picture.height);
  cairo_set_source_surface(context, source, -picture.width / 2.0, -picture.height / 2.0);
  cairo_paint(context);
  cairo_restore(context);
  cairo_surface_destroy(source);
}

// What `paint` draws goes to a group of its own, which then serves as the source for filling the
// outline. The outline is traced last because drawing within `paint` would replace the path.
void Canvas::Inside(const Curve& outline, const std::function<void()>& paint) {
  cairo_push_group(context);
  paint();
  cairo_pop_group_to_source(context);
  Trace(outline);
  cairo_fill(context);
}

// The part must lie wholly within `whole`, as nothing is clipped. With a whole 10 wide, left 2 and
// top 1, copying starts at pixel 12.
Bitmap Cropped(const Bitmap& whole, int left, int top, int width, int height) {
  Bitmap part = Blank(width, height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(&whole.pixels[(top + row) * whole.width + left], width, &part.pixels[row * width]);
  }
  return part;
}

}  // namespace zorvane::bake::maps
