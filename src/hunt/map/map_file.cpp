/*
 * Reads a Tiled map in JSON into a MapFile, turning pixels with y downwards into world units with
 * y upwards. MapReader does all its work in the constructor, in passes that build on each other:
 * tilesets give the table from gid to tile, groups are unfolded into a flat list of layers, areas
 * are collected and sorted, and only then are pictures and marks read. Parse guards both ends,
 * refusing text without a usable tile width before reading and a map without areas after it.
 */
#include "hunt/map/map_file.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "foundation/list_extras.h"
#include "platform/json.h"

namespace zorvane {
namespace {

// The top bits of a gid are flags and the rest names the tile: 0x80000005 is tile 5, mirrored.
// Such a number does not fit a signed 32-bit integer, hence the 64 bits.
constexpr std::int64_t kMirroredBit = 0x80000000;
constexpr std::int64_t kUpsideDownBit = 0x40000000;
constexpr std::int64_t kTileBits = 0x0FFFFFFF;
constexpr float kTouchMargin = 0.22f;  // world units, for a placement that gives no touch shape

Json Property(const Json& owner, std::string_view name) {
  for (const Json& property : owner["properties"].Items()) {
    if (property["name"].AsString() == name) return property["value"];
  }
  return {};
}

// Text without a leading # or without hex digits after it gives white, since from_chars leaves its
// target untouched when it fails.
Color ParseColor(const std::string& text) {
  std::uint32_t rgb = 0xFFFFFF;
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  return Rgb(rgb);
}

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Resolves an image path against the folder of the map and drops the extension. For the map
// "maps/one/town", the image "../art/boat.png" becomes "maps/art/boat"; one more "../" leaves no
// folder, and the key is "art/boat".
std::string PictureKey(std::string_view mapKey, std::string_view image) {
  constexpr std::string_view kUp = "../";
  std::string_view folder = FolderOf(mapKey);
  for (; image.starts_with(kUp); image.remove_prefix(kUp.size())) folder = FolderOf(folder);
  return std::string(folder) + (folder.empty() ? "" : "/") + std::string(image.substr(0, image.rfind('.')));
}

MapMotion::Kind MotionKind(const std::string& name) {
  if (name == "bob") return MapMotion::Kind::Bob;
  if (name == "drift") return MapMotion::Kind::Drift;
  if (name == "sway") return MapMotion::Kind::Sway;
  if (name == "spin") return MapMotion::Kind::Spin;
  return MapMotion::Kind::None;
}

// Tiled 1.9 calls it "class".
const std::string& TypeOf(const Json& owner) { return owner[owner.Has("class") ? "class" : "type"].AsString(); }

// From the point that a picture is placed by to its centre, in shares of its size.
Vec2 AnchorToCentre(const std::string& alignment) {
  // Without an alignment the anchor is the bottom left corner, so the centre lies half a width to
  // the right and half a height up. "topleft" gives (0.5, -0.5), and "top" gives (0, -0.5).
  if (alignment.empty() || alignment == "unspecified") return {0.5f, 0.5f};
  const auto towards = [&](const char* low, const char* high) {
    return alignment.find(low) != alignment.npos ? 0.5f : alignment.find(high) != alignment.npos ? -0.5f : 0;
  };
  return {towards("left", "right"), towards("bottom", "top")};
}

Vec2 Turned(Vec2 vector, float degrees) {
  return Vec2::FromAngle(degrees) * vector.x + Vec2::FromAngle(degrees + 90) * vector.y;
}

// The outline itself when points 2 and 3 are its bottom edge, as the camera needs; else the rectangle around it.
std::vector<Vec2> BoundOf(std::vector<Vec2> outline) {
  // The outline must not be empty. Points are counted from 0, and the fallback lists top right,
  // top left, bottom left and bottom right, so that its points 2 and 3 are the bottom edge too.
  Rect box{outline.front(), outline.front()};
  for (const Vec2 point : outline) box = box.Including(point);
  if (outline.size() > 3 && outline[2].y == box.min.y && outline[3].y == box.min.y) return outline;
  return {box.max, box.At({0, 1}), box.min, box.At({1, 0})};
}

class MapReader {
 public:
  MapReader(const Json& json, std::string_view key) : pixelsPerUnit(json["tilewidth"].AsFloat(1)) {
    map.chapterID = Property(json, "chapterID").AsInt();
    map.music = Property(json, "music").AsString();
    map.tint = ParseColor(Property(json, "tint").AsString());
    map.background = ParseColor(json["backgroundcolor"].AsString());
    for (const Json& tileset : json["tilesets"].Items()) ReadTileset(tileset, key);
    GatherLayers(json, {});
    // The areas come first, since clouds and key anchors belong to them.
    for (const Layer& layer : layers) ReadAreas(layer);
    // The lines below need a first area, and Parse rejects a map without one anyway.
    if (map.areas.empty()) return;
    std::stable_sort(map.areas.begin(), map.areas.end(), [](auto& a, auto& b) { return a.index < b.index; });
    const std::vector<Vec2>& base = map.areas.front().bound;
    // The default start is the mean of the first area's corners: (0, 0), (10, 0), (10, 6) and (0,
    // 6) give (5, 3). It has to be set before the layers are read, because a CameraStart mark
    // replaces it.
    map.cameraStart = std::accumulate(base.begin(), base.end(), Vec2{}) / static_cast<float>(base.size());
    for (const Layer& layer : layers) ReadLayer(layer);
  }

