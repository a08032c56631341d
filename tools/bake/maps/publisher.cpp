/*
 * Turns one composed world into map files and pictures, handed to Products under keys that the
 * maps refer to. The hunt map and the catch map share their ground tiles and sorted scenery and
 * differ in placements and marks. Scenery pictures are not drawn here: building a map collects one
 * line for each, and the lines go out as a note once both maps are done. SceneryJob later turns
 * such a line into the picture, so the line's layout is a contract between the two.
 */
#include "bake/maps/publisher.h"

#include <set>

#include "bake/maps/jigsaw.h"
#include "bake/maps/keys.h"
#include "bake/maps/tiled_map.h"

namespace zorvane::bake::maps {
namespace {

// Tiles start every 480 pixels but are up to 488 wide and high, so neighbours share a strip of 8
// pixels.
constexpr int kTileStep = 480;
constexpr int kTileOverlap = 8;
// Added once to the whole width and height, in map units, before the conversion to pixels.
constexpr double kTouchMargin = 22;
constexpr int kCoverPixels = 640;

using KeyOfPiece = std::string (*)(int chapter, int piece);

class Publisher {
 public:
  Publisher(World& world, Products& products) : world(world), story(world.story), products(products) {}

  // The note has to come last, because WriteHuntMap and WriteCatchMap fill sceneryLines as they
  // go. Event chapters get no ground tiles, diorama or album from here, but they can still have a
  // catch map.
  void Publish() {
    WriteHuntMap();
    for (const Figure& figure : world.figures)
      Write(keys::Portrait(figure.character), world.Portrait(figure).Rasterise());
    if (!story.IsEvent()) {
      WriteGround();
      const Bitmap diorama = world.Diorama().Rasterise();
      Write(keys::Diorama(story.chapter), diorama);
      Write(keys::Announcement(story.chapter), Resized(diorama, kCoverPixels));
      WriteJigsaw(world.AlbumPicture(), keys::Album(story.chapter), keys::SmallAlbumPiece, keys::LargeAlbumPiece);
    }
    if (!story.catchQuests.empty()) {
      WriteCatchMap();
      WriteJigsaw(world.RecipePicture(), keys::Recipe(story.chapter), keys::SmallRecipePiece, keys::LargeRecipePiece);
    }
    std::string note;
    for (const std::string& line : sceneryLines) note += line + "\n";
    products.WriteNote(kSceneryNote, note);
  }

 private:
  struct Tile {
    TiledMap::Picture picture;
    int left;
    int top;
  };

  void Write(const std::string& key, const Bitmap& bitmap) { products.Write(key + ".png", bitmap.Png()); }

  // Pieces are cut from the full picture and not from the reduced cover, so they keep its detail.
  // They are numbered from 1.
  void WriteJigsaw(const Bitmap& picture, const std::string& key, KeyOfPiece small, KeyOfPiece large) {
    Write(key, Resized(picture, kCoverPixels));
    for (int piece = 1; piece <= kPieces; ++piece) {
      Write(small(story.chapter, piece), SmallPiece(picture, piece));
      Write(large(story.chapter, piece), LargePiece(picture, piece));
    }
  }

  // Lists the tiles row by row from the left, an order WriteGround depends on. The last ones are
  // cut to the map: 1000 pixels across give tiles at 0, 480 and 960 that are 488, 488 and 40 wide.
  std::vector<Tile> Tiles() const {
    const int width = InPixels(world.scenery.Bounds().right);
    const int height = InPixels(world.scenery.Bounds().bottom);
    std::vector<Tile> tiles;
    for (int top = 0; top < height; top += kTileStep) {
      for (int left = 0; left < width; left += kTileStep) {
        // The key has the id of the scenery, not of the story's chapter, then the row and the
        // column.
        const std::string key = keys::Ground(world.scenery.Id(), top / kTileStep, left / kTileStep);
        const int full = kTileStep + kTileOverlap;
        tiles.push_back({{key, std::min(full, width - left), std::min(full, height - top)}, left, top});
      }
    }
    return tiles;
  }

