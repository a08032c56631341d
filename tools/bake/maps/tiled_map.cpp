/*
 * Gathers layers of objects and the pictures they show, and writes them out as one Tiled map in
 * JSON. BeginLayer must come before the first object, since AddObject appends to the last layer;
 * the other Add methods go through it and then set what makes the object a picture, a point or a
 * polygon. Text only reads what was gathered, and numbers the tiles to match the gids already
 * handed out.
 */
#include "bake/maps/tiled_map.h"

namespace zorvane::bake::maps {
namespace {

// Tiled keeps horizontal flipping in the highest bit of a gid.
constexpr std::uint32_t kMirrored = 0x80000000;
constexpr int kTilePixels = kUnitsPerWorldUnit * kPixelsPerUnit + 0.5;

double Rounded(double value) { return std::round(value * 100) / 100; }

void SetProperties(const TiledMap::Properties& properties, Json& owner) {
  if (properties.empty()) return;
  Json& list = owner.Set("properties", Json::Array());
  for (const auto& [name, value] : properties) {
    const char* type = value.IsString() ? "string" : value.IsInteger() ? "int" : "float";
    list.Push(Json::Object({{"name", name}, {"type", type}, {"value", value}}));
  }
}

}  // namespace

double InPixels(double units) { return Rounded(units * kPixelsPerUnit); }

TiledMap::Properties PropertiesOf(const Motion& motion) {
  if (motion.kind.empty()) return {};
  // The amount of a sway is not treated as a length and is only rounded; the others are scaled to
  // pixels.
  return {{"motion", motion.kind},
          {"amount", motion.kind == "sway" ? Rounded(motion.amount) : InPixels(motion.amount)},
          {"period", Rounded(motion.period)},
          {"phase", Rounded(motion.phase)}};
}

void TiledMap::BeginLayer(const std::string& name) { layers.emplace_back(name, Json::Array()); }

Json& TiledMap::AddObject(const std::string& type, const Pose& pose, const Properties& properties, bool visible) {
  // Ids run through all layers, from 1. The position is the centre, which holds for pictures
  // because Text sets the tileset's alignment to center.
  Json object = Json::Object({{"id", ++objectCount},
                              {"type", type},
                              {"x", InPixels(pose.centre.x)},
                              {"y", InPixels(pose.centre.y)},
                              {"width", InPixels(pose.size.x)},
                              {"height", InPixels(pose.size.y)},
                              {"rotation", Rounded(pose.tilt)},
                              {"visible", visible}});
  SetProperties(properties, object);
  return layers.back().second.Push(std::move(object));
}

void TiledMap::AddPicture(const Picture& picture, const Pose& pose, const std::string& type,
                          const Properties& properties, bool visible) {
  // A gid is the picture's place in `pictures` plus one; a known key keeps its gid and the size it
  // first came with. The third picture gets 3, or 0x80000003 where it is mirrored.
  const auto [entry, isNew] = gids.emplace(picture.key, pictures.size() + 1);
  if (isNew) pictures.push_back(picture);
  AddObject(type, pose, properties, visible).Set("gid", entry->second | (pose.mirrored ? kMirrored : 0));
}

void TiledMap::AddPoint(const std::string& type, Point at, const Properties& properties) {
  AddObject(type, {at}, properties, true).Set("point", true);
}

void TiledMap::AddBound(const std::string& type, const Rect& rect, const Properties& properties) {
  const Point extent = rect.Size();
  Json& polygon = AddObject(type, {{rect.left, rect.top}}, properties, true).Set("polygon", Json::Array());
  // Corners are relative to the object's own position, the top left: 300x200 gives (300, 0), (0,
  // 0), (0, 200), (300, 200), before the change to pixels.
  for (const Point corner : {Point{extent.x, 0}, Point{}, Point{0, extent.y}, extent}) {
    polygon.Push(Json::Object({{"x", InPixels(corner.x)}, {"y", InPixels(corner.y)}}));
  }
}

std::string TiledMap::Text(const std::string& key) const {
  Json tiles = Json::Array();
  for (const Picture& picture : pictures) {
    // Image paths are relative to the map's folder: from `maps/one`, picture `art/a` is
    // `../art/a.png`.
    const fs::path file = fs::path(picture.key + ".png").lexically_relative(fs::path(key).parent_path());
    // Tile ids start at 0 and firstgid is 1, so tile 2 answers to gid 3; `pictures` must therefore
    // keep its order.
    tiles.Push(Json::Object({{"id", tiles.Size()},
                             {"image", file.string()},
                             {"imagewidth", picture.width},
                             {"imageheight", picture.height}}));
  }
  const Json tileset = Json::Object({{"firstgid", 1},
                                     {"name", "Pictures"},
                                     {"objectalignment", "center"},
                                     {"columns", 0},
                                     {"tilecount", pictures.size()},
                                     {"tilewidth", kTilePixels},
                                     {"tileheight", kTilePixels},
                                     {"tiles", tiles}});
  Json layerList = Json::Array();
  // Draw order "index" keeps objects in the order they were added, so later ones cover earlier
  // ones.
  for (const auto& [name, objects] : layers) {
    layerList.Push(Json::Object({{"id", layerList.Size() + 1},
                                 {"name", name},
                                 {"type", "objectgroup"},
                                 {"draworder", "index"},
                                 {"opacity", 1},
                                 {"visible", true},
                                 {"objects", objects}}));
  }
  // Width and height count tiles, one to a world unit, rounded up so that a started tile is kept.
  Json map = Json::Object({{"type", "map"},
                           {"version", "1.8"},
                           {"orientation", "orthogonal"},
                           {"renderorder", "right-down"},
                           {"width", static_cast<int>(std::ceil(size.x / kUnitsPerWorldUnit))},
                           {"height", static_cast<int>(std::ceil(size.y / kUnitsPerWorldUnit))},
                           {"tilewidth", kTilePixels},
                           {"tileheight", kTilePixels},
                           {"backgroundcolor", background},
                           {"nextlayerid", layers.size() + 1},
                           {"nextobjectid", objectCount + 1},
                           {"tilesets", Json::Array({tileset})},
                           {"layers", layerList}});
  SetProperties(properties, map);
  return map.Dump();
}

}  // namespace zorvane::bake::maps
