// A vector drawing held as SVG text, and what can be done with one: recolouring it, placing it in another, and turning
// it into pixels. Drawings are plain values; `ArtLibrary` finds them by key.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::bake {

// In a drawing's own units, y down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Class to colour: {"roof", "#4F8FD0"} fills class `roof` and strokes class `roof-line`. The values "show" and "hide"
// switch a class on or off. A key such as "#f8312f" replaces that colour, which is how icons are recoloured.
using Palette = std::map<std::string, std::string>;

// Reads "roof=#4F8FD0 snow=show".
Palette ParsePalette(std::string_view text);

// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  int Alpha(int x, int y) const { return pixels[y * width + x] >> 24; }
  // With straight alpha, and with where it is wholly opaque when it has transparency.
  std::string Png() const;
};

struct Drawing {
  Box viewBox;
  // SVG elements that need nothing from outside.
  std::string body;
  // The size it is baked at.
  int pixelWidth = 0;
  int pixelHeight = 0;

  static Drawing Parse(std::string_view svg);

  Drawing Recoloured(const Palette& palette) const;
  // With an edge of that width, in its own units, around the whole shape. The view box grows to hold it.
  Drawing Outlined(double width, std::string_view colour = "#43305A") const;
  // To be baked at that many pixels to the unit.
  Drawing AtScale(double pixelsPerUnit) const;

  // Elements for the body of another drawing: with its origin at (x, y), or centred in `box` as large as fits.
  std::string PlacedAt(double x, double y, double scale = 1) const;
  std::string FittedInto(const Box& box) const;

  // The whole document. Equal text means equal pixels, so it serves as a recipe.
  std::string Svg() const;
  // Safe on any thread.
  Bitmap Rasterise() const;
};

// A start tag, as `RewriteTags` shows it.
struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;
  bool isEmpty = false;

  // Removes the attribute and returns its value, or `fallback` when it is absent.
  std::string Take(const std::string& attribute, std::string_view fallback = {});
  std::string Text() const;
};

// Replaces each start tag whose text holds `marker` by what `rewrite` returns.
std::string RewriteTags(std::string_view svg, std::string_view marker, const std::function<std::string(Tag)>& rewrite);

}  // namespace zorvane::bake