  // A row of tiles at a time, which keeps a bake of many chapters at once small.
  void WriteGround() {
    std::optional<Canvas> strip;
    for (const auto& [picture, left, top] : Tiles()) {
      // The first tile of a row replaces the strip, which frees the previous row's pixels. The
      // strip begins at the row's top, so tiles are cropped from it at height 0.
      if (left == 0) {
        strip.emplace(
            Rect{0, top / kPixelsPerUnit, world.scenery.Bounds().right, (top + picture.height) / kPixelsPerUnit},
            kPixelsPerUnit);
        world.PaintGround(*strip);
      }
      Write(picture.key, Cropped(strip->Pixels(), left, 0, picture.width, picture.height));
    }
  }

  // Gives the map's reference to a sprite's picture and notes its recipe the first time. An empty
  // key marks an entry that the lookup has just created. Sprites with the same art, palette and
  // pixel width share one picture, and the returned reference stays valid as std::map never moves
  // its entries.
  const TiledMap::Picture& PictureOf(const Sprite& sprite) {
    TiledMap::Picture& picture = pictures[{sprite.art, sprite.palette, sprite.PixelWidth()}];
    if (!picture.key.empty()) return picture;
    const Drawing drawing = AtWidth(sprite.Coloured(), sprite.PixelWidth());
    const std::string key = "FindPicture/Scenery/" + sprite.art->name + "-" + Sha256(drawing.Svg()).substr(0, 10);
    // SceneryJob reads this by position: picture key, art key, pixel width, then the colours as
    // name=colour. Words are split at blanks, so no part may contain one.
    std::string line = key + " " + sprite.art->key + " " + std::to_string(drawing.pixelWidth);
    for (const auto& [name, colour] : sprite.palette) line += " " + name + "=" + colour;
    sceneryLines.insert(line);
    return picture = {key, drawing.pixelWidth, drawing.pixelHeight};
  }

  static void AddPlacement(const Placement& placement, TiledMap& map) {
    const Pose& pose = placement.sprite.pose;
    TiledMap::Properties properties{{"questID", placement.quest},
                                    {"id", placement.object},
                                    {"uid", placement.uid},
                                    {"touchWidth", InPixels(pose.size.x + kTouchMargin)},
                                    {"touchHeight", InPixels(pose.size.y + kTouchMargin)}};
    // Conditions that do not apply are left out of the map and not written as 0.
    if (placement.afterTaps) properties.push_back({"ifCount", placement.afterTaps});
    // Ties the placement to the one of the same object that has uid 1.
    if (placement.afterFirst) properties.insert(properties.end(), {{"ifFoundID", placement.object}, {"ifFoundUID", 1}});
    if (placement.bonusStage) properties.push_back({"bonusStage", placement.bonusStage});
    map.AddPicture({placement.pictureKey, kObjectPixels, kObjectPixels}, pose, "FindObject", properties, false);
  }

  // The ground, and the scenery with the placements sorted into it.
  TiledMap Begin(std::vector<Placement> placements, TiledMap::Properties properties) {
    const Rect bounds = world.scenery.Bounds();
    // The middle of the bottom edge decides which of the two settings is passed to the map.
    const bool endsInWater = world.land.IsWet({bounds.Centre().x, bounds.bottom});
    properties.push_back({"chapterID", story.chapter});
    TiledMap map(bounds.Size(), world.scenery.Setting(endsInWater ? "deep" : "grass"), properties);
    map.BeginLayer("Ground");
    for (const auto& [picture, left, top] : Tiles()) {
      const Point size = Point{1.0 * picture.width, 1.0 * picture.height} * (1 / kPixelsPerUnit);
      // A pose holds the centre, so half the tile's size is added to its top left corner.
      map.AddPicture(picture, {Point{left / kPixelsPerUnit, top / kPixelsPerUnit} + size * 0.5, size});
    }
    map.BeginLayer("Scene");
    Sprites sprites = world.scene.All();
    SortForDrawing(sprites);
    // Stable, so placements of equal depth keep the order they were given in.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement& a, const Placement& b) { return a.sprite.depth < b.sprite.depth; });
    auto next = placements.begin();
    for (const Sprite& sprite : sprites) {
      if (sprite.flat) continue;
      // Merges two lists sorted by depth. With sprites at 100 and 200 and placements at 150 and
      // 200, the layer reads sprite 100, placement 150, sprite 200, placement 200: on a tie the
      // placement follows the sprite.
      for (; next != placements.end() && next->sprite.depth < sprite.depth; ++next) AddPlacement(*next, map);
      map.AddPicture(PictureOf(sprite), sprite.pose, "", PropertiesOf(sprite.motion));
    }
    // Placements at or beyond the depth of the last standing sprite are still waiting here and
    // would be lost without this loop.
    for (; next != placements.end(); ++next) AddPlacement(*next, map);
    return map;
  }

