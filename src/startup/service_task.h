// How a worker task that calls the online services is to be run.
#pragma once

#include "engine/core/component.h"
#include "platform/device.h"
#include "platform/services/online_services.h"

namespace zorvane {

inline TaskKind ServiceTaskKind() {
  return Device::Current().Services().IsBuiltIn() ? TaskKind::Local : TaskKind::Remote;
}

}  // namespace zorvane
