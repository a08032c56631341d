/*
 * Pays rewards, refills and spends the energy, and looks up what an item or a chapter id stands
 * for. SaveRewardItem is the centre: it adds to the counter that CounterOf finds, hands looks,
 * quests, episodes and map regions to the Grant functions, saves the block that BlockOf names, and
 * signals last. An episode comes back into it through PayOut, as a plain grant of volts. Records
 * change at once; what is to be seen goes through ShowOrKeep, to run now or to wait in the
 * caller's list. The energy charge works on the same UserInfo record, and starts once tables and
 * saves are loaded.
 */
#include "foundation/data_manager.h"

#include <algorithm>

#include "foundation/json_manager.h"
#include "foundation/links.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/reward_grants.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// Stands for "no sub-type", both in the Type2 column of the item names and in the unused keys of a
// collection counter.
constexpr int kNoType = -1;

// Gives the address of the live counter, so that one switch serves both reading (GetItemCount) and
// adding (SaveRewardItem). Null means that the class has no counter: its grant is an id, a date or
// a flag instead.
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

// The block that a grant of the class changes. A grant saves it itself, so that no caller can leave it behind.
ESaveData BlockOf(EItemClass itemClass) {
  switch (itemClass) {
    case EItemClass::FOItem:
    case EItemClass::FOCollectionItem:
    case EItemClass::GetFOQuest:
    case EItemClass::EpisodeAdd:
    case EItemClass::MapOpen:
      return ESaveData::FindObjectInfo;
    case EItemClass::EventItem1:
    case EItemClass::EventItem2:
      return ESaveData::EventData;
    case EItemClass::SeasonPass:
      return ESaveData::PassData;
    case EItemClass::CatchThePass:
      return ESaveData::BoltPassData;
    default:
      return ESaveData::UserInfo;
  }
}

// Runs what a grant shows now, or keeps it for when its reward is shown.
void ShowOrKeep(std::vector<Action>* seen, Action effect) {
  if (seen) {
    seen->push_back(std::move(effect));
  } else {
    effect();
  }
}

// A look that is already owned changes nothing here: it gets no second red dot and no badge
// update. The badge is worked out after the id has joined `unseen`, or later still when `seen`
// keeps the effect.
void GrantLook(int id, std::vector<int>& owned, std::vector<int>& unseen, ENotifyType badge,
               std::vector<Action>* seen) {
  if (!AddUnique(owned, id)) return;
  unseen.push_back(id);
  ShowOrKeep(seen, [badge] { Links::Instance().reflashBadge(badge); });
}

// False when the quest is already held or has no table row; SaveRewardItem then stops, so such a
// grant neither saves nor signals.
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

void GrantEpisode(int chapter, std::vector<Action>* seen) {
  if (PFindChapterData* data = ChapterRecord(chapter)) {
    ++data->iEpisode;
  } else {
    User().findObjectInfo.currentChapterData.push_back({.iChapter = chapter});
  }
  // The volts and the experience go with the episode, not with its popup, which a player may never see out.
  DataManager& rules = DataManager::Instance();
  // The record already stands on the next episode, so one is taken off to pay for the finished
  // one: a step from 4 to 5 pays episode 4.
  PopupBoxFOEpisodeDoneParam done = rules.PayOut(rules.EpisodePayout(ChapterRecord(chapter)->iEpisode - 1));
  done.actClose = [chapter] { FOManager::Instance().FOQuestReflashEpisode(chapter); };
  // Takes `done` by value, because the effect may run long after this function has returned.
  ShowOrKeep(seen, [done] {
    ShowPopup(PopupBoxType::PopupBoxFOEpisodeDone, done);
    User().OnFOEpisodeReflash.Fire();
  });
}

void GrantMapRegion(int regionId, std::vector<Action>* seen) {
  // The region counts as open even when the table has no row for it; only its quests and the map's
  // news are then left out.
  AddUnique(User().findObjectInfo.mapOpenIDs, regionId);
  const FO_MapOpen* region = FindRow(&FO_MapOpen::MapOpenID, regionId);
  if (!region) return;
  for (const int questId : region->listQuestIds()) {
    const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, questId);
    // The quests are held under the region's chapter, not under the chapter in their own row as in
    // GrantQuest.
    if (questId >= 1 && quest) HoldQuest(*quest, region->ChapterID);
  }
  Save(ESaveData::UserInfo);
  Save(ESaveData::FindObjectInfo);
  ShowOrKeep(seen, [] {
    User().OnMapHiddenViewReflash.Fire();
    FOManager::Instance().OnReflashMap.Fire();
    FOManager::Instance().OnFORepeatQuestReflash.Fire();
  });
}

}  // namespace