  MapFile map;

 private:
  struct Layer {
    // Refers into the document given to the constructor, which must outlive the reader.
    const Json& json;
    Vec2 offset;
  };

  struct Tile {
    int index = 0;
    Vec2 anchorToCentre;
    std::string type;  // of the objects that have none of their own
  };

  // With 100 pixels per unit, (250, 300) in the file becomes (2.5, -3).
  Vec2 InUnits(const Json& x, const Json& y) const { return Vec2{x.AsFloat(), -y.AsFloat()} / pixelsPerUnit; }
  Vec2 PointOf(const Json& object) const { return InUnits(object["x"], object["y"]); }
  // Null when no area has the object's index. The pointer leads into map.areas, so that list must
  // not grow or be sorted while it is in use.
  MapArea* AreaOf(const Json& object) { return FindBy(map.areas, &MapArea::index, Property(object, "index").AsInt()); }

  void ReadTileset(const Json& tileset, std::string_view key) {
    const Vec2 anchorToCentre = AnchorToCentre(tileset["objectalignment"].AsString());
    for (const Json& tile : tileset["tiles"].Items()) {
      const std::int64_t gid = tileset["firstgid"].AsInt64() + tile["id"].AsInt();
      // The index is the size of map.tiles before the key is appended, so this line must stay
      // ahead of the push.
      tileOfGid[gid] = {static_cast<int>(map.tiles.size()), anchorToCentre, TypeOf(tile)};
      map.tiles.push_back(PictureKey(key, tile["image"].AsString()));
    }
  }

  // Offsets add up on the way down, and a group is listed before its children, which keeps the
  // drawing order.
  void GatherLayers(const Json& group, Vec2 groupOffset) {
    for (const Json& layer : group["layers"].Items()) {
      const Vec2 offset = groupOffset + InUnits(layer["offsetx"], layer["offsety"]);
      layers.push_back({layer, offset});
      GatherLayers(layer, offset);
    }
  }

  void ReadAreas(const Layer& layer) {
    for (const Json& object : layer.json["objects"].Items()) {
      if (TypeOf(object) != "Area") continue;
      const Vec2 origin = layer.offset + PointOf(object);
      std::vector<Vec2> outline;
      for (const Json& point : object["polygon"].Items()) outline.push_back(origin + PointOf(point));
      // Two opposite corners are enough for a plain rectangle, as BoundOf makes four points of
      // them.
      if (outline.empty()) outline = {origin, origin + InUnits(object["width"], object["height"])};
      map.areas.push_back({.index = Property(object, "index").AsInt(), .bound = BoundOf(std::move(outline))});
    }
  }

  void ReadLayer(const Layer& layer) {
    std::vector<const Json*> objects;
    for (const Json& object : layer.json["objects"].Items()) objects.push_back(&object);
    if (layer.json["draworder"].AsString() == "topdown") {
      // In the file y grows downwards, so objects higher on the map come first and those below are
      // drawn over them. The stable sort keeps the file's order among equals.
      const auto isBehind = [](const Json* a, const Json* b) { return (*a)["y"].AsFloat() < (*b)["y"].AsFloat(); };
      std::stable_sort(objects.begin(), objects.end(), isBehind);
    }
    std::vector<MapPicture>& pictures = layer.json["name"].AsString() == "Ground" ? map.ground : map.scene;
    for (const Json* object : objects) {
      const Vec2 point = layer.offset + PointOf(*object);
      if (object->Has("gid")) {
        ReadPicture(*object, point, pictures);
      } else {
        ReadMark(*object, point);
      }
    }
  }

