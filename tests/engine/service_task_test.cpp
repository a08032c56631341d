/*
 * Runs a fetch on a worker against a host that gives no answer, destroys the world while the
 * request is open, and expects the response to say it was cancelled.
 */
#include "engine/core/service_task.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "platform/canned_host.h"
#include "platform/files.h"

namespace zorvane {
namespace {

TEST(ServiceTask, QuittingCancelsARequestToASilentHost) {
  const CannedHost silent(std::nullopt);
  const TemporaryFolder folder;
  Device device({.dataFolder = folder.Path(), .servicesUrl = silent.url});
  // Outlives the world, because the worker writes to it by reference.
  HttpResponse response;
  {
    const World world;
    Component& asker = world.Scene().AddChild().AddComponent<Component>();
    asker.RunOnWorker([&] { response = device.Services().FetchVersionFile(); }, [] {}, ServiceTaskKind());
  }
  EXPECT_THAT(response.error, testing::HasSubstr("cancelled"));
}

}  // namespace
}  // namespace zorvane
