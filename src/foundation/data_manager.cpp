#include "foundation/data_manager.h"

#include <algorithm>

#include "foundation/json_manager.h"
#include "foundation/links.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kNoType = -1;

int* CounterOf(EItemClass itemClass, int type2) {
  UserManager& user = User();
  switch (itemClass) {
    case EItemClass::MiniGameCoin:
      return &user.userInfo.miniGameCoin;
    case EItemClass::MiniGameOpen:
      return &user.userInfo.miniGameOpen;
    case EItemClass::WembelKey:
      return &user.userInfo.wembelKey;
    case EItemClass::FOEnergy:
      return &user.userInfo.foEnergy;
    case EItemClass::FOItem:
      return user.findObjectInfo.ToolCount(type2);
    case EItemClass::GameCash:
      return &user.userInfo.diaCount;
    case EItemClass::TimeResetItem:
      return &user.userInfo.timeResetItem;
    case EItemClass::GameCoupon:
      return &user.userInfo.gameCoupon;
    case EItemClass::EventItem1:
      return &user.eventData.runEventItem;
    case EItemClass::EventItem2:
      return &user.eventData.zimzamEventItem;
    default:
      return nullptr;
  }
}

void GrantLook(int id, std::vector<int>& owned, std::vector<int>& unseen, ENotifyType badge) {
  if (!AddUnique(owned, id)) return;
  unseen.push_back(id);
  Links::Instance().reflashBadge(badge);
}

bool GrantQuest(int questId) {
  if (HeldQuest(questId)) {
    LogError("Error! 이미 획득한 퀘스트를 획득하려고 시도함!");
    return false;
  }
  const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, questId);
  if (!quest) {
    LogError("Error! FO_QuestData Json가 없습니다.! QuestID: {0}", questId);
    return false;
  }
  HoldQuest(*quest, quest->ChapterID);
  return true;
}

void GrantEpisode(int chapter) {
  if (PFindChapterData* data = ChapterRecord(chapter)) {
    ++data->iEpisode;
  } else {
    User().findObjectInfo.currentChapterData.push_back({.iChapter = chapter});
  }
  const Action issueQuests = [chapter] { FOManager::Instance().FOQuestReflashEpisode(chapter); };
  ShowPopup(PopupBoxType::PopupBoxFOEpisodeDone, PopupBoxFOEpisodeDoneParam{.actClose = issueQuests});
  User().OnFOEpisodeReflash.Fire();
}

void GrantMapRegion(int regionId) {
  AddUnique(User().findObjectInfo.mapOpenIDs, regionId);
  const FO_MapOpen* region = FindRow(&FO_MapOpen::MapOpenID, regionId);
  if (!region) return;
  for (const int questId : region->listQuestIds()) {
    const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, questId);
    if (questId >= 1 && quest) HoldQuest(*quest, region->ChapterID);
  }
  Save(ESaveData::UserInfo);
  Save(ESaveData::FindObjectInfo);
  User().OnMapHiddenViewReflash.Fire();
  FOManager::Instance().OnReflashMap.Fire();
  FOManager::Instance().OnFORepeatQuestReflash.Fire();
}

}  // namespace

void DataManager::SaveRewardItem(const FO_RewardData& reward) {
  UserManager& user = User();
  PUserInfo& info = user.userInfo;
  // Copied, because a listener may destroy whatever holds the reward.
  const EItemClass itemClass = reward.RewardType1;
  const int target = reward.RewardType2;
  const int amount = reward.RewardValue;

  if (int* counter = CounterOf(itemClass, target)) *counter += amount;
  switch (itemClass) {
    case EItemClass::MiniGameOpen:
      user.SetCollectionValue(ECollectionType::BoltGet, kNoType, kNoType, amount);
      Save(ESaveData::CollectionType);
      break;
    case EItemClass::FOCollectionItem:
      user.findObjectInfo.foCollectionItemGets.push_back(target);
      break;
    case EItemClass::Profile:
      GrantLook(target, info.profilesIDs, info.profileRedDots, ENotifyType::Profile);
      break;
    case EItemClass::Frame:
      GrantLook(target, info.frameIDs, info.frameRedDots, ENotifyType::Frame);
      break;
    case EItemClass::GetFOQuest:
      if (!GrantQuest(target)) return;
      break;
    case EItemClass::EpisodeAdd:
      GrantEpisode(target);
      break;
    case EItemClass::MapOpen:
      GrantMapRegion(target);
      break;
    case EItemClass::AdsRemove:
      info.dtAdsRemove(std::max(info.dtAdsRemove(), user.nowTime()).AddDays(amount));
      break;
    case EItemClass::SeasonPass:
      if (amount > 0) user.passData.isPaid = true;
      break;
    case EItemClass::CatchThePass:
      if (amount > 0) user.boltPassData.isPaid = true;
      break;
    case EItemClass::EventItem3:
      user.OnStampAlbumAlramReflash.Fire();
      break;
    default:
      break;
  }
  OnReflashRewardCount.Fire(itemClass);
}

