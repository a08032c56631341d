// The records of the popups that introduce and pay the hunt's quests and episodes. Unless it says otherwise, `actClose`
// may be empty and runs when the popup closes.
#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "foundation/popup/popup_param.h"
#include "foundation/records/hunt_records.h"
#include "foundation/records/shop_records.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/hunt_tables.h"

namespace zorvane {

struct PopupBoxEpisodeOpenParam : PopupBoxBaseParam {
  FO_QuestData questDataJson;  // the quest that opens the episode
  Action actClose;
};

// Also for the end of a find event. Its opener has paid the volts and the experience already.
struct PopupBoxFOEpisodeDoneParam : PopupBoxBaseParam {
  bool isCatchWembel = false;
  int episode = 0;  // the one cleared; 0 for a find event
  int volts = 0;
  int exp = 0;
  Action actClose;  // runs only when the player goes on to the next episode
};

// Takes the price without a check: open it only when the player can pay.
struct PopupBoxEpisodeBuyCheckParam : PopupBoxBaseParam {
  int iChapter = 1;
  Action actBuyDone;
};

struct PopupBoxMapOpenParam : PopupBoxBaseParam {
  int iTargetChapter = -1;  // a bought chapter; -1 for the one after the current
  Action actClose;
};

// Shows a reward, which its opener grants.
struct PopupBoxFOGetItemParam : PopupBoxBaseParam {
  FO_RewardData rewardDataJson;
  int iAddExp = 0;
  bool isGrantedOnClose = false;  // else the player's amount holds the reward already
  bool isPreviewMode = false;     // offers the reward once more for an ad
  Action actClose;
};

// Set one of the two.
struct PopupBoxFOResetQuestTimeParam : PopupBoxBaseParam {
  std::optional<PFindRepeatQuest> findRepeatQuest;
  std::optional<PLuloShopData> luloShopData;
};

struct PopupBoxFindObjectListParam : PopupBoxBaseParam {
  int questID = 0;
  Action actClose;
};

struct PopupBoxFindCollectionParam : PopupBoxBaseParam {
  std::optional<FO_QuestData> questDataJson;  // the quest for an album piece
  int recipeID = -1;                          // or else a recipe item
  Action actClose;
};

struct PopupBoxGuideFindPictureParam : PopupBoxBaseParam {
  bool isItemGuide = true;
  bool isPuzzleGuide = false;
  Action actClose;
};

struct PopupBoxPuzzleAlbumOpenParam : PopupBoxBaseParam {
  int iChapter = 1;
  Action actClose;
};

struct PopupBoxEventFindWembelOpenParam : PopupBoxBaseParam {
  Action actClose;
};

struct PopupBoxEventFindWembelObjectListParam : PopupBoxBaseParam {
  Action actClose;
};

}  // namespace zorvane
