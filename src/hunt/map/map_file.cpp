#include "hunt/map/map_file.h"

#include <algorithm>
#include <charconv>

#include "foundation/list_extras.h"
#include "platform/json.h"

namespace zorvane {
namespace {

constexpr std::int64_t kMirroredBit = 0x80000000;
constexpr std::int64_t kTileBits = 0x0FFFFFFF;
constexpr std::size_t kLeastBoundPoints = 4;

Json Property(const Json& owner, std::string_view name) {
  for (const Json& property : owner["properties"].Items()) {
    if (property["name"].AsString() == name) return property["value"];
  }
  return {};
}

Color ParseColor(const std::string& text) {
  std::uint32_t rgb = 0xFFFFFF;
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  return Rgb(rgb);
}

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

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

class MapReader {
 public:
  MapReader(const Json& json, std::string_view key) : pixelsPerUnit(json["tilewidth"].AsFloat(1)) {
    map.chapterID = Property(json, "chapterID").AsInt();
    map.music = Property(json, "music").AsString();
    map.tint = ParseColor(Property(json, "tint").AsString());
    map.background = ParseColor(json["backgroundcolor"].AsString());
    for (const Json& tileset : json["tilesets"].Items()) ReadTileset(tileset, key);
    // The areas come first, since clouds and key anchors belong to them.
    for (const Json& layer : json["layers"].Items()) ReadAreas(layer);
    for (const Json& layer : json["layers"].Items()) ReadLayer(layer);
  }

  MapFile map;

 private:
  Vec2 PointOf(const Json& object) const { return Vec2{object["x"].AsFloat(), -object["y"].AsFloat()} / pixelsPerUnit; }
  MapArea* AreaOf(const Json& object) { return FindBy(map.areas, &MapArea::index, Property(object, "index").AsInt()); }

  void ReadTileset(const Json& tileset, std::string_view key) {
    for (const Json& tile : tileset["tiles"].Items()) {
      tileOfGid[tileset["firstgid"].AsInt64() + tile["id"].AsInt()] = static_cast<int>(map.tiles.size());
      map.tiles.push_back(PictureKey(key, tile["image"].AsString()));
    }
  }

  void ReadAreas(const Json& layer) {
    for (const Json& object : layer["objects"].Items()) {
      if (object["type"].AsString() != "Area") continue;
      MapArea area{.index = Property(object, "index").AsInt()};
      for (const Json& point : object["polygon"].Items()) area.bound.push_back(PointOf(object) + PointOf(point));
      if (area.bound.size() >= kLeastBoundPoints) map.areas.push_back(std::move(area));
    }
  }

  void ReadLayer(const Json& layer) {
    std::vector<const Json*> objects;
    for (const Json& object : layer["objects"].Items()) objects.push_back(&object);
    if (layer["draworder"].AsString() == "topdown") {
      const auto isBehind = [](const Json* a, const Json* b) { return (*a)["y"].AsFloat() < (*b)["y"].AsFloat(); };
      std::stable_sort(objects.begin(), objects.end(), isBehind);
    }
    std::vector<MapPicture>& pictures = layer["name"].AsString() == "Ground" ? map.ground : map.scene;
    for (const Json* object : objects) {
      if (object->Has("gid")) {
        ReadPicture(*object, pictures);
      } else {
        ReadMark(*object);
      }
    }
  }

  void ReadPicture(const Json& object, std::vector<MapPicture>& layer) {
    const std::int64_t gid = object["gid"].AsInt64();
    const auto tile = tileOfGid.find(gid & kTileBits);
    if (tile == tileOfGid.end()) return;
    MapPicture picture{.tile = tile->second,
                       .centre = PointOf(object),
                       .size = Vec2{object["width"].AsFloat(), object["height"].AsFloat()} / pixelsPerUnit,
                       .rotation = -object["rotation"].AsFloat(),
                       .mirrored = (gid & kMirroredBit) != 0,
                       .motion = MotionOf(object)};
    const std::string& type = object["type"].AsString();
    if (type == "FindObject") picture.placement = PlacementOf(object);
    if (type != "Cover") {
      layer.push_back(std::move(picture));
    } else if (MapArea* area = AreaOf(object)) {
      area->clouds.push_back(std::move(picture));
    }
  }

  MapMotion MotionOf(const Json& object) const {
    MapMotion motion{MotionKind(Property(object, "motion").AsString()), Property(object, "amount").AsFloat(),
                     Property(object, "period").AsFloat(), Property(object, "phase").AsFloat()};
    if (motion.kind != MapMotion::Kind::Sway) motion.amount /= pixelsPerUnit;
    return motion.period > 0 ? motion : MapMotion{};
  }

  MapPlacement PlacementOf(const Json& object) const {
    const auto number = [&](std::string_view name) { return Property(object, name).AsInt(); };
    const Vec2 touchPixels{Property(object, "touchWidth").AsFloat(), Property(object, "touchHeight").AsFloat()};
    MapPlacement placement{.identity = {.uid = number("uid"), .id = number("id"), .questID = number("questID")},
                           .touchSize = touchPixels / pixelsPerUnit,
                           .bonusStage = number("bonusStage")};
    if (const int count = number("ifCount")) placement.conditions.push_back({EFindCondition::Count, count});
    if (const int first = number("ifFoundID")) {
      placement.conditions.push_back({EFindCondition::Index, first, number("ifFoundUID")});
    }
    return placement;
  }

  void ReadMark(const Json& object) {
    const std::string& type = object["type"].AsString();
    if (type == "Npc") map.npcs.emplace(Property(object, "NpcID").AsInt(), PointOf(object));
    if (type == "CameraStart") map.cameraStart = PointOf(object);
    if (type == "LuloShop") map.luloShop = PointOf(object);
    if (type == "KeyAnchor" && AreaOf(object)) AreaOf(object)->keyAnchor = PointOf(object);
  }

  float pixelsPerUnit;
  std::map<std::int64_t, int> tileOfGid;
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
