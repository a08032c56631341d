// Writes a map in Tiled's JSON format, as docs/maps.md describes it. Takes map units and writes pixels.
#pragma once

#include "bake/maps/gallery.h"
#include "platform/json.h"

namespace zorvane::bake::maps {

class TiledMap {
 public:
  using Properties = std::vector<JsonMember>;

  struct Picture {
    std::string key;
    int width = 0;
    int height = 0;
  };

  TiledMap(Point size, std::string background, Properties properties)
      : size(size), background(std::move(background)), properties(std::move(properties)) {}

  // What is added next goes into this layer.
  void BeginLayer(const std::string& name);
  void AddPicture(const Picture& picture, const Pose& pose, const std::string& type = "",
                  const Properties& properties = {}, bool visible = true);
  void AddPoint(const std::string& type, Point at, const Properties& properties = {});
  void AddBound(const std::string& type, const Rect& rect, const Properties& properties);

  // `key` is where the map itself goes: pictures are named relative to it.
  std::string Text(const std::string& key) const;

 private:
  Json& AddObject(const std::string& type, const Pose& pose, const Properties& properties, bool visible);

  Point size;
  std::string background;
  Properties properties;
  std::vector<std::pair<std::string, Json>> layers;
  std::vector<Picture> pictures;
  std::map<std::string, std::uint32_t> gids;
  int objectCount = 0;
};

double InPixels(double units);
TiledMap::Properties PropertiesOf(const Motion& motion);

}  // namespace zorvane::bake::maps
