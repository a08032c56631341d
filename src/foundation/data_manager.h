// The rules that everything shares: paying a reward, the energy that finds cost, the names of items, and what a chapter
// id says about its chapter.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/singleton.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct FO_ConstValue;

class DataManager : public Singleton<DataManager> {
 public:
  // Every visible counter of that item class redraws. Fired after each grant; whoever spends a currency fires it too.
  Subject<EItemClass> OnReflashRewardCount;
  Subject<> OnExpReflash;

  // Pays one reward at once. The caller saves the blocks that it changed, most simply with SaveAll(). For a reward that
  // is shown before it is paid, see "foundation/reward_grants.h".
  void SaveRewardItem(const FO_RewardData& reward);

  // How many of a currency, a tool or an event item the player has; 0 for the classes that are not counted.
  static int GetItemCount(EItemClass itemClass, int type2 = -1);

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
