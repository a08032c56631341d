/*
 * Bakes the maps in two runs. First the library and each volume add their table rows and picture
 * jobs, and a job is set up for each chapter; running those yields notes that name the scenery in
 * use, from which the last picture jobs are made before all pictures run together. Each step is
 * wrapped in an Attempt under its origin.
 */
#include "bake/maps/maps.h"

#include <set>

#include "bake/maps/keys.h"
#include "bake/maps/publisher.h"
#include "bake/maps/rows.h"
#include "bake/maps/shelf.h"

namespace zorvane::bake {
namespace {

using namespace maps;

// Every drawing of ours that `text` may name, whole or as `villager-{pose}`. Others can change without a new bake.
std::string DrawingsNamedIn(const std::string& text, ArtLibrary& art) {
  const auto names = [&](const std::string& name) { return text.find(name) != text.npos; };
  // A set, so that each drawing goes in once and in a fixed order, however often and wherever the
  // text names it.
  std::set<std::string> used;
  for (const auto& [name, key] : SceneryKeys(art)) {
    // A name without a hyphen is kept whole by substr, so "tree" would also match "tree-{".
    if (names(name) || names(name.substr(0, name.find('-')) + "-{")) used.insert(key);
  }
  for (const auto& [key, origin] : art.Origins()) {
    if (key.find('/') != key.npos && names(key)) used.insert(key);
  }
  std::string drawings;
  for (const std::string& key : used) drawings += art.Load(key).Svg();
  return drawings;
}

void AddObjects(const Chapter& chapter, bool shared, Project& project, Gallery& gallery, std::vector<Job>& jobs) {
  for (const Findable& findable : FindablesOf(chapter)) {
    // The library is asked for its shared objects and each volume for those that are not, so the
    // two calls never add the same kind.
    if (findable.isShared != shared) continue;
    const std::string& origin = findable.source->where;
    project.baker.Attempt(origin, [&] {
      AddObjectRows(findable, project.tables, project.strings);
      const Drawing picture = ObjectPicture(chapter, gallery, findable.Name());
      jobs.push_back(PictureJob(keys::HuntObject(findable.id), picture, origin));
      // Low ids get the same picture a second time, under the key of the catching game.
      if (findable.id <= kLastCatchObject) jobs.push_back(PictureJob(keys::CatchObject(findable.id), picture, origin));
    });
  }
}

}  // namespace

void BakeMaps(Project& project) {
  const Shelf shelf(project.root, project.baker);
  if (shelf.volumes.empty()) return;
  Gallery gallery(project.art);
  std::vector<Job> pictures;
  std::string common;
  project.baker.Attempt(shelf.library.origin, [&] {
    const Chapter& library = shelf.library.chapter;
    AddObjects(library, true, project, gallery, pictures);
    pictures.push_back(
        PictureJob(keys::kBonusObject, ObjectPicture(library, gallery, "bonus-object"), shelf.library.origin));
    // Every chapter's job text starts with this, so a change to the map tools' folder, the library
    // or a drawing it names alters all of them. It must be filled before the loop below copies it.
    common = HashOfFolder(project.root / "tools/bake/maps") + shelf.library.text +
             DrawingsNamedIn(shelf.library.text, project.art);
  });

  std::vector<Job> chapters;
  for (const auto& entry : shelf.volumes) {
    const Volume& volume = entry.second;
    project.baker.Attempt(volume.origin, [&] {
      const Volume& scenery = shelf.SceneryOf(volume);
      AddObjects(volume.chapter, false, project, gallery, pictures);
      AddStoryRows(volume.chapter, PlanStory(volume.chapter, scenery.chapter), project.tables, project.strings);
      const std::string text = volume.text + scenery.text;
      // Runs no sooner than the Run below and refers to volumes by reference, so `shelf` has to
      // live until then.
      chapters.push_back({volume.origin, common + text + DrawingsNamedIn(text, project.art), [&](Products& products) {
                            World world(volume.chapter, scenery.chapter, project.art);
                            Publish(world, products);
                          }});
    });
  }

  std::set<std::string> sceneryKeys;
  for (const Products& products : project.baker.Run(chapters)) {
    for (const Line& line : ContentLines(products.Note(kSceneryNote))) {
      // The key is the text up to the first space. Scenery used by several chapters gets one job,
      // from the first line that names it.
      if (!sceneryKeys.insert(line.text.substr(0, line.text.find(' '))).second) continue;
      pictures.push_back(SceneryJob(line.text, project.art, shelf.library.origin));
    }
  }
  project.baker.Run(pictures);
}

}  // namespace zorvane::bake
