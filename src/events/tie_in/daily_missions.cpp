/*
 * Measures, shows and pays the daily missions. Each row pairs a table entry with today's record of
 * the same quest id and draws itself from the two. Progress is either the growth of a user counter
 * since the record's start value or the record's own addValue. Claims and watched ads are tallied
 * in the addValue of two particular missions, so the popup keeps hold of those two rows and
 * redraws them when their tallies rise.
 */
#include "events/tie_in/daily_missions.h"

#include <algorithm>

#include "events/common/event_widgets.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr int kVisitMission = 1;
constexpr int kClaimsMission = 5;
constexpr int kAdsMission = 6;
constexpr int kComplete = 100;

// May return null, after logging it, so every caller has to check.
PPreviewDaily* TodaysRecord(int questID) {
  PPreviewDaily* record = FindBy(User().previewEvents.previewDailies, &PPreviewDaily::questID, questID);
  if (!record) LogError("Daily mission {0} has no record for today", questID);
  return record;
}

int PercentDone(const Event_DailyQuest& row, const PPreviewDaily& record) {
  // The visit mission is complete as soon as it has a record. The second test also keeps a goal of
  // zero out of the division below.
  if (row.QuestID == kVisitMission || row.QuestValue <= 0) return kComplete;
  const bool countsItself = record.Counter() == ECollectionType::None;
  const double currentValue = countsItself ? record.addValue : User().GetCollectionValue({record.Counter()});
  // With a start of 120, a counter at 123 and a goal of 5, this gives 3 * 100 / 5 = 60. The cast
  // rounds down, so 299 of 300 is 99 and a reward cannot be claimed early. A counter below its
  // start gives 0.
  return static_cast<int>(
      std::clamp<double>((currentValue - record.startValue) * kComplete / row.QuestValue, 0, kComplete));
}

}  // namespace

void UIEventZimzamDailyContent::InitData(const Event_DailyQuest& row, Action questReflash) {
  // Only the address is kept, so the table row must outlive this component.
  json = &row;
  actQuestReflash = std::move(questReflash);
  txDesc->SetText(JsonManager::Instance().GetString(row.Title));
  OnReflash();
}

void UIEventZimzamDailyContent::OnReflash() {
  const PPreviewDaily* data = TodaysRecord(json->QuestID);
  if (!data) return;
  const int percent = PercentDone(*json, *data);
  imgGauge->SetProgress(percent, kComplete);
  txProgress->SetText(Format("{0}%", percent));
  imgReward->SetSprite(ItemSprite(json->RewardType1, json->RewardType2));
  txRewardCount->SetNumber(json->RewardValue);
  objGetDone->SetActive(data->isGet);
  objGet->SetActive(!data->isGet && percent == kComplete);
  objBtAds->SetActive(json->QuestID == kAdsMission && percent < kComplete);
  // An unfinished mission without an ad button also reads "Claim" here, as a plain label that
  // cannot be pressed.
  txGetDone->SetText(Localize(data->isGet ? Str::Completed : Str::Claim));
  // It stands in for the buttons.
  txGetDone->SetActive(!objGet->IsActiveSelf() && !objBtAds->IsActiveSelf());
}

void UIEventZimzamDailyContent::OnClickRewardGet() {
  PPreviewDaily* data = TodaysRecord(json->QuestID);
  PPreviewDaily* claims = TodaysRecord(kClaimsMission);
  // Everything is checked before anything is written. Without a claims record no mission can be
  // claimed, since the claim could not be counted.
  if (!data || !claims || data->isGet || PercentDone(*json, *data) < kComplete) return;
  ++claims->addValue;
  // Set before the reward is shown, so a second press meanwhile stops at the check above.
  data->isGet = true;
  const Action redraw = Guard([this] {
    OnReflash();
    actQuestReflash();
  });
  ShowThenGrant({.rewards = {ToReward(*json)}, .then = redraw}, PopupCanvasType::Popup_Top);
}

void PopupBoxEventZimzamDailyMission::Start() {
  const auto& rows = Rows<Event_DailyQuest>();
  // Stops at the shorter of the two lists, and cards without a table row stay hidden.
  for (std::size_t i = 0; i < std::min(rows.size(), uIEventZimzamDailyContents.size()); ++i) {
    UIEventZimzamDailyContent& content = *uIEventZimzamDailyContents[i];
    if (rows[i].QuestID == kAdsMission) adsDailyContent = content;
    if (rows[i].QuestID == kClaimsMission) questDailyContent = content;
    content.Show();
    content.InitData(rows[i], [this] { OnReflashQuestContent(); });
  }
  CheckPeriod();
}

void PopupBoxEventZimzamDailyMission::CheckPeriod() {
  const Event_Data* season = FindRow(&Event_Data::EventID, EEventID::ZimzamDaily);
  if (!season) return LogError("The calendar has no row for the daily missions");
  const DateTime now = User().nowTime();
  if (now < season->dtStartDate() || now > season->dtEndDate()) return Dismiss();
  ShowCountdown(*txRemainTime, season->dtEndDate());
}

void PopupBoxEventZimzamDailyMission::OnReflashQuestContent() {
  if (questDailyContent) questDailyContent->OnReflash();
}

void PopupBoxEventZimzamDailyMission::OnClickAds() {
  // No ad is started when there is no record to count it in.
  if (!TodaysRecord(kAdsMission)) return;
  // Captures the row and not the popup. The record is looked up again because time has passed
  // since the check above.
  AdsManager::Instance().ShowRewardedAd([row = adsDailyContent] {
    if (PPreviewDaily* record = TodaysRecord(kAdsMission)) ++record->addValue;
    Save(ESaveData::PreviewEvents);
    if (row) row->OnReflash();
  });
}

}  // namespace zorvane
