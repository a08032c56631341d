// The game's link to the hosted backend: its start-up, the device's user, and analytics.
#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "startup/analytics_event.h"

namespace zorvane {

inline constexpr const char* kAdPlatform = "House";

class BackendManager : public Singleton<BackendManager> {
 public:
  // True once the backend has reported that this device can use it.
  bool isInit = false;

  void Init();
  // Keeps the signed-in user, or signs in anonymously. Nothing waits for it.
  void OnLogin();

  // Neither waits for anything nor reports a failure.
  void LogAnalyticsEvent(EAnalyticsLogEvent event);
  void LogAnalyticsEvent(std::string_view name);
  void LogAnalyticsEventAdPaid(double ecpm, const std::string& adUnitName, const std::string& adFormat);
};

}  // namespace zorvane
