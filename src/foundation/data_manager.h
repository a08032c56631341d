// The rules that everything shares: paying a reward, the energy that finds cost, the names of items, and what a chapter
// id says about its chapter.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/singleton.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct FO_ConstValue;

class DataManager : public Singleton<DataManager> {
 public:
  // Every visible counter of that item class redraws. Fired after each grant; whoever spends a currency fires it too.
  Subject<EItemClass> OnReflashRewardCount;
  Subject<> OnExpReflash;

  // Pays one reward at once, and saves the blocks that it changed; the caller saves those of its claim in the same
  // step, so that they reach the disk together. With `seen`, what the grant shows (counters redrawn, badges, the
  // episode popup, the map's news) is added there instead, for the caller to run when the reward is shown; the records
  // have changed either way. See "foundation/reward_grants.h".
  void SaveRewardItem(const FO_RewardData& reward, std::vector<Action>* seen = nullptr);

  // What the end of an episode (by its number) or of a find event pays, as the record of the popup that shows it.
  static PopupBoxFOEpisodeDoneParam EpisodePayout(int episode);
  static PopupBoxFOEpisodeDoneParam FindEventPayout();
  // Pays it, in the step that decides it: the experience and the volts with their counter, whose block is saved. The
  // caller saves UserInfo.
  PopupBoxFOEpisodeDoneParam PayOut(PopupBoxFOEpisodeDoneParam payout);

  // How many of a currency, a tool or an event item the player has; 0 for the classes that are not counted.
  static int GetItemCount(EItemClass itemClass, int type2 = -1);
  // The same, less what has been paid but is still to be shown as paid: what counters on the screen show.
  static int GetShownCount(EItemClass itemClass, int type2 = -1);

  // Both save the block UserInfo when they change it. The charge runs by itself, every second, once the saves are in.
  void CheckAndChargeEnergy();
  void ConsumeEnergy(int amount);

  std::string GetItemName(EItemClass itemClass, int type2);
  std::string GetItemDesc(EItemClass itemClass, int type2);

  // Every scene change from the boot on comes through here; "foundation/scenes.h" has the short road.
  static void LoadSceneSingle(std::string key);

  static EFindObjectChapterType GetChapterType(int chapter);
  // The arcade game in which a chapter's complete album gives a bonus.
  static EGamePackType GetPuzzleAlbumPackType(int chapter);

 private:
  void Start() override;
  Routine ChargeEnergyOnceLoaded();

  // Both keep to the rows of the first table load.
  const FO_ConstValue& Constants();
  const ItemName* FindItemName(EItemClass itemClass, int type2);

  const FO_ConstValue* foConstValue = nullptr;
  const std::vector<ItemName>* itemNameJsons = nullptr;
};

}  // namespace zorvane
