/*
 * Works out how far a quest has come from the player's records, and moves it on through Accept and
 * Claim. A repeat quest starts as a slot, which carries its opening time and its reward, and gets
 * a held record only when it is accepted. An errand or a piece quest has its held record while it
 * is still on offer, and is paid from the reward group of its table row. Since nothing is cached
 * in the handle, Progress gives the new step as soon as a record changes.
 */
#include "hunt/quests/character_quest.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "hunt/find_records.h"
#include "platform/device.h"
#include "platform/log.h"
#include "strings/hunt.h"

namespace zorvane {
namespace {

constexpr int kErrandIdLimit = 1000;
constexpr int kHoursPerExpStep = 6;

const FO_RepeatReward* RewardOf(const PFindRepeatQuest* slot) {
  // Accepts a null slot, so callers can pass on the result of RepeatSlot unchecked.
  return slot ? FindRow(&FO_RepeatReward::UID, slot->rewardUID) : nullptr;
}

// The slot must exist, which Accept makes sure of by asking Progress first. It is marked as taken
// only once the quest is held, so a refusal leaves it on offer.
bool TakeSlot(const FO_QuestData& quest) {
  PFindRepeatQuest* slot = RepeatSlot(quest.QuestID);
  if (!HoldQuest(quest, slot->chapterID)) return false;
  slot->isGet = true;
  return true;
}

QuestPayment PayRepeatQuest(int questId) {
  QuestPayment payment;
  const PFindRepeatQuest* slot = RepeatSlot(questId);
  if (const FO_RepeatReward* reward = RewardOf(slot)) {
    // Rounds up to whole steps: a waitTimeMin of 6 gives 11 / 6 = 1 step, and 7 gives 12 / 6 = 2.
    const int steps = (slot->waitTimeMin + kHoursPerExpStep - 1) / kHoursPerExpStep;
    payment = {ToReward(*reward), FirstRow<Exp_FO_ConstValue>().NpcQuest * steps};
    DataManager::Instance().SaveRewardItem(*payment.item);
    User().userInfo.exp += payment.exp;
  } else {
    LogError("반복퀘에 배정된 리워드가 존재하지 않습니다..!!");
  }
  // The slot goes even when its reward row was not found. This has to stay after the last use of
  // the slot pointer, which points into this list.
  std::erase_if(User().findObjectInfo.repeatQuests, [=](const auto& other) { return other.questID == questId; });
  return payment;
}

// Pays every row of the group, but reports just the last item among them to the popup; exp stays
// 0.
QuestPayment PayRewardGroup(int rewardId) {
  QuestPayment payment;
  for (const FO_RewardData& reward : RowsWhere(&FO_RewardData::RewardID, rewardId)) {
    DataManager::Instance().SaveRewardItem(reward);
    if (IsItemReward(reward)) payment.item = reward;
  }
  return payment;
}

}  // namespace

std::optional<EQuestProgress> CharacterQuest::Progress() const {
  using enum EQuestProgress;
  if (isRepeat) {
    const PFindRepeatQuest* slot = RepeatSlot(row->QuestID);
    if (!slot) return std::nullopt;
    // A slot opens at the very moment of its time, as only a later one counts as waiting. Once it
    // is taken, the held record below decides.
    if (!slot->isGet) return slot->dtQuestOpenTime() > User().nowTime() ? WaitTime : QuestIssued;
  }
  const PFindObjectQuestData* held = HeldQuest(row->QuestID);
  if (!held) return std::nullopt;
  if (held->isClear) return QuestDone;
  return held->isNpcGet ? QuestProgress : QuestIssued;
}

std::vector<FO_QuestObject> CharacterQuest::Needs() const { return RowsWhere(&FO_QuestObject::QuestID, row->QuestID); }

std::optional<FO_RewardData> CharacterQuest::Preview() const {
  if (isRepeat) {
    const FO_RepeatReward* reward = RewardOf(RepeatSlot(row->QuestID));
    return reward ? std::optional(ToReward(*reward)) : std::nullopt;
  }
  for (const FO_RewardData& reward : Rows<FO_RewardData>()) {
    if (reward.RewardID == row->RewardID && IsItemReward(reward)) return reward;
  }
  return std::nullopt;
}

// A line of the quest's own goes before the two general ones, which are told apart by the quest's
// number.
StringId CharacterQuest::Description() const {
  if (User().isPreviewMode) return Str::QuestTryOutLine;
  if (const auto* line = FindRow(&FO_QuestDialogueData::QuestID, row->QuestID)) return StringId{line->StringID};
  return row->QuestID >= kFirstCollectionQuest ? Str::QuestPieceLine : Str::QuestDefaultLine;
}

bool CharacterQuest::Accept() const {
  if (Progress() != EQuestProgress::QuestIssued) return false;
  if (isRepeat && !TakeSlot(*row)) return false;
  // There is a record by now: Progress has read that of an errand or a piece, and TakeSlot has
  // just held a repeat quest.
  HeldQuest(row->QuestID)->isNpcGet = true;
  Save(ESaveData::FindObjectInfo);
  FOManager::Instance().OnReflashMap.Fire();
  FOManager::Instance().OnFORepeatQuestReflash.Fire();
  return true;
}

// Both checks come before any change, so a refused claim leaves the records as they were. A paid
// one drops the held record, so a second claim pays nothing.
std::optional<QuestPayment> CharacterQuest::Claim() const {
  // The announcements below rebuild the row that holds this handle.
  const CharacterQuest quest = *this;
  const int questId = row->QuestID;
  if (!AreNeedsMet(User().findObjectInfo.findObjects, NeedsOf<FO_QuestObject>(questId))) {
    LogDebug("다 안찾음!");
    return std::nullopt;
  }
  if (!HeldQuest(questId)) {
    LogDebug("indexGetQuest is -1!! / foQuestGroup.questDataJson.QuestID: {0}", questId);
    return std::nullopt;
  }

  const QuestPayment payment = quest.isRepeat ? PayRepeatQuest(questId) : PayRewardGroup(quest.row->RewardID);
  PFindObjectInfo& info = User().findObjectInfo;
  // A repeat quest can be claimed many times but is listed once.
  AddUnique(info.clearQuestIds, questId);
  std::erase_if(info.getQuests, [=](const auto& held) { return held.questID == questId; });
  ForgetFinds(questId);

  FOManager& service = FOManager::Instance();
  service.OnReflashMap.Fire();
  if (quest.isRepeat) {
    service.IssueSingleRepeatQuest(CurrentChapter(), Device::Current().UtcNow(), false);
  } else {
    service.OnFORepeatQuestReflash.Fire();
  }
  // Saved after the next repeat quest is issued, so that the same save takes in what that changed.
  Save(ESaveData::FindObjectInfo);
  Save(ESaveData::UserInfo);
  return payment;
}

// Goes by the chapter that is shown, whereas CollectionQuest goes by the current one. Preview mode
// lists the repeat quests alone.
std::vector<CharacterQuest> ListedQuests() {
  const int chapter = HuntChapter();
  std::vector<CharacterQuest> quests;
  for (const PFindRepeatQuest& slot : User().findObjectInfo.repeatQuests) {
    if (slot.chapterID != chapter) continue;
    if (const FO_QuestData* row = FindRow(&FO_QuestData::QuestID, slot.questID)) quests.push_back({row, true});
  }
  if (User().isPreviewMode) return quests;
  for (const FO_QuestData& row : Rows<FO_QuestData>()) {
    // The limit itself is left out: 999 is an errand, 1000 is not.
    const bool isErrand = row.QuestType == EQuestType::NPC && row.QuestID < kErrandIdLimit;
    if (isErrand && row.ChapterID == chapter && HeldQuest(row.QuestID)) quests.push_back({&row, false});
  }
  return quests;
}

std::optional<CharacterQuest> CollectionQuest() {
  if (User().isPreviewMode) return std::nullopt;
  for (const PFindObjectQuestData& held : User().findObjectInfo.getQuests) {
    if (!IsCollectionId(held.questID) || held.chapter != CurrentChapter()) continue;
    if (const FO_QuestData* row = FindRow(&FO_QuestData::QuestID, held.questID)) return CharacterQuest{row, false};
  }
  return std::nullopt;
}

}  // namespace zorvane
