// What sets the six arcade games apart within their shared frame and hall: one column of facts for each game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "foundation/popup/popup_box_type.h"
#include "foundation/popup/popup_param.h"
#include "foundation/scenes.h"
#include "foundation/tables/arcade_tables.h"
#include "foundation/user_manager.h"
#include "startup/analytics_event.h"

namespace zorvane {

// What a game counts beside its score.
enum class ArcadeCount { Metres, Wins, Rounds, Combo, Time };

struct ArcadeColumn {
  EGamePackType pack;
  ESceneType scene;
  ESaveData block;  // holds its best result
  PreferenceFlag UserManager::*firstGuideSeen;
  PopupBoxType guidePopup;
  PopupBoxType resultPopup;
  PopupCanvasType resultLayer = PopupCanvasType::Popup_Bottom;

  ArcadeCount count;
  int Exp_Game_ConstValue::*expDivisor = nullptr;  // none: the game works out its experience itself
  bool hasBanner = true;
  bool hasCouponEffect = true;

  EAnalyticsLogEvent startEvent;
  std::optional<EAnalyticsLogEvent> resultEvent;
  EAnalyticsLogEvent retryEvent;
  EAnalyticsLogEvent scoreEvent;
  std::vector<int> scoreBands;  // from the highest down

  Color color;
  const char* host;  // the character who presents it, and the same when pleased
  const char* happyHost;
  const char* startSound;
};

const std::vector<ArcadeColumn>& ArcadeColumns();
// The pack must not be None.
const ArcadeColumn& ColumnOf(EGamePackType pack);

// The pack's table row; null, and logged, when it has none.
const GamePackData* FindPackRow(EGamePackType pack);
// The player's record of the pack, or null. Do not keep it.
PGamePackData* FindPackRecord(EGamePackType pack);
PGamePackRankData& BestRecordOf(EGamePackType pack);

// Takes the coins for one play and saves; with too few it shows a notice and gives false.
bool PayEntryFee(const GamePackData& pack);

}  // namespace zorvane
