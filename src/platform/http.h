// One HTTP request and its answer. The call blocks, so the game makes it on a worker task. Certificates are always
// checked and redirects are never followed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 8;
  size_t maxResponseBytes = 16 << 20;
  // Called several times a second with the bytes received so far. Answering false gives the request up.
  std::function<bool(int64_t received)> onProgress;
};

struct HttpResponse {
  bool Ok() const { return error.empty(); }

  int status = 0;  // 0 when no whole answer came.
  std::string body;
  std::string error;  // One line; empty exactly when the status is 2xx.
};

HttpResponse SendHttp(const HttpRequest& request);

// Makes every request that is open at this moment fail at once, so that quitting never waits for a silent host.
void CancelOpenHttpRequests();

bool IsWebUrl(std::string_view url);
// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace zorvane
