// The ground of a chapter: its isles, seas, lakes, rivers, paths, plazas and patches, as a picture and as the kind of
// ground at each point. The kinds are grass, sand, path, plaza, bank, water and the names of the chapter's patches.
#pragma once

#include "bake/maps/canvas.h"
#include "bake/maps/chapter.h"

namespace zorvane::bake::maps {

class Land {
 public:
  struct Shape {
    const Statement* source;
    // The middle line of a path or river, the shore of a water, the edge of a patch.
    Curve line;
    // What it encloses; empty for a line.
    Curve outline;
    double width = 0;
  };

  explicit Land(const Chapter& chapter);

  const std::string& KindAt(Point point) const { return kindNames[kinds.At(point)]; }
  bool IsWet(Point point) const { return KindAt(point) == "water" || KindAt(point) == "bank"; }
  const std::vector<std::string>& Kinds() const { return kindNames; }
  const std::vector<Shape>& Paths() const { return paths; }
  const std::vector<Shape>& Rivers() const { return rivers; }

  void Paint(Canvas& canvas) const;

 private:
  void Survey();
  Ink Colour(const std::string& setting) const { return chapter.Setting(setting); }
  // The statement's own option, failing that the chapter's setting.
  Ink Colour(const Shape& shape, const std::string& option, const std::string& setting) const;
  void PaintMeadow(Canvas& canvas) const;
  void PaintIsles(Canvas& canvas) const;
  void PaintPatch(const Shape& patch, Canvas& canvas) const;
  void PaintPaths(Canvas& canvas) const;
  void PaintWaters(Canvas& canvas) const;

  const Chapter& chapter;
  std::vector<Shape> isles, waters, rivers, paths, patches, plazas, lines;
  std::vector<std::string> kindNames;
  Grid<std::uint8_t> kinds;
};

}  // namespace zorvane::bake::maps
