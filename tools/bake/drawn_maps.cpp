// Takes in the maps that were drawn by hand in Tiled: content/maps/<key>.tmj.
#include "bake/project.h"
#include "platform/json.h"

namespace zorvane::bake {
namespace {

// A layer with no `data`, `chunks` or `image` is an object layer or a group, and the walk goes
// down into it. A group's own `visible` is not asked, so a visible tile layer inside a hidden
// group is refused too.
void RefuseWhatIsNotDrawn(const Json& group) {
  for (const Json& layer : group["layers"].Items()) {
    if (layer["data"].IsNull() && layer["chunks"].IsNull() && layer["image"].IsNull()) {
      RefuseWhatIsNotDrawn(layer);
    } else if (layer["visible"].AsBool(true)) {
      throw ContentError("the game draws only object layers; hide or remove \"" + layer["name"].AsString() + "\"");
    }
  }
}

// Tiled names a picture by the way from the map's source to a bake's output; the game, from the baked map.
std::string AsBaked(const std::string& image, const std::string& mapKey) {
  constexpr std::string_view kOutputFolder = "/content/";
  // The last "/content/" counts, since folders above the output may bear that name too. For the
  // map "Map/1.tmj", "../out/content/Assets/a.png" is cut to "Assets/a.png" and becomes
  // "../Assets/a.png". A path without that folder stays as it is.
  const std::size_t folder = image.rfind(kOutputFolder);
  if (folder == image.npos) return image;
  return fs::path(image.substr(folder + kOutputFolder.size())).lexically_relative(fs::path(mapKey).parent_path());
}

Json WithBakedPictures(Json tileset, const std::string& mapKey) {
  if (tileset.Has("source") || tileset.Has("image")) {
    throw ContentError("every tileset must be a collection of images, embedded in the map");
  }
  std::vector<Json> tiles = tileset["tiles"].Items();
  // `Items()` was copied into `tiles`, so the changed tiles must be set back into the tileset
  // below.
  for (Json& tile : tiles) tile.Set("image", AsBaked(tile["image"].AsString(), mapKey));
  tileset.Set("tiles", Json::Array(std::move(tiles)));
  return tileset;
}

std::string BakedText(const fs::path& file, const std::string& key) {
  std::optional<Json> map = Json::Parse(ReadFile(file));
  if (!map) throw ContentError("is not JSON");
  RefuseWhatIsNotDrawn(*map);
  Json tilesets = Json::Array();
  for (const Json& tileset : (*map)["tilesets"].Items()) tilesets.Push(WithBakedPictures(tileset, key));
  map->Set("tilesets", std::move(tilesets));
  return map->Dump();
}

}  // namespace

void BakeDrawnMaps(Project& project) {
  const fs::path folder = project.root / "content/maps";
  for (const fs::path& file : FilesBelow(folder, ".tmj")) {
    const std::string key = file.lexically_relative(folder);
    const std::string origin = project.Origin(file);
    // The file is read inside the attempt, so that whatever `BakedText` throws is raised under
    // this map's origin.
    project.baker.Attempt(origin, [&] { project.baker.Replace(key, BakedText(file, key), origin); });
  }
}

}  // namespace zorvane::bake