  TiledMap::Properties Music(const std::string& setting) const {
    // A chapter without the setting gets no music property at all, not an empty one.
    if (!world.chapter.List(setting)) return {};
    return {{"music", world.chapter.Setting(setting)}};
  }

  void Finish(TiledMap& map, const std::string& key) {
    map.AddPoint("CameraStart", world.Start());
    products.Write(key + ".tmj", map.Text(key));
  }

  void WriteHuntMap() {
    TiledMap map = Begin(world.huntPlacements, Music("music"));
    const int areas = story.areas.size();
    map.BeginLayer("Covers");
    // Area 0 has no cover, and the last area has no key anchor below. With three areas, covers
    // carry index 1 and 2, key anchors 0 and 1, and bounds 0 to 2.
    for (int index = 1; index < areas; ++index) {
      for (const Sprite& cloud : world.Cover(story.areas[index])) {
        TiledMap::Properties properties = PropertiesOf(cloud.motion);
        properties.push_back({"index", index});
        map.AddPicture(PictureOf(cloud), cloud.pose, "Cover", properties);
      }
    }
    map.BeginLayer("Marks");
    for (int index = 0; index < areas; ++index) {
      map.AddBound("Area", story.areas[index].cameraBound, {{"index", index}});
      if (index + 1 < areas) map.AddPoint("KeyAnchor", story.areas[index].keyAnchor, {{"index", index}});
    }
    for (const Figure& figure : world.figures)
      map.AddPoint("Npc", figure.BubbleAnchor(), {{"NpcID", figure.character}});
    map.AddPoint("LuloShop", world.scenery.Get("lulo").At());
    Finish(map, keys::HuntMap(story.chapter));
  }

  // The catch map has a single area with index 0 and no covers. Its pictures of things to catch
  // are written under the very key the gallery knows them by.
  void WriteCatchMap() {
    TiledMap::Properties properties = Music("catch-music");
    properties.push_back({"tint", world.chapter.Setting("catch-tint")});
    TiledMap map = Begin(world.catchPlacements, properties);
    map.BeginLayer("Marks");
    map.AddBound("Area", RangeOf(world.chapter), {{"index", 0}});
    Finish(map, keys::CatchMap(story.chapter));
    for (const CatchQuest& quest : story.catchQuests) {
      const std::string key = keys::CatchObject(quest.wembel);
      Write(key, world.gallery.Get(key).drawing.Rasterise());
    }
  }

  World& world;
  const Story& story;
  Products& products;
  // Shared by both maps, so scenery used in each is coloured and hashed once.
  std::map<std::tuple<const Art*, Palette, int>, TiledMap::Picture> pictures;
  // A set, so that equal lines merge and the note's order does not depend on the order of drawing.
  std::set<std::string> sceneryLines;
};

}  // namespace

void Publish(World& world, Products& products) { Publisher(world, products).Publish(); }

// The key holds a hash of the picture, so it is a whole recipe.
Job SceneryJob(const std::string& line, ArtLibrary& library, const std::string& origin) {
  const std::vector<std::string> words = Words(line);
  // The words are copied into the job, which can run after this function has returned. The library
  // is only referred to and must outlive the job.
  return {origin, "scenery 1, opaque rect\n" + words[0], [words, &library](Products& products) {
            std::string colours;
            for (std::size_t index = 3; index < words.size(); ++index) colours += words[index] + " ";
            // Colouring and then scaling has to give the drawing that PictureOf hashed, since the
            // file's name carries that hash.
            const Drawing drawing = library.Load(words[1]).Recoloured(ParsePalette(colours));
            products.Write(words[0] + ".png", AtWidth(drawing, ParseInteger(words[2])).Rasterise().Png());
          }};
}

}  // namespace zorvane::bake::maps
