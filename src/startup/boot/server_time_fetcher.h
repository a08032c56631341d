// Asks the time service once how far the device's clock is off, and corrects the game clock by that. Nothing waits for
// the answer; one that comes after the boot scene has gone is dropped.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "platform/date_time.h"

namespace zorvane {

struct HttpResponse;

class ServerTimeFetcher : public Component {
 public:
  void GetServerTime();

 private:
  void OnServerTime(const HttpResponse& response);
};

// The universal time in a reply's `serverTime`, which must read "yyyy-MM-ddTHH:mm:ss" with or without a zone.
std::optional<DateTime> ParseServerTime(std::string_view reply);

}  // namespace zorvane