void DataManager::SaveRewardItem(const FO_RewardData& reward, std::vector<Action>* seen) {
  UserManager& user = User();
  PUserInfo& info = user.userInfo;
  // Copied, because a listener may destroy whatever holds the reward.
  const EItemClass itemClass = reward.RewardType1;
  // What the sub-type means depends on the class: a tool, a look, a quest, a chapter or a region.
  // The id grants do not read the amount, so they give one thing whatever it says.
  const int target = reward.RewardType2;
  const int amount = reward.RewardValue;

  // Comes before the switch, so the counter already holds the new value when a save or a signal
  // follows.
  if (int* counter = CounterOf(itemClass, target)) *counter += amount;
  switch (itemClass) {
    case EItemClass::MiniGameOpen:
      // Volts are also tallied as a collection value, which lives in a block of its own and so
      // needs its own save besides the one at the end.
      user.SetCollectionValue(ECollectionType::BoltGet, kNoType, kNoType, amount);
      Save(ESaveData::CollectionType);
      break;
    case EItemClass::FOCollectionItem:
      user.findObjectInfo.foCollectionItemGets.push_back(target);
      break;
    case EItemClass::Profile:
      GrantLook(target, info.profilesIDs, info.profileRedDots, ENotifyType::Profile, seen);
      break;
    case EItemClass::Frame:
      GrantLook(target, info.frameIDs, info.frameRedDots, ENotifyType::Frame, seen);
      break;
    case EItemClass::GetFOQuest:
      if (!GrantQuest(target)) return;
      break;
    case EItemClass::EpisodeAdd:
      GrantEpisode(target, seen);
      break;
    case EItemClass::MapOpen:
      GrantMapRegion(target, seen);
      break;
    case EItemClass::AdsRemove:
      // Days are added to whichever is later, the present end or now. With 3 days left, a grant of
      // 7 gives 10; after the end has passed, it gives 7 from now rather than from the old date.
      info.dtAdsRemove(std::max(info.dtAdsRemove(), user.nowTime()).AddDays(amount));
      break;
    case EItemClass::SeasonPass:
      if (amount > 0) user.passData.isPaid = true;
      break;
    case EItemClass::CatchThePass:
      if (amount > 0) user.boltPassData.isPaid = true;
      break;
    case EItemClass::EventItem3:
      ShowOrKeep(seen, [] { User().OnStampAlbumAlramReflash.Fire(); });
      break;
    default:
      break;
  }
  Save(BlockOf(itemClass));
  // Also sent for classes without a counter. The effect holds only the class, so a listener that
  // runs later reads the count of that moment.
  ShowOrKeep(seen, [itemClass] { DataManager::Instance().OnReflashRewardCount.Fire(itemClass); });
}

// With 120 stored, of which 20 are paid but not yet shown, this gives 100; the counter catches up
// when the reward is shown.
int DataManager::GetShownCount(EItemClass itemClass, int type2) {
  return GetItemCount(itemClass, type2) - RewardGrants::Instance().Unseen(itemClass, type2);
}

PopupBoxFOEpisodeDoneParam DataManager::EpisodePayout(int episode) {
  const Exp_FO_ConstValue& rules = FirstRow<Exp_FO_ConstValue>();
  // Were EpisodeDefault 100, EpisodeAdd 10 and BoltCalc 0.5, episode 3 would give 130 experience
  // and 65 volts. The cast drops any fraction of a volt.
  const int exp = rules.EpisodeDefault + rules.EpisodeAdd * episode;
  return {.episode = episode, .volts = static_cast<int>(rules.BoltCalc * exp), .exp = exp};
}

PopupBoxFOEpisodeDoneParam DataManager::FindEventPayout() {
  constexpr int kVolts = 50;
  constexpr int kExp = 200;
  return {.volts = kVolts, .exp = kExp};
}

PopupBoxFOEpisodeDoneParam DataManager::PayOut(PopupBoxFOEpisodeDoneParam payout) {
  // The experience is added first, so that the save of UserInfo which the grant of volts makes
  // comes after both changes.
  User().userInfo.exp += payout.exp;
  SaveRewardItem(ToReward(EItemClass::MiniGameOpen, -1, payout.volts));
  return payout;
}

