// The device's online services, reached through Device::Current().Services(). They outlive every worker task, so a
// task may hold a reference to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/services/backend.h"
#include "platform/services/sign_in_service.h"

namespace zorvane {

class Device;

class OnlineServices {
 public:
  explicit OnlineServices(Device& device);
  ~OnlineServices();

  // Whether the host runs inside this process, where it always answers promptly.
  bool IsBuiltIn() const;

  Backend& GetBackend();
  SignInService& GetSignIn();

  // These block and belong on a worker task.
  HttpResponse FetchVersionFile();
  HttpResponse FetchServerTime();
  HttpResponse FetchPackManifest();
  HttpResponse FetchPack(const std::string& name, int64_t size, std::function<bool(int64_t received)> onProgress);

  // On a scripted device, the analytics events logged since the last call.
  std::vector<std::string> TakeEventNames();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace zorvane
