// Pictures of one chapter for its author.
#include <cstdio>

#include "bake/maps/maps.h"
#include "bake/maps/shelf.h"
#include "bake/maps/world.h"

namespace zorvane::bake {
namespace {

using namespace maps;

// The whole map comes out this many pixels wide whatever its size: with a right edge at 8000 the
// scale is 2000 / 8000 = 0.25 pixels per unit.
constexpr double kWholePixels = 2000;
constexpr double kGridStep = 500;

// The first corner is repeated at the end so that the stroke closes the rectangle.
Curve Edge(const Rect& rect) {
  return {{rect.left, rect.top},
          {rect.right, rect.top},
          {rect.right, rect.bottom},
          {rect.left, rect.bottom},
          {rect.left, rect.top}};
}

// Grid lines, areas, characters (blue) and hiding places (red).
void MarkPlan(World& world, Canvas& canvas) {
  const Rect map = world.scenery.Bounds();
  // Lines begin one step in and stop before the far edge, so a map 1500 wide gets them at 500 and
  // 1000 only.
  for (double x = kGridStep; x < map.right; x += kGridStep)
    canvas.Stroke({{x, 0}, {x, map.bottom}}, 3, Ink("#43305A", 0.5));
  for (double y = kGridStep; y < map.bottom; y += kGridStep)
    canvas.Stroke({{0, y}, {map.right, y}}, 3, Ink("#43305A", 0.5));
  for (const Area& area : world.story.areas) canvas.Stroke(Edge(area.rect), 10, "#FFFFFF");
  for (const Figure& figure : world.figures) canvas.Stroke(Edge(BoundsOf(figure.sprites)), 8, "#1040FF");
  for (const Placement& placement : world.huntPlacements)
    canvas.Ellipse(placement.sprite.pose.centre, {26, 26}, "#FF1030");
}

}  // namespace

void PreviewChapter(const fs::path& root, int chapter, const fs::path& folder, const std::string& seed) {
  Baker baker(folder, folder);
  ArtLibrary art(root, baker);
  Shelf shelf(root, baker);
  // Faults are printed and the preview goes on, so a broken chapter does not stop the drawing of
  // another. If the wanted one is not on the shelf, Get throws below.
  for (const std::string& fault : baker.Faults()) std::fprintf(stderr, "error: %s\n", fault.c_str());
  const Volume& volume = shelf.Get(chapter);
  // A copy, because the shelf hands out constant volumes and the seed may be replaced below. The
  // seed goes through the same parser as a line of a chapter file.
  Chapter scenery = shelf.SceneryOf(volume).chapter;
  if (!seed.empty()) scenery.Read(ParseScript("set seed=" + seed, "the command line"));
  World world(volume.chapter, scenery, art);
  const auto write = [&](const char* name, const Bitmap& bitmap) { WriteFile(folder / name, bitmap.Png()); };

  Canvas whole(scenery.Bounds(), kWholePixels / scenery.Bounds().right);
  world.Paint(whole);
  write("whole.png", whole.Pixels());
  // Marks go onto the canvas that already holds the map, so whole.png has to be written before
  // this.
  MarkPlan(world, whole);
  write("plan.png", whole.Pixels());

  // The nearest zoom, two screens wide, with the objects of every quest at once.
  Canvas close(Rect::Around(world.Start(), {1800, 1600}), 1);
  world.Paint(close, world.huntPlacements);
  write("close.png", close.Pixels());

  if (!world.story.IsEvent()) {
    Canvas extras({0, 0, 1760, 1000}, 1);
    extras.Clear("#8FD0F5");
    // Poses are centre and size: the diorama fills 0 to 1000 both ways, the album picture spans
    // 1000 to 1600 across, and portraits run down the right in steps of 76.
    extras.Draw(world.Diorama().Rasterise(), {{500, 500}, {1000, 1000}});
    extras.Draw(world.AlbumPicture(), {{1300, 225}, {600, 450}});
    if (!world.story.catchQuests.empty()) extras.Draw(world.RecipePicture(), {{1300, 700}, {600, 450}});
    for (std::size_t index = 0; index < world.figures.size(); ++index) {
      extras.Draw(world.Portrait(world.figures[index]).Rasterise(), {{1680, 40 + 76.0 * index}, {74, 74}});
    }
    write("extras.png", extras.Pixels());
  }
  const Sprites& sprites = world.scene.All();
  std::printf("%td sprites, %zu objects to find; pictures in %s\n",
              std::count_if(sprites.begin(), sprites.end(), [](const Sprite& sprite) { return !sprite.flat; }),
              world.huntPlacements.size(), folder.c_str());
}

}  // namespace zorvane::bake