int DataManager::GetItemCount(EItemClass itemClass, int type2) {
  const int* counter = CounterOf(itemClass, type2);
  return counter ? *counter : 0;
}

void DataManager::Start() { StartRoutine(ChargeEnergyOnceLoaded()); }

// Waits for the tables, whose rows give the rules, and then for the saves, whose record is
// charged. Charging earlier would work on a record that the load has yet to fill. The first check
// runs at once and makes up for the time away.
Routine DataManager::ChargeEnergyOnceLoaded() {
  while (!JsonManager::Instance().isLoadDone) co_await NextFrame();
  foConstValue = &FirstRow<FO_ConstValue>();
  itemNameJsons = &Rows<ItemName>();
  while (!SaveManager::Instance().isFirstLoadDone) co_await NextFrame();
  CheckAndChargeEnergy();
  EveryReal(1, [this] { CheckAndChargeEnergy(); });
}

// Calls that come before the coroutine has stored the row still get an answer, straight from the
// table or from the declared defaults.
const FO_ConstValue& DataManager::Constants() { return foConstValue ? *foConstValue : FirstRow<FO_ConstValue>(); }

void DataManager::CheckAndChargeEnergy() {
  const FO_ConstValue& rules = Constants();
  PUserInfo& info = User().userInfo;
  const DateTime now = User().nowTime();
  // Despite its name, the field holds the time at which the next charge is due, as long as the
  // energy is below its maximum.
  DateTime due = info.dtLastGetEnergy();
  // Rewards may lift the energy above the maximum; the charge then rests and does not cut it back.
  if (info.foEnergy >= rules.EnergyMaxCount || due > now || rules.EnergeChargeCount <= 0) return;

  // Makes up each charge missed. With energy 2 of 10, one point every 10 minutes and a due time 25
  // minutes ago, it charges three times, to 5, and the next is due in 5 minutes, so the part of an
  // interval already waited is not lost.
  while (due <= now && info.foEnergy < rules.EnergyMaxCount) {
    info.foEnergy = std::min(info.foEnergy + rules.EnergeChargeCount, rules.EnergyMaxCount);
    due = due.AddMinutes(rules.EnergyChargeMin);
  }
  info.dtLastGetEnergy(info.foEnergy == rules.EnergyMaxCount ? now : due);
  Save(ESaveData::UserInfo);
  // Counters that follow changes show the charge, as they show a reward.
  OnReflashRewardCount.Fire(EItemClass::FOEnergy);
}

void DataManager::ConsumeEnergy(int amount) {
  const FO_ConstValue& rules = Constants();
  PUserInfo& info = User().userInfo;
  if (info.foEnergy <= 0) return;
  info.foEnergy -= amount;
  // While the energy is full the stored time goes stale. Going from full to one below, say from 30
  // to 29, starts a whole interval; with the old time the next check would give the point straight
  // back.
  if (info.foEnergy == rules.EnergyMaxCount - 1)
    info.dtLastGetEnergy(User().nowTime().AddMinutes(rules.EnergyChargeMin));
  Save(ESaveData::UserInfo);
}

const ItemName* DataManager::FindItemName(EItemClass itemClass, int type2) {
  // These classes have a single row for all their sub-types, stored with Type2 -1, so the caller's
  // sub-type is ignored for them.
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
  // Must run from the largest value down, since the first match wins: 200005 is below NewYear and
  // reaches Event, and 999 passes them all and is Normal. A new kind has to be put in at its place
  // by size.
  for (const EFindObjectChapterType type : {NewYear, Event, Preview, Collection, Repeat}) {
    if (chapter >= ToInt(type)) return type;
  }
  return Normal;
}

EGamePackType DataManager::GetPuzzleAlbumPackType(int chapter) {
  using enum EGamePackType;
  constexpr EGamePackType kPacks[] = {WembelRun, TreeFrogRSP, Ziz007,   Wemtris, Waitlist,
                                      Ziz007,    WembelRun,   VudIvere, VudIvere};
  // Chapters count from 1 and the array from 0: chapter 3 reads entry 2, Ziz007, while 0 and 10
  // give None.
  return chapter >= 1 && chapter <= std::ssize(kPacks) ? kPacks[chapter - 1] : None;
}

}  // namespace zorvane
