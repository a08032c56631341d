#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <memory>

#include "platform/format.h"

namespace zorvane {
namespace {

constexpr int kPollMilliseconds = 25;

std::atomic<int> cancelCount = 0;

// One transfer. It is driven in short polls rather than one blocking call so that it notices a cancellation soon.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : request(request) {
    Configure();
    curl_multi_add_handle(multi, easy);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  HttpResponse Run() {
    const int cancelsAtStart = cancelCount;
    for (int running = 1; running > 0;) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) return {.error = "The request could not be made"};
      const bool wanted = !request.onProgress || request.onProgress(std::ssize(body));
      if (!wanted || cancelCount != cancelsAtStart) return {.error = "The request was cancelled"};
      if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return Outcome();
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (count > transfer.request.maxResponseBytes - transfer.body.size()) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void Configure() {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("http://localhost:")) {
      curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  HttpResponse Outcome() {
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &remaining);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status),
            .body = std::move(body),
            .error = status / 100 == 2 ? "" : Format("HTTP status {0}", status)};
  }

  const HttpRequest& request;
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  std::string body;
};

}  // namespace

HttpResponse SendHttp(const HttpRequest& request) {
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStarted != CURLE_OK) return {.error = curl_easy_strerror(kStarted)};
  for (const auto& [name, value] : request.headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) return {.error = "A header holds a line break"};
  }
  return Transfer(request).Run();
}

void CancelOpenHttpRequests() { ++cancelCount; }

bool IsWebUrl(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : text) {
    if (c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')) {
      escaped += static_cast<char>(c);
    } else {
      escaped += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
  }
  return escaped;
}

}  // namespace zorvane