int DataManager::GetItemCount(EItemClass itemClass, int type2) {
  const int* counter = CounterOf(itemClass, type2);
  return counter ? *counter : 0;
}

void DataManager::Start() { StartRoutine(ChargeEnergyOnceLoaded()); }

Routine DataManager::ChargeEnergyOnceLoaded() {
  while (!JsonManager::Instance().isLoadDone) co_await NextFrame();
  foConstValue = &FirstRow<FO_ConstValue>();
  itemNameJsons = &Rows<ItemName>();
  while (!SaveManager::Instance().isFirstLoadDone) co_await NextFrame();
  CheckAndChargeEnergy();
  EveryReal(1, [this] { CheckAndChargeEnergy(); });
}

const FO_ConstValue& DataManager::Constants() { return foConstValue ? *foConstValue : FirstRow<FO_ConstValue>(); }

void DataManager::CheckAndChargeEnergy() {
  const FO_ConstValue& rules = Constants();
  PUserInfo& info = User().userInfo;
  const DateTime now = User().nowTime();
  DateTime due = info.dtLastGetEnergy();
  if (info.foEnergy >= rules.EnergyMaxCount || due > now || rules.EnergeChargeCount <= 0) return;

  while (due <= now && info.foEnergy < rules.EnergyMaxCount) {
    info.foEnergy = std::min(info.foEnergy + rules.EnergeChargeCount, rules.EnergyMaxCount);
    due = due.AddMinutes(rules.EnergyChargeMin);
  }
  info.dtLastGetEnergy(info.foEnergy == rules.EnergyMaxCount ? now : due);
  Save(ESaveData::UserInfo);
}

void DataManager::ConsumeEnergy(int amount) {
  const FO_ConstValue& rules = Constants();
  PUserInfo& info = User().userInfo;
  if (info.foEnergy <= 0) return;
  info.foEnergy -= amount;
  if (info.foEnergy == rules.EnergyMaxCount - 1)
    info.dtLastGetEnergy(User().nowTime().AddMinutes(rules.EnergyChargeMin));
  Save(ESaveData::UserInfo);
}

const ItemName* DataManager::FindItemName(EItemClass itemClass, int type2) {
  const bool hasOneName = itemClass == EItemClass::WembelKey || itemClass == EItemClass::FOCollectionItem ||
                          itemClass == EItemClass::CWRecipeItem;
  for (const ItemName& row : itemNameJsons ? *itemNameJsons : Rows<ItemName>()) {
    if (row.ItemClassID == itemClass && row.Type2 == (hasOneName ? kNoType : type2)) return &row;
  }
  return nullptr;
}

std::string DataManager::GetItemName(EItemClass itemClass, int type2) {
  const ItemName* row = FindItemName(itemClass, type2);
  return row ? Localize(StringId{row->NameID}) : "ItemName Error";
}

std::string DataManager::GetItemDesc(EItemClass itemClass, int type2) {
  const ItemName* row = FindItemName(itemClass, type2);
  return row ? Localize(StringId{row->DescID}) : "ItemDesc Error";
}

EFindObjectChapterType DataManager::GetChapterType(int chapter) {
  using enum EFindObjectChapterType;
  for (const EFindObjectChapterType type : {NewYear, Event, Preview, Collection, Repeat}) {
    if (chapter >= ToInt(type)) return type;
  }
  return Normal;
}

EGamePackType DataManager::GetPuzzleAlbumPackType(int chapter) {
  using enum EGamePackType;
  constexpr EGamePackType kPacks[] = {WembelRun, TreeFrogRSP, Ziz007,   Wemtris, Waitlist,
                                      Ziz007,    WembelRun,   VudIvere, VudIvere};
  return chapter >= 1 && chapter <= std::ssize(kPacks) ? kPacks[chapter - 1] : None;
}

}  // namespace zorvane
