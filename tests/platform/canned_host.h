// A loopback port that answers every request with the same bytes, or never answers at all.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/format.h"

namespace zorvane {

// The constructor binds, listens and fills in url before it returns, so a test can send at once.
// Clients are served one after another on a single thread. Without an answer nobody accepts: the
// system still completes the connection, and the client waits in vain.
class CannedHost {
 public:
  explicit CannedHost(std::optional<std::string> answer) {
    // The port stays 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, SOMAXCONN);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = Format("http://127.0.0.1:{0}", ntohs(address.sin_port));
    if (answer) server = std::jthread([this, bytes = *answer] { Serve(bytes); });
  }

  ~CannedHost() {
    // Shutting the listener down ends the blocked accept; assigning an empty thread then joins the
    // old one, and only after that may the descriptor be closed.
    shutdown(listener, SHUT_RDWR);
    server = {};
    close(listener);
  }

  std::string url;

 private:
  void Serve(const std::string& bytes) const {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      recv(client, request, sizeof request, 0);
      send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      // Ends the answer but keeps reading until the client closes, since closing with unread bytes
      // could reset the connection and lose the answer.
      shutdown(client, SHUT_WR);
      while (recv(client, request, sizeof request, 0) > 0) continue;
    }
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread server;
};

}  // namespace zorvane
