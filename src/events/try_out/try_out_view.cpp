/*
 * Builds the entry popup with its goal rows, and the result popup. The entry view also supplies
 * data: it fills the popup's goal list from kGoals and the quest table, then ties each row's
 * widgets to the Refs of its list element, through which the popup later updates them. The result
 * view leaves its rows, picture and name empty for the popup to fill.
 */
#include <array>

#include "events/common/event_widgets.h"
#include "events/try_out/try_out.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/common.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

// The fixed part of a goal: getID finds its reward rows, and findObjectID its picture, its name
// and the finds that count.
struct Goal {
  int getID;
  int findObjectID;
};

// The objects are those of content/chapters/library/events.library.
constexpr std::array<Goal, 3> kGoals{{{1, 100011}, {2, 100012}, {3, 100013}}};

// Every goal counts over these same quests. Without any quest of this type the list is empty and
// the counts stay at 0.
std::vector<int> TryOutQuests() {
  std::vector<int> ids;
  for (const FO_QuestData& quest : RowsWhere(&FO_QuestData::QuestType, EQuestType::Preview))
    ids.push_back(quest.QuestID);
  return ids;
}

// Takes the element itself, not a copy, because FIELD fills the Refs inside it.
ui::View GoalRow(UIPreviewFindObjectCount& goal) {
  const std::vector<FO_RewardData> rewards = ToRewards(RowsWhere(&Event_Preview::GetID, goal.getID));
  // The last argument of Sway sets the pictures out of step: 1/3, 2/3 and 1 for the three goals.
  // Without the f, integer division would give 0, 0 and 1.
  ui::View prize = ui::Stack(ui::Icon(SpriteManager::GetSpriteFindObject(goal.findObjectID), 170) |
                             ui::Plays(theme::Sway(6, 2.4f, goal.getID / 3.f))) |
                   ui::Size(220) | ui::Background({kHighlightedCard, kRound});
  // The bar serves two Refs at once, the gauge and the count written on it.
  ui::View progress =
      ui::Column(ui::Label(FindObjectName(goal.findObjectID), theme::kLabel.Sized(62).Left()) | ui::FillX,
                 theme::Bar(theme::kOrange, 80, "") | ui::FillX | FIELD(goal, imgGauge) | FIELD(goal, txCount));
  return ui::Row(prize, std::move(progress) | ui::Gap(12) | ui::Grow,
                 ui::Row(ui::Repeat(rewards.size(), [&](int index) { return StackedRewardView(rewards[index], 130); })),
                 theme::CheckMark(120) | ui::Pin(ui::kTopLeft, 60, -56) | ui::Plays(theme::PopIn()) |
                     FIELD(goal, objRewardDone)) |
         ui::Gap(28) | ui::Padding(28, 0, 24, 10) | ui::Size(kSheetInnerWidth, 290) |
         ui::Background(theme::PaintCard, kWhite) | ui::Name("uIPreviewFindObjectCounts") |
         ui::Name("UIPreviewFindObjectCount");
}

}  // namespace

ui::View TryOutEntryView(PopupBoxPreviewEnter& popup) {
  std::vector<UIPreviewFindObjectCount>& goals = popup.uIPreviewFindObjectCounts;
  // All goals are added before the first row is built. A push_back after that could move the
  // elements and leave the rows tied to dead ones. The loop appends without clearing, so it
  // expects an empty list.
  for (const Goal& goal : kGoals)
    goals.push_back({.getID = goal.getID, .questIDs = TryOutQuests(), .findObjectID = goal.findObjectID});
  return theme::Sheet(
      {.title = Str::TryOutTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kOrange},
      EventBanner("Events/Fair", 640, Actor("Mascot/Tazzel_Happy", 290, -440), Actor("Mascot/Lulo", 260, 440, 0.5f),
                  CountdownView() | ui::Pin(ui::kBottom) | FIELD(popup, txRemainingTime)),
      theme::Note(Str::TryOutRule) | ui::Margin(0, 20, 0, 0),
      ui::Column(ui::Repeat(goals.size(), [&](int index) { return GoalRow(goals[index]); })) | ui::Gap(18),
      theme::ButtonRow(theme::Button(Str::TryOutTour, ACTION(popup, OnClickEvent),
                                     {.color = theme::kBlue, .icon = "Icon/chequered-flag"}),
                       theme::Button(Str::Play, ACTION(popup, OnClickPlay), {.width = 680})));
}

ui::View TryOutResultView(PopupBoxPreviewResult& popup) {
  // The sheet gets no close command here; the button at the bottom carries it.
  return theme::Sheet({.title = Str::TryOutGoalReached, .mascot = "Mascot/Tazzel_Happy", .confetti = true},
                      ui::Row() | ui::Gap(20) | FIELD(popup, transTopGroup),
                      ui::Stack(theme::Rays(620), theme::Sparkles({640, 420}),
                                ui::Icon({}, 320) | ui::Plays(theme::PopIn().Delayed(0.1f)) | FIELD(popup, imgReward)) |
                          ui::Size(700, 500),
                      theme::Heading("") | FIELD(popup, txFindObjectName),
                      ui::Row() | ui::Gap(28) | FIELD(popup, transRewardtGridGroup),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

PopupBoxPreviewResultParam SampleTryOutResult() {
  // Both IDs come from the same entry, so that the picture fits the rewards. With no actClose,
  // closing the popup starts no further check.
  return {.iGetID = kGoals[0].getID, .iFindObjectID = kGoals[0].findObjectID};
}

}  // namespace zorvane
