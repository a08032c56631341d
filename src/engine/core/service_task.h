// The kind of worker task on which to call the online services:
//
//   RunOnWorker([&backend] { return backend.SignInAnonymously(); }, onSignedIn, ServiceTaskKind());
#pragma once

#include "engine/core/component.h"
#include "platform/device.h"
#include "platform/services/online_services.h"

namespace zorvane {

inline TaskKind ServiceTaskKind() {
  return Device::Current().Services().IsBuiltIn() ? TaskKind::Local : TaskKind::Remote;
}

}  // namespace zorvane
