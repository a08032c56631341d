/*
 * Shows the chapter's first mission with an unclaimed reward on a button: the object wanted, the
 * count so far and a dot once the count is reached. UnclaimedMissions compares the mission table
 * with the player's record at each call, and TazzelMissionReflash redraws from its first entry.
 * That redraw runs at the start, on OnTazzelReflash, after a landed find and when the mission
 * popup closes, so a claimed reward brings up the next mission or hides the button.
 */
#include "hunt/scene/chapter_mission_button.h"

#include <algorithm>

#include "foundation/json_manager.h"
#include "foundation/popup/params/event_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/list/world_marker.h"
#include "hunt/object_ids.h"
#include "lobby/badges/badge_rules.h"
#include "lobby/badges/notify_manager.h"

namespace zorvane {
namespace {

constexpr double kBadgeInterval = 60;

}  // namespace

void ChapterMissionButton::Start() {
  TazzelMissionReflash();
  // When no mission is left at the start, neither the timer nor the subscription is set up.
  if (!btTazzelMission->IsActiveSelf()) return;
  Every(kBadgeInterval, [] { NotifyManager::Instance().ReflashData(ENotifyType::Event_TazzelMission); });
  User().OnTazzelReflash.Subscribe(this, [this] { TazzelMissionReflash(); });
}

std::vector<const Event_TazzelMission*> ChapterMissionButton::UnclaimedMissions() {
  const int chapter = CurrentChapter();
  const auto* record = FindBy(User().tazzelData.tazzelChapterDatas, &PTazzelChapterData::iChapter, chapter);
  if (User().isPreviewMode || chapter >= kFirstEventChapter || !record || record->isAllClear()) return {};
  std::vector<const Event_TazzelMission*> missions;
  for (const Event_TazzelMission& mission : Rows<Event_TazzelMission>()) {
    if (mission.Chapter == chapter && !Contains(record->iRewardIDs, mission.MissionID)) missions.push_back(&mission);
  }
  return missions;
}

void ChapterMissionButton::TazzelMissionReflash() {
  const auto missions = UnclaimedMissions();
  btTazzelMission->SetActive(!missions.empty());
  if (missions.empty()) return;
  const Event_TazzelMission& mission = *missions.front();
  // Capped, so 7 finds for a mission of 5 read "5/5" and the dot can be decided by a test for
  // equality.
  const int progress = std::min(MissionProgress(mission), mission.FindCount);
  txTazzelMissionCount->SetText(Format("{0}/{1}", progress, mission.FindCount));
  objTazzelNotify->SetActive(progress == mission.FindCount);
  imgMissionObject->SetSprite(SpriteManager::GetSpriteFindObject(mission.FindObjectID));
}

bool ChapterMissionButton::IsTazzelObject(int questID, int findObjectID) const {
  const auto missions = UnclaimedMissions();
  // Looks through all unclaimed missions, not just the one on the button; the object counts only
  // when it belongs to a quest that the mission names.
  return std::any_of(missions.begin(), missions.end(), [=](const Event_TazzelMission* mission) {
    return mission->FindObjectID == findObjectID && Contains(mission->iFOQuestIDs(), questID);
  });
}

void ChapterMissionButton::OnFindLanded() {
  TazzelMissionReflash();
  // Hidden first, so that the effect starts over when finds land in quick succession.
  objFxGetTazzel->Hide();
  objFxGetTazzel->Show();
}

void ChapterMissionButton::OnClickEventTazzelMission() {
  ShowPopup(PopupBoxType::PopupBoxEventTazzelMission,
            PopupBoxEventTazzelMissionParam{.actClose = Guard([this] { TazzelMissionReflash(); })});
}

ui::View ChapterMissionButtonView() {
  return ui::Make<ChapterMissionButton>([](ChapterMissionButton& mission) {
    ui::View wanted = ui::Stack(ui::Icon({}, 62) | FIELD(mission, imgMissionObject)) | ui::Size(88) |
                      ui::Background({.color = kWhite, .radius = kRound, .outline = 6, .outlineColor = theme::kInk}) |
                      ui::Pin(ui::kTopLeft, 10, -22);
    ui::View effect = OneShotView(theme::StarBurstEffect(220), Clip("Get").Lasting(0.8f));
    return ui::Stack(
        theme::MenuButton("Mascot/Tazzel", "", ACTION(mission, OnClickEventTazzelMission), theme::kPurple, 184) |
        FIELD(mission, txTazzelMissionCount) | FIELD(mission, btTazzelMission) | ui::With(std::move(wanted)) |
        ui::With(theme::RedDot() | FIELD(mission, objTazzelNotify)) |
        ui::With(std::move(effect) | FIELD(mission, objFxGetTazzel)));
  });
}

}  // namespace zorvane
