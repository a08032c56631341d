#include <set>

#include "bake/project.h"

namespace zorvane::bake {
namespace {

// Scenes and templates have keys in these folders too, and they are code, not files.
constexpr std::string_view kFoldersSharedWithTemplates[] = {"Assets/", "FindPicture/", "PopupBox/"};

// Code may complete a key with a number, so the start of a baked key will do.
bool StartsAnOutput(const Baker& baker, const std::string& start) {
  const auto next = baker.Outputs().lower_bound(start);
  return next != baker.Outputs().end() && next->first.starts_with(start);
}

}  // namespace

void CheckKeysInSources(Project& project) {
  for (const char* folder : {"SFX/", "BGM/"}) {
    for (const auto& [name, origin] : KeysInSources(project, folder)) {
      if (!StartsAnOutput(project.baker, "Audio/" + name)) project.baker.Report(origin, "there is no sound " + name);
    }
  }
  if (!project.strict) return;

  std::set<std::string> folders;
  for (const auto& [key, origin] : project.art.Origins()) {
    if (const size_t slash = key.find('/'); slash != key.npos) folders.insert(key.substr(0, slash + 1));
  }
  for (std::string_view shared : kFoldersSharedWithTemplates) folders.erase(std::string(shared));
  for (const std::string& folder : folders) {
    for (const auto& [key, origin] : KeysInSources(project, folder)) {
      const bool exists = project.art.Has(key) || StartsAnOutput(project.baker, key);
      if (!exists && origin.starts_with("src/")) project.baker.Report(origin, "there is no picture " + key);
    }
  }
}

}  // namespace zorvane::bake
