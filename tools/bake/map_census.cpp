/*
 * Finds out what stands on each baked map by reading it with the game's own `MapFile`.
 * `TakeMapCensus` runs one job for each map among the baker's outputs; `Survey` writes its
 * findings as two text notes, and `CensusOf` turns the facts back into numbers. `FactsOf` and
 * `CensusOf` share a line format and must change together.
 */
#include "bake/map_census.h"

#include <tuple>

#include "hunt/map/map_file.h"
#include "platform/format.h"

namespace zorvane::bake {
namespace {

constexpr std::string_view kExtension = ".tmj";
constexpr char kFactsNote[] = "facts";
constexpr char kPicturesNote[] = "pictures";

// One fact to a line.
std::string FactsOf(const MapFile& map) {
  std::string facts = Format("chapter {0}\n", map.chapterID);
  std::set<std::tuple<int, int, int>> seen;
  for (const MapPicture& picture : map.scene) {
    if (!picture.placement) continue;
    const auto [uid, id, quest] = picture.placement->identity;
    // The uid tells apart placements of the same object for the same quest. It takes part in this
    // check but is left out of the facts, where such placements become equal lines.
    if (!seen.emplace(quest, id, uid).second) {
      throw ContentError(Format("two placements have questID {0}, id {1} and uid {2}", quest, id, uid));
    }
    facts += Format("placement {0} {1}\n", quest, id);
  }
  for (const auto& [character, position] : map.npcs) facts += Format("character {0}\n", character);
  for (const MapArea& area : map.areas) facts += Format("area {0}\n", area.index);
  return facts;
}

MapCensus CensusOf(const std::string& facts) {
  MapCensus census;
  for (const Line& line : ContentLines(facts)) {
    const std::vector<std::string> words = Words(line.text);
    const int number = ParseInteger(words[1]);
    if (words[0] == "chapter") census.chapter = number;
    // Equal lines add up: "placement 12 5" twice gives a count of 2 for quest 12 and object 5.
    if (words[0] == "placement") ++census.placements[{number, ParseInteger(words[2])}];
    if (words[0] == "character") census.characters.insert(number);
    if (words[0] == "area") census.areas.insert(number);
  }
  return census;
}

void Survey(const fs::path& file, const std::string& key, Products& products) {
  const std::optional<MapFile> map = MapFile::Parse(ReadFile(file), key);
  if (!map || map->areas.front().index != 0) throw ContentError("a map needs an Area with index 0");
  std::string pictures;
  // The names are noted rather than checked here. Whether a picture is baked can change while the
  // map does not, so that check must stay outside the cached job.
  for (const std::string& picture : map->tiles) pictures += picture + "\n";
  products.WriteNote(kPicturesNote, pictures);
  products.WriteNote(kFactsNote, FactsOf(*map));
}

}  // namespace

// Reading every map would be most of a bake in which nothing has changed, so the findings are cached.
std::map<std::string, MapCensus> TakeMapCensus(Baker& baker, const fs::path& root) {
  // The hash covers the game's map reader, so changing it makes the old surveys stale. It does not
  // cover `Survey` and `FactsOf`; when their notes change, the text before the hash has to change
  // as well.
  const std::string recipe = "map census 1\n" + HashOfFolder(root / "src/hunt/map");
  std::vector<std::string> keys;
  std::vector<Job> jobs;
  for (const auto& [key, output] : baker.Outputs()) {
    if (!key.ends_with(kExtension)) continue;
    keys.push_back(key.substr(0, key.size() - kExtension.size()));
    // `output.version` ties the survey to the map's present content. The key is copied into the
    // job, which runs after this loop has ended.
    jobs.push_back({output.origin, recipe + key + output.version,
                    [&baker, key = key](Products& products) { Survey(baker.OutputFolder() / key, key, products); }});
  }
  const std::vector<Products> surveys = baker.Run(jobs);

  std::map<std::string, MapCensus> maps;
  // `keys`, `jobs` and `surveys` run in step, so one index serves all three.
  for (std::size_t index = 0; index < jobs.size(); ++index) {
    for (const Line& picture : ContentLines(surveys[index].Note(kPicturesNote))) {
      if (baker.Outputs().contains(picture.text + ".png")) continue;
      baker.Report(jobs[index].origin, "there is no picture " + picture.text);
    }
    maps[keys[index]] = CensusOf(surveys[index].Note(kFactsNote));
  }
  return maps;
}

}  // namespace zorvane::bake
