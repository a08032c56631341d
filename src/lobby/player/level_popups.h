// The player's level. Experience is earned elsewhere and only becomes a level in the level-up popup, which pays that
// level's rewards. The level popup shows how far the next one is.
#pragma once

#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"

namespace zorvane {

struct LevelData;

// Null at the last level, which is never left.
const LevelData* CurrentLevelRow();
// Whether the player has the experience to leave the current level.
bool IsLevelUpDue();

class PopupBoxPlayerLevel : public Popup<> {
 public:
  void Start() override;
  void OnClickGet();
  void OnClickProfile();

  Ref<Text> txLevel;
  Ref<Text> txProgressLevel;
  Ref<Gauge> imgGauge;
  Ref<Text> txNextLevel;
  Ref<Node> btGet;
  Ref<Node> LevelUpRewardGroup;
  Ref<Node> transRewardtGridGroup;
};

// Raises the level by one as it opens, or closes at once when none is due.
class PopupBoxLevelUp : public Popup<> {
 public:
  void Start() override;
  // Opens the popup again while experience remains.
  void OnClickClose();

  Ref<Text> txLevel;
  Ref<Node> transRewardtGridGroup;
};

void RegisterLevelPopups();

}  // namespace zorvane
