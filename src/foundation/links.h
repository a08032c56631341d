// The few calls that the foundation makes into later folders. app/ connects them when the game starts; one that is not
// connected does nothing.
#pragma once

#include <functional>
#include <string>

#include "foundation/enums.h"
#include "foundation/singleton.h"

namespace zorvane {

class Links : public Singleton<Links> {
 public:
  // The boot creates the badge service, once the saves are in.
  Action startBadges = [] {};
  // The badge service works out one red dot anew.
  std::function<void(ENotifyType badge)> reflashBadge = [](ENotifyType) {};

  // Analytics sends an event.
  std::function<void(const std::string& name)> logAnalyticsEvent = [](const std::string&) {};

  // Analytics reports a save that failed.
  std::function<void(const std::string& error, const std::string& block, const std::string& step)> saveErrorLog =
      [](const std::string&, const std::string&, const std::string&) {};
};

}  // namespace zorvane
