// Sprites, and the art they show. Chapter files name art shortly: `bush` is our drawing of that name in any folder
// below content/art/Scenery/ or _Scenery/, failing that an icon; a name with a slash is a whole key.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art_library.h"
#include "bake/maps/canvas.h"

namespace zorvane::bake::maps {

struct Art {
  std::string name;
  std::string key;
  Drawing drawing;
  bool isIcon = false;
  // A small rendering, to tell which of its points are opaque.
  Bitmap shape;

  bool HasClass(const std::string& className) const;
};

struct Motion {
  std::string kind;  // empty for none
  double amount = 0;
  double period = 0;
  double phase = 0;
};

struct Sprite {
  const Art* art = nullptr;
  Palette palette;
  Pose pose;
  Point foot;
  // Sprites are drawn in order of depth: the y of their own foot, or of what they rest on.
  double depth = 0;
  // Painted into the ground.
  bool flat = false;
  // The half width of its shadow.
  double shadow = 0;
  Motion motion;

  bool Covers(Point point) const;
  Drawing Coloured() const { return art->drawing.Recoloured(palette); }
  // The width in pixels of the picture baked for it. Near sizes share one picture.
  int PixelWidth() const;
  Pose Shadow() const;
};

using Sprites = std::vector<Sprite>;

// Flat sprites first, then by depth; equals keep their order.
void SortForDrawing(Sprites& sprites);
Rect BoundsOf(const Sprites& sprites);
// The sprites as one drawing of `view`.
Drawing Flattened(Sprites sprites, const Rect& view, int pixelWidth, bool withShadows = false);
Drawing AtWidth(const Drawing& drawing, int pixelWidth);

// Short name to key, for every drawing that a short name can mean.
std::map<std::string, std::string> SceneryKeys(const ArtLibrary& library);

// Not for use on several threads.
class Gallery {
 public:
  explicit Gallery(ArtLibrary& library) : library(library), keys(SceneryKeys(library)) {}

  const Art& Get(const std::string& name);
  // Art made on the spot.
  const Art& Add(const std::string& key, const Drawing& drawing);
  void Draw(const Sprite& sprite, Canvas& canvas);

 private:
  ArtLibrary& library;
  std::map<std::string, std::string> keys;
  std::map<std::string, Art> arts;
  std::map<std::tuple<const Art*, Palette, int>, Bitmap> bitmaps;
};

}  // namespace zorvane::bake::maps
