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
  // The badge service works out one red dot anew.
  std::function<void(ENotifyType badge)> reflashBadge = [](ENotifyType) {};

  // The quest service issues the quests that a chapter's new episode unlocks.
  std::function<void(int chapter)> questReflashEpisode = [](int) {};
  // The quest service announces that the map and the repeat quests have changed.
  Action questReflashMap = [] {};

  // Analytics reports a save that failed.
  std::function<void(const std::string& error, const std::string& block, const std::string& step)> saveErrorLog =
      [](const std::string&, const std::string&, const std::string&) {};
};

}  // namespace zorvane
