// Paints a part of a map, in map units, onto a bitmap. Colours are written "#RRGGBB".
#pragma once

#include <string>

#include "bake/drawing.h"
#include "bake/maps/geometry.h"

struct _cairo;

namespace zorvane::bake::maps {

struct Ink {
  Ink(const std::string& colour, double opacity = 1);
  Ink(const char* colour, double opacity = 1) : Ink(std::string(colour), opacity) {}
  Ink(std::uint32_t rgb, double opacity) : rgb(rgb), opacity(opacity) {}

  std::uint32_t rgb;
  double opacity;
};

// Where a picture goes. It is mirrored first, then turned clockwise about its centre.
struct Pose {
  Point centre;
  Point size;
  double tilt = 0;
  bool mirrored = false;

  Rect Bounds() const;
};

class Canvas {
 public:
  Canvas(const Rect& view, double pixelsPerUnit, bool smooth = true);
  Canvas(const Canvas&) = delete;
  ~Canvas();

  const Rect& View() const { return view; }
  const Bitmap& Pixels();

  void Clear(Ink ink);
  void Fill(const Curve& outline, Ink ink);
  // `dash` and `gap` make a dashed line with square ends.
  void Stroke(const Curve& line, double width, Ink ink, double dash = 0, double gap = 0);
  void Erase(const Curve& line, double width);
  void Ellipse(Point centre, Point size, Ink ink);
  // An ellipse that fades out towards its edge.
  void Haze(Point centre, Point size, Ink ink);
  void Draw(const Bitmap& picture, const Pose& pose);

  // What `paint` paints goes onto a sheet of its own, which is then laid on the canvas inside `outline`.
  void Inside(const Curve& outline, const std::function<void()>& paint);

 private:
  void Trace(const Curve& curve);
  void Use(Ink ink);

  Rect view;
  Bitmap bitmap;
  _cairo* context;
};

Bitmap Cropped(const Bitmap& whole, int left, int top, int width, int height);

}  // namespace zorvane::bake::maps
