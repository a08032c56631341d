// The save records of the picture hunt and of catch mode.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/stored_date.h"
#include "platform/record/record.h"

namespace zorvane {

struct PFindChapterData {
  int iChapter = 1;
  int iEpisode = 1;                     // the one being played
  bool isNextChapterOpenPopup = false;  // the chapter's closing popup has been shown
  RECORD_FIELDS(PFindChapterData, iChapter, iEpisode, isNextChapterOpenPopup);
};

// A find.
struct PFindObject {
  int uid = 0;  // the placement on the map
  int id = 0;   // the kind of object
  int questID = 1;
  RECORD_FIELDS(PFindObject, uid, id, questID);

  friend bool operator==(const PFindObject&, const PFindObject&) = default;
};

// A quest that the player holds.
struct PFindObjectQuestData {
  int questID = 0;
  int chapter = 1;
  bool isClear = false;                   // all its objects are found
  bool isNpcGet = false;                  // accepted
  std::string strDtGetTime = kNeverText;  // device UTC, not game time
  RECORD_FIELDS(PFindObjectQuestData, questID, chapter, isClear, isNpcGet, strDtGetTime);

  DATE_PROPERTY(dtGetTime, strDtGetTime);
};

// A slot for a character's timed quest.
struct PFindRepeatQuest {
  int chapterID = -1;
  int questID = -1;
  int npcID = -1;
  bool isGet = false;   // accepted
  int rewardUID = 0;    // a row of FO_RepeatReward
  int waitTimeMin = 0;  // despite the name, hours
  int adsCount = 0;     // ads watched to shorten the wait
  std::string strDtQuestOpenTime = kNeverText;
  RECORD_FIELDS(PFindRepeatQuest, chapterID, questID, npcID, isGet, rewardUID, waitTimeMin, adsCount,
                strDtQuestOpenTime);

  DATE_PROPERTY(dtQuestOpenTime, strDtQuestOpenTime);
};

struct PFindObjectInfo {
  std::vector<PFindChapterData> currentChapterData;
  std::vector<PFindObject> findObjects;
  std::vector<PFindObjectQuestData> getQuests;
  std::vector<PFindRepeatQuest> repeatQuests;
  std::vector<int> mapOpenIDs;
  std::vector<int> previewQuestIDs;       // try-out quests already issued as repeat quests
  int foItem1 = 1;                        // marker
  int foItem2 = 1;                        // UFO
  int foItem3 = 1;                        // magnet
  int foItem4 = 0;                        // magnifier
  std::vector<int> foCollectionItems;     // album pieces claimed
  std::vector<int> foCollectionItemGets;  // album pieces found and waiting
  std::vector<int> clearQuestIds;
  std::vector<int> clearCollectionAbility;  // chapters whose album is complete
  int adsCount = 0;                         // ads watched today to shorten try-out waits
  std::string strDtAdsTime = kNeverText;
  RECORD_FIELDS(PFindObjectInfo, currentChapterData, findObjects, getQuests, repeatQuests, mapOpenIDs, previewQuestIDs,
                foItem1, foItem2, foItem3, foItem4, foCollectionItems, foCollectionItemGets, clearQuestIds,
                clearCollectionAbility, adsCount, strDtAdsTime);

  DATE_PROPERTY(dtAdsTime, strDtAdsTime);

  // The stock of tool 1 to 4; null for any other number.
  int* ToolCount(int tool);
};

// A catch quest that the player holds.
struct PFindObjectCatchQuestData {
  int questID = 0;
  int chapter = 1;
  bool isClear = false;
  RECORD_FIELDS(PFindObjectCatchQuestData, questID, chapter, isClear);
};

struct PCatchWembelChapterData {
  int chapterID = 0;
  int boltCount = 0;   // volts injected
  int bonusClear = 0;  // the last bonus stage started, 1 to 4
  RECORD_FIELDS(PCatchWembelChapterData, chapterID, boltCount, bonusClear);
};

struct PCatchWembelEpisodeOpenPopup {
  int chapterID = 0;
  int episodeOpenPopup = 0;  // the last episode whose intro was shown
  RECORD_FIELDS(PCatchWembelEpisodeOpenPopup, chapterID, episodeOpenPopup);
};

struct PCatchWembel {
  std::vector<PFindChapterData> currentChapterData;
  std::vector<PFindObject> findObjects;
  std::vector<PFindObjectCatchQuestData> getQuests;
  std::vector<PCatchWembelChapterData> chapterBoltDatas;
  std::vector<PCatchWembelEpisodeOpenPopup> catchWembelEpisodeOpenPopup;
  std::vector<int> foRecipeItems;     // recipe items claimed into the album
  std::vector<int> foRecipeItemGets;  // recipe items found and waiting
  std::vector<int> clearQuestIds;
  bool isMagnifierGuide = false;
  bool isAnimationPopup = false;
  std::vector<int> recipeRewardDone;  // chapters
  bool isGuideCatchLobby = false;
  std::string strDtLastBoltShop = kNeverText;
  RECORD_FIELDS(PCatchWembel, currentChapterData, findObjects, getQuests, chapterBoltDatas, catchWembelEpisodeOpenPopup,
                foRecipeItems, foRecipeItemGets, clearQuestIds, isMagnifierGuide, isAnimationPopup, recipeRewardDone,
                isGuideCatchLobby, strDtLastBoltShop);

  DATE_PROPERTY(dtLastBoltShop, strDtLastBoltShop);

  void InitAfterLoad();
};

}  // namespace zorvane
