#include "startup/boot/patch_info.h"

#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log_console.h"

namespace zorvane {

void PatchInfo::Start() {
  const Settings& settings = Device::Current().GetSettings();
  const bool isReal = settings.buildKind == BuildKind::Real;
  ingameDebugConsole->SetActive(!isReal);
  txVersion->SetText(isReal ? Format("Client Version {0}", settings.appVersion) : "Test Version");
  // Errors still get through in a real build: they are all that a player can send to support.
  SetLogOutputLevel(isReal ? LogLevel::Error : LogLevel::Debug);
  User().patchType = isReal ? EPatchType::Real : EPatchType::Internal;
  LogInfo("PatchInfo type : {0}", isReal ? "Real" : "Internal");
}

void PatchInfo::Update() {
  if (ingameDebugConsole->IsActiveSelf()) txConsole->SetText(RecentLog());
}

}  // namespace zorvane
