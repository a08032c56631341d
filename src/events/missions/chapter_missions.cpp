/*
 * Shows the current chapter's missions and pays those that are reached. Start makes sure that the
 * chapter has a claim record, picks the current mission, shows its progress at the top and hands
 * its id to each row. A row works out its state from that id, the record and the mission's
 * progress; a claim goes into the record, from which IsClaimed reads it back.
 */
#include "events/missions/chapter_missions.h"

#include <algorithm>
#include <array>

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "lobby/badges/badge_rules.h"
#include "lobby/badges/notify_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

constexpr std::array kReportedMissions{3, 6};

// Null until the chapter has a record, which Start adds.
PTazzelChapterData* CurrentRecord() {
  return FindBy(User().tazzelData.tazzelChapterDatas, &PTazzelChapterData::iChapter, User().userInfo.currentChapter);
}

bool IsClaimed(const Event_TazzelMission& mission) {
  const PTazzelChapterData* record = CurrentRecord();
  return record && Contains(record->iRewardIDs, mission.MissionID);
}

bool IsReached(const Event_TazzelMission& mission) { return MissionProgress(mission) >= mission.FindCount; }
bool IsUnderWay(const Event_TazzelMission& mission) { return !IsClaimed(mission) && !IsReached(mission); }

// The first that is under way, failing that the highest.
const Event_TazzelMission& CurrentOf(const std::vector<Event_TazzelMission>& missions) {
  // With mission 1 claimed, 2 reached and 3 under way, 3 is the current one: 1 shows as claimed, 2
  // as ready, 3 as waiting, and 4 as locked even if it is reached. The list must not be empty, or
  // the last line would dereference its end.
  const auto underWay = std::find_if(missions.begin(), missions.end(), IsUnderWay);
  if (underWay != missions.end()) return *underWay;
  return *std::max_element(missions.begin(), missions.end(),
                           [](auto& a, auto& b) { return a.MissionID < b.MissionID; });
}

}  // namespace

void UIEventTazzelMissionContent::InitData(const Event_TazzelMission& mission, int currentMission) {
  tazzelMissionJson = mission;
  currentMissionID = currentMission;
  imgObject->SetSprite(SpriteManager::GetSpriteFindObject(mission.FindObjectID));
  txGoal->SetText(Localize(Str::MissionFindCount, mission.FindCount));
  imgIcon->SetSprite(ItemSprite(mission.RewardType1, mission.RewardType2));
  txCount->SetNumber(mission.RewardValue);
  imgMissionOn->SetActive(mission.MissionID == currentMissionID);
  objSearching->SetActive(State() == ClaimState::Waiting);
  ShowState(State());
}

bool UIEventTazzelMissionContent::isGetPossible() const {
  return tazzelMissionJson.MissionID <= currentMissionID && !IsClaimed(tazzelMissionJson) &&
         IsReached(tazzelMissionJson);
}

ClaimState UIEventTazzelMissionContent::State() const {
  if (IsClaimed(tazzelMissionJson)) return ClaimState::Claimed;
  if (isGetPossible()) return ClaimState::Ready;
  return tazzelMissionJson.MissionID > currentMissionID ? ClaimState::Locked : ClaimState::Waiting;
}

void UIEventTazzelMissionContent::OnClickGetReward() {
  // Once the claim is recorded this test fails, so a second tap pays nothing.
  if (!isGetPossible()) return;
  const int chapter = User().userInfo.currentChapter;
  PTazzelChapterData* record = CurrentRecord();
  if (!record) return LogError("Chapter {0} has no mission record", chapter);

  const int missionID = tazzelMissionJson.MissionID;
  // A claim leaves currentMissionID right: a reached mission was not under way before it either,
  // so the current one stays the same and the other rows need no new data.
  record->iRewardIDs.push_back(missionID);
  GrantWithSound(ToReward(tazzelMissionJson));
  for (const ESaveData block : {ESaveData::UserInfo, ESaveData::FindObjectInfo, ESaveData::TazzelData}) Save(block);
  Celebrate();
  NotifyManager::Instance().ReflashData(ENotifyType::Event_TazzelMission);
  if (Contains(kReportedMissions, missionID)) {
    // Chapter 2, mission 3 gives mission_rwd_chptr02_03.
    BackendManager::Instance().LogAnalyticsEvent(Format("mission_rwd_chptr{0:00}_{1:00}", chapter, missionID));
  }
}

void PopupBoxEventTazzelMission::Start() {
  const int chapter = User().userInfo.currentChapter;
  // Without a record the rows could still show rewards as ready, but OnClickGetReward would refuse
  // to pay them.
  if (!CurrentRecord()) {
    User().tazzelData.tazzelChapterDatas.push_back({.iChapter = chapter});
    Save(ESaveData::TazzelData);
  }
  objGoMission->SetActive(static_cast<bool>(param.actGoMission));

  const std::vector<Event_TazzelMission> tazzelMissionJsons = RowsWhere(&Event_TazzelMission::Chapter, chapter);
  // CurrentOf needs at least one mission. The record and the button are seen to before this, so
  // they are right for a chapter without missions too.
  if (tazzelMissionJsons.empty()) return;
  txCategory->SetText(JsonManager::Instance().GetString(tazzelMissionJsons.front().Title));
  const Event_TazzelMission& current = CurrentOf(tazzelMissionJsons);
  // When none is under way the current mission is done, and its progress may exceed the goal; the
  // gauge then shows the goal itself, such as 30 / 30.
  ShowCurrent(current, IsUnderWay(current) ? MissionProgress(current) : current.FindCount);
  for (const Event_TazzelMission& mission : tazzelMissionJsons) {
    AddRow<UIEventTazzelMissionContent>(*transContent, MissionRowView(mission.MissionID))
        .InitData(mission, current.MissionID);
  }
}

void PopupBoxEventTazzelMission::ShowCurrent(const Event_TazzelMission& mission, int progress) {
  const Sprite object = SpriteManager::GetSpriteFindObject(mission.FindObjectID);
  imgFO->SetSprite(object);
  imgNpcFO->SetSprite(object);
  txFOCount->SetText(Format("{0} / {1}", progress, mission.FindCount));
  imgGauge->SetProgress(progress, mission.FindCount);
}

void PopupBoxEventTazzelMission::OnClickGotoFOScene() {
  if (param.actGoMission) param.actGoMission();
  Dismiss();
}

void PopupBoxEventTazzelMission::Close() {
  if (param.actClose) param.actClose();
}

}  // namespace zorvane
