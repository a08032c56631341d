// One chapter, composed: its land, its scenery, its characters and every object to find, ready to be drawn or written.
#pragma once

#include "bake/maps/hider.h"
#include "bake/maps/story.h"

namespace zorvane::bake::maps {

inline constexpr int kObjectPixels = 192;

struct Placement {
  int quest = 0;
  int object = 0;
  int uid = 0;
  std::string pictureKey;
  Sprite sprite;
  // It shows only after so many taps, or once the first of its kind is found.
  int afterTaps = 0;
  bool afterFirst = false;
  // The catch episode whose bonus stage it belongs to.
  int bonusStage = 0;
};

struct Figure {
  int character = 0;
  Sprites sprites;

  Point BubbleAnchor() const { return {sprites.front().foot.x, BoundsOf(sprites).top}; }
};

// The vignette or art `name` alone, as a square picture. `options` are as for a part of a vignette.
Drawing ObjectPicture(const Chapter& chapter, Gallery& gallery, const std::string& name, const Values& options = {});

class World {
 public:
  // `scenery` is the chapter whose land it is played on: itself, unless it is an event.
  World(const Chapter& chapter, const Chapter& scenery, ArtLibrary& library);

  void PaintGround(Canvas& canvas);
  // Ground, scenery and characters, and these placements among them.
  void Paint(Canvas& canvas, const std::vector<Placement>& shown = {});
  // The clouds over one area.
  Sprites Cover(const Area& area);

  Point Start() const;

  Drawing Portrait(const Figure& figure) const;
  Drawing Diorama();
  Bitmap AlbumPicture();
  Bitmap RecipePicture();

  const Chapter& chapter;
  const Chapter& scenery;
  const Story story;
  Gallery gallery;
  const Land land;
  std::vector<Figure> figures;
  // With the figures in it.
  Scene scene;
  std::vector<Placement> huntPlacements;
  std::vector<Placement> catchPlacements;

 private:
  Scene Compose();
  std::vector<Rect> Bubbles() const;
  void HideHuntObjects();
  void HideObjectsOf(const Quest& quest, Hider& hider);
  void HideCatchObjects();
  const Art& ArtOf(int object);
  Drawing Tableau(const std::string& vignette, const Rect& view, int pixelWidth, const Values& options = {});

  std::map<int, const Art*> objectArts;
};

}  // namespace zorvane::bake::maps
