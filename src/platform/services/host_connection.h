// The game's line to a service host: the one named in the settings, or else one of its own, which is started inside the
// process at the first need. Any thread may call, and requests block.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/services/service_result.h"

namespace zorvane {

class Device;
class ServiceHost;

class HostConnection {
 public:
  explicit HostConnection(Device& device);
  ~HostConnection();

  bool IsBuiltIn() const;
  const std::string& TimeToken() const { return timeToken; }

  // `request.url` is a path on the host, and `token` the bearer token, if any. Fails at once on an offline device.
  HttpResponse Send(HttpRequest request, const std::string& token = "");
  // Sends JSON and reads the answer as a JSON object.
  ServiceResult<Json> Call(std::string method, std::string path, const Json& body, const std::string& token = "");

 private:
  std::string BaseUrl();

  Device& device;
  const std::string timeToken;
  std::mutex mutex;
  std::unique_ptr<ServiceHost> builtInHost;
};

ServiceError ErrorOf(const HttpResponse& failed);
ServiceError BadAnswer();

}  // namespace zorvane
