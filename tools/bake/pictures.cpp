#include "bake/project.h"

namespace zorvane::bake {
namespace {

// A file or folder whose name begins with an underscore exists only to be placed in other drawings.
bool IsOnlyPlaced(const std::string& key) { return key.starts_with('_') || key.find("/_") != key.npos; }

}  // namespace

void BakePictures(Project& project) {
  std::map<std::string, std::string> origins = project.art.Origins();
  origins.merge(KeysInSources(project, kIconPrefix));
  std::vector<Job> jobs;
  for (const auto& [key, origin] : origins) {
    if (IsOnlyPlaced(key)) continue;
    project.baker.Attempt(origin, [&] { jobs.push_back(PictureJob(key, project.art.Load(key), origin)); });
  }
  project.baker.Run(jobs);
}

}  // namespace zorvane::bake
