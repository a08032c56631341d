/*
 * Checks that a request ends when its host stays silent, that incomplete or oversized answers
 * fail, and how text is escaped for a URL. The hosts are CannedHost ports on this machine, so no
 * outside network is needed.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "platform/canned_host.h"

namespace zorvane {
namespace {

using testing::HasSubstr;

TEST(Http, GivesUpOnASilentHost) {
  const CannedHost silent(std::nullopt);
  EXPECT_THAT(SendHttp({.url = silent.url, .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
  EXPECT_THAT(SendHttp({.url = silent.url, .onProgress = [](int64_t) { return false; }}).error, HasSubstr("cancelled"));
  // The callback itself asks to go on, so the cancelling can only come from
  // CancelOpenHttpRequests.
  const auto quit = [](int64_t) {
    CancelOpenHttpRequests();
    return true;
  };
  EXPECT_THAT(SendHttp({.url = silent.url, .onProgress = quit}).error, HasSubstr("cancelled"));
}

TEST(Http, TakesOnlyWholeAnswersOfBoundedSize) {
  const CannedHost whole("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
  // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4.
  EXPECT_EQ(SendHttp({.url = whole.url, .maxResponseBytes = 5}).body, "hello");
  EXPECT_FALSE(SendHttp({.url = whole.url, .maxResponseBytes = 4}).Ok());
  // The line break in the value would start a second header.
  EXPECT_FALSE(SendHttp({.url = whole.url, .headers = {{"A", "b\r\nC: d"}}}).Ok());
  // Nine bytes are promised and five sent. The host is a temporary that lives until the whole
  // statement is done.
  EXPECT_FALSE(SendHttp({.url = CannedHost("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello").url}).Ok());
  EXPECT_FALSE(SendHttp({.url = "file:///etc/passwd"}).Ok());
}

// The Korean letter is three bytes in UTF-8, and each is escaped by itself.
TEST(Http, EscapesAllButPlainCharacters) { EXPECT_EQ(EscapeUrl("a b&c\n한~"), "a%20b%26c%0A%ED%95%9C~"); }

}  // namespace
}  // namespace zorvane
