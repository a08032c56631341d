// What a full map costs the physics, what the mixer costs the sound card's thread, and what the built-in host costs the
// start.
#include "bench.h"
#include "engine/audio/mixer.h"
#include "engine/content/content.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "platform/services/host/service_host.h"

namespace zorvane {
namespace {

// The thousand colliders hang two nodes below the scene, and the query then has to pick out the
// few at one point.
void MeasurePointQuery(bench::Table& table) {
  const World world;
  Node& objects = world.Scene().AddChild().AddChild();
  for (int i = 0; i < 1000; ++i) {
    Node& object = objects.AddChild();
    // Both divisions are of ints: the objects fill 40 columns and 25 rows, and object 999 stands
    // at (39, 24).
    object.position = {i % 40, i / 40};
    object.AddComponent<CapsuleCollider>(Vec2{1, 2});
  }
  // The point is where object 500 stands (500 % 40 = 20, 500 / 40 = 12), near the middle of the
  // grid.
  table.Add("point query over 1,000 colliders", bench::Milliseconds([] { physics::CollidersAt({20, 12}); }), 0.2, "ms");
}

void MeasureMixer(bench::Table& table) {
  content::Mount(ContentFolder());
  const std::shared_ptr<AudioClip> clip = AudioClip::Load("Audio/BGM/BGM_Lobby");
  Mixer mixer;
  std::vector<std::shared_ptr<Voice>> voices;
  // All voices share one clip. Were it not to load, they would be added but not playing.
  while (voices.size() < 19) {
    *voices.emplace_back(mixer.AddVoice()) = {.clip = clip, .loop = true, .playing = clip != nullptr};
  }
  std::vector<float> second(Mixer::kSampleRate * Mixer::kChannels);
  table.Add("mix one second of 19 voices", bench::Milliseconds([&] { mixer.Mix(second); }, 11), 20, "ms");
}

void MeasureHost(bench::Table& table) {
  const auto startAndStop = [] {
    // A folder for each call, so that every start makes its database anew. The host is declared
    // after it and so stops before the folder goes.
    const TemporaryFolder folder;
    const ServiceHost host({.databasePath = folder.PathOf("services.db")});
  };
  table.Add("start and stop a new service host", bench::Milliseconds(startAndStop, 11), 10, "ms");
}

const bench::Area physicsArea("physics", MeasurePointQuery);
const bench::Area audioArea("audio", MeasureMixer);
const bench::Area servicesArea("services", MeasureHost);

}  // namespace
}  // namespace zorvane
