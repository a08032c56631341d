// A small HTTP server that stands in for the hosted services: the version file, the time, content packs, accounts,
// cloud documents, analytics and push messages. It serves from construction to destruction, on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/system_clock.h"

namespace zorvane {

struct ServiceHostOptions {
  std::string databasePath;
  std::string packsFolder;  // manifest.json, the packs and, to demand a newer game, VersionInfo.json.
  std::string timeToken;
  std::string address = "127.0.0.1";
  int port = 0;        // 0 takes a free one.
  size_t threads = 6;  // Each open connection holds one.
  std::function<DateTime()> clock = SystemUtcNow;
};

class ServiceHost {
 public:
  // Throws std::runtime_error when the database or the port cannot be opened.
  explicit ServiceHost(ServiceHostOptions options);
  ~ServiceHost();

  const std::string& Url() const;

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace zorvane