  void ReadPicture(const Json& object, Vec2 anchor, std::vector<MapPicture>& layer) {
    const std::int64_t gid = object["gid"].AsInt64();
    const auto found = tileOfGid.find(gid & kTileBits);
    if (found == tileOfGid.end()) return;
    const Tile& tile = found->second;
    const Vec2 size = Vec2{object["width"].AsFloat(), object["height"].AsFloat()} / pixelsPerUnit;
    const float rotation = -object["rotation"].AsFloat();
    const bool isUpsideDown = (gid & kUpsideDownBit) != 0;  // which is mirrored, and turned half round
    // An upside-down flag alone becomes mirrored plus 180 degrees; both flags together become a
    // half turn without mirroring. The centre is worked out from the unflipped rotation, since a
    // flip leaves the centre where it is.
    MapPicture picture{.tile = tile.index,
                       .centre = anchor + Turned(size * tile.anchorToCentre, rotation),
                       .size = size,
                       .rotation = isUpsideDown ? rotation + 180 : rotation,
                       .mirrored = ((gid & kMirroredBit) != 0) != isUpsideDown,
                       .motion = MotionOf(object)};
    const std::string& type = TypeOf(object).empty() ? tile.type : TypeOf(object);
    // The type decides where the picture goes: a FindObject to the scene even from the Ground
    // layer, a Cover to the clouds of its area, anything else to its own layer. A Cover whose area
    // does not exist is dropped.
    if (type == "FindObject") {
      picture.placement = PlacementOf(object, size);
      map.scene.push_back(std::move(picture));
    } else if (type != "Cover") {
      layer.push_back(std::move(picture));
    } else if (MapArea* area = AreaOf(object)) {
      area->clouds.push_back(std::move(picture));
    }
  }

  MapMotion MotionOf(const Json& object) const {
    MapMotion motion{MotionKind(Property(object, "motion").AsString()), Property(object, "amount").AsFloat(),
                     Property(object, "period").AsFloat(), Property(object, "phase").AsFloat()};
    // Sway is given in degrees and stays as it is; the other amounts are pixels.
    if (motion.kind != MapMotion::Kind::Sway) motion.amount /= pixelsPerUnit;
    // A period of zero or less gives no motion, which also keeps MapDecoration::Move from dividing
    // by zero.
    return motion.period > 0 ? motion : MapMotion{};
  }

  MapPlacement PlacementOf(const Json& object, Vec2 pictureSize) const {
    const auto number = [&](std::string_view name, int usual = 0) { return Property(object, name).AsInt(usual); };
    const auto touch = [&](std::string_view name, float side) {
      // The property is in pixels. The fallback is scaled up to pixels first so that the same
      // division serves both: a side of 1 unit ends as 1.22.
      return Property(object, name).AsFloat((side + kTouchMargin) * pixelsPerUnit) / pixelsPerUnit;
    };
    MapPlacement placement{
        .identity = {.uid = number("uid", object["id"].AsInt()), .id = number("id"), .questID = number("questID", 1)},
        .touchSize = {touch("touchWidth", pictureSize.x), touch("touchHeight", pictureSize.y)},
        .bonusStage = number("bonusStage")};
    // A number that is missing or 0 adds no condition.
    if (const int count = number("ifCount")) placement.conditions.push_back({EFindCondition::Count, count});
    if (const int first = number("ifFoundID")) {
      placement.conditions.push_back({EFindCondition::Index, first, number("ifFoundUID")});
    }
    return placement;
  }

  void ReadMark(const Json& object, Vec2 point) {
    const std::string& type = TypeOf(object);
    // For a repeated NpcID the first mark stays, as emplace does not overwrite.
    if (type == "Npc") map.npcs.emplace(Property(object, "NpcID").AsInt(), point);
    if (type == "CameraStart") map.cameraStart = point;
    if (type == "LuloShop") map.luloShop = point;
    if (type == "KeyAnchor" && AreaOf(object)) AreaOf(object)->keyAnchor = point;
  }

  float pixelsPerUnit;
  std::map<std::int64_t, Tile> tileOfGid;
  std::vector<Layer> layers;  // in drawing order, with the groups unfolded
};

}  // namespace

std::optional<MapFile> MapFile::Parse(std::string_view text, std::string_view key) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || (*json)["tilewidth"].AsFloat() <= 0) return {};
  MapReader reader(*json, key);
  if (reader.map.areas.empty()) return {};
  return std::move(reader.map);
}

}  // namespace zorvane
