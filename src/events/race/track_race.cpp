/*
 * Runs a race on the saved fields that its RaceCourse points to, so both races share this code.
 * While the drink button is held, Update lets BoosterInject turn drinks into distance; a step then
 * either looks for a reached capsule or, at a full lap, leads through OnLabReward and OpenLottery
 * to the lottery, whose payment rolls the lap over. Distance and drinks change in memory during a
 * hold and are saved when OnClickUpBooster ends it, which is why Close, an empty stock, a capsule
 * and a full lap all go through that method.
 */
#include "events/race/track_race.h"

#include <algorithm>

#include "engine/core/time.h"
#include "events/common/event_widgets.h"
#include "events/race/lap_lottery.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_manager.h"
#include "platform/log.h"
#include "strings/events.h"

namespace zorvane {
namespace {

constexpr double kFirstCapsuleCheckDelay = 0.3;
constexpr int kMostDrinksPerStep = 4;

constexpr RaceCourse kRace{.drink = EItemClass::EventItem1,
                           .drinks = &PEventData::runEventItem,
                           .lap = &PEventData::runEventLap,
                           .percent = &PEventData::fRunPercent,
                           .capsules = &PEventData::lRewardCapsulePoses,
                           .capsulesOpened = &PEventData::iCapsuleRewardGet,
                           .rivalsStart = {9, 4, 0},
                           .markerLead = 0.04f};

constexpr RaceCourse kTour{.drink = EItemClass::EventItem2,
                           .drinks = &PEventData::zimzamEventItem,
                           .lap = &PEventData::zimzamEventLap,
                           .percent = &PEventData::fzimzamPercent,
                           .capsules = &PEventData::lzimzamRewardCapsulePoses,
                           .capsulesOpened = &PEventData::izimzamCapsuleRewardGet,
                           .rivalsStart = {10, 17, 5},
                           .markerLead = 0};

template <class Field>
Field& Saved(Field PEventData::*field) {
  // Gives a reference into the user's event data. Writing through it changes the value in memory
  // only; a Save has to follow.
  return User().eventData.*field;
}

// Names the lap being run, so 0 completed laps read 1LAP.
std::string LapText(int completedLaps) { return Format("{0}LAP", completedLaps + 1); }

// RollLapOver has no save of its own and relies on this one to keep its changes, so it has to make
// them before the call.
void CapsuleRewardDataSet(const RaceCourse& course) {
  Saved(course.capsules) = DrawCapsulePositions();
  Save(ESaveData::EventData);
}

void RollLapOver(const RaceCourse& course) {
  // Subtracting keeps what was run beyond the line: 1.03 becomes 0.03 of the new lap.
  Saved(course.percent) -= 1;
  ++Saved(course.lap);
  Saved(course.capsulesOpened) = 0;
  CapsuleRewardDataSet(course);
}

}  // namespace

PopupBoxEventPreview::PopupBoxEventPreview() : TrackRace(kRace) {}
PopupBoxEventZimzamTour::PopupBoxEventZimzamTour() : TrackRace(kTour) {}

void TrackRace::Start() {
  std::vector<float>& capsules = Saved(course.capsules);
  // A list of another size, such as an empty one, is drawn anew. The reference stays valid,
  // because the draw assigns to the same vector.
  if (capsules.size() != kCapsulesPerLap) CapsuleRewardDataSet(course);
  // CapsuleRewardCheck goes through them by index and needs them in track order.
  std::sort(capsules.begin(), capsules.end());

  ShowCountdown(*txRemainingTime, FirstRow<Event_TaiwanRunConstValue>().dtEndDate());
  // Has to come before ReflashLap, which ends up in UpdateNpcGroups and turns and layers the
  // rivals by where they stand.
  PlaceRivals();
  ReflashLap();
  ReflashDrinks();
  After(kFirstCapsuleCheckDelay, [this] { CapsuleRewardCheck(); });

  LogInfo("The runner is at {0} of the lap", Saved(course.percent));
  // A lap that was completed and saved but not yet rolled over gets its finish scene and lottery
  // again.
  if (Saved(course.percent) >= 1) OnLabReward();
}

void TrackRace::Close() {
  if (hold) OnClickUpBooster();
  NotifyManager::Instance().ReflashData(ENotifyType::Event_WembelRunPreview);
}

void TrackRace::PlaceRivals() {
  const auto& constValue = FirstRow<Event_TaiwanRunConstValue>();
  const DateTime now = User().nowTime();
  const DateTime start(now.Year(), course.rivalsStart.month, course.rivalsStart.day, course.rivalsStart.hour);
  const float ratio = RivalRatio(start, constValue.dtEndDate(), now);
  // A rival with a maximum of 50 laps has run 12.5 at a ratio of 0.25: it stands half way round
  // and its label reads 13LAP.
  const auto place = [](UIEventPreviewTrackMover& rival, Text& label, float laps) {
    rival.InstantMoveToPercent(laps);
    label.SetText(LapText(static_cast<int>(laps)));
  };
  place(*TrackMove_2, *txLapBrindlow, constValue.BrindlowMax * ratio);
  place(*TrackMove_3, *txLapTazzel, constValue.TazzelMax * ratio);
}

void TrackRace::PlaceRunner() {
  TrackMove_my->InstantMoveToPercent(Saved(course.percent));
  UpdateNpcGroups();
}

void TrackRace::UpdateNpcGroups() {
  constexpr Vec2 kScaleAbove{1, 1};
  constexpr Vec2 kScaleBelow{-1, 1};
  constexpr int kMiddleLane = 1;

  std::vector<std::pair<int, Node*>> runnersByNearness;
  for (int lane = 0; lane < std::ssize(npcGroups); ++lane) {
    Node& runner = *npcGroups[lane]->Parent();
    const bool isAbove = runner.WorldPosition().y > transTrackHalfPos->WorldPosition().y;
    npcGroups[lane]->scale = isAbove ? kScaleAbove : kScaleBelow;
    // Above the middle the inner lane is the nearest to the viewer, below it the outer one. Lanes
    // 0, 1 and 2 get 1, 0 and -1 above, and -1, 0 and 1 below.
    runnersByNearness.emplace_back(isAbove ? kMiddleLane - lane : lane - kMiddleLane, &runner);
  }
  std::stable_sort(runnersByNearness.begin(), runnersByNearness.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each call puts its runner over the ones before, so the nearest, being last, ends up in front.
  for (const auto& [nearness, runner] : runnersByNearness) runner->BringToFront();
}

void TrackRace::CapsulePosReflash() {
  for (int i = 0; i < kCapsulesPerLap; ++i) {
    UIEventPreviewTrackMover& marker = *uiEventPreviewTrackMovers[i];
    // Capsules are opened in order, so the count of opened ones is also the index of the first
    // that is still on the track.
    marker.SetActive(i >= Saved(course.capsulesOpened));
    marker.InstantMoveToPercent(Saved(course.capsules)[i] - course.markerLead);
  }
}

void TrackRace::CapsuleSpriteReflash() {
  for (int i = 0; i < kCapsulesPerLap; ++i) {
    const auto* row = FindCapsuleReward(i + 1, Saved(course.lap));
    if (!row) return;
    for (const EventPreviewRewardSprite& capsule : eventPreviewRewardSprites) {
      // Type and id both have to match. A marker whose reward is not in the list keeps the picture
      // it has.
      if (capsule.eItemClass != row->RewardType1 || capsule.id != row->RewardType2) continue;
      uiEventPreviewTrackMovers[i]->SpriteReflash(capsule.sptCapsule);
      break;
    }
  }
}

void TrackRace::ReflashLap() {
  txLap->SetText(LapText(Saved(course.lap)));
  txLapInTrack->SetText(LapText(Saved(course.lap)));
  PlaceRunner();
  CapsulePosReflash();
  CapsuleSpriteReflash();
}

void TrackRace::ReflashDrinks() {
  txPowerDrinkCount->SetNumber(Saved(course.drinks));
  objNotifyObject->SetActive(Saved(course.drinks) > 0);
}

void TrackRace::OnClickDownBooster() {
  // A completed lap takes no drinks until its lottery has rolled it over.
  if (Saved(course.drinks) <= 0 || Saved(course.percent) >= 1) return;
  AudioManager::Instance().PlaySFX(kClickSound);
  hold.emplace();
  fxBoost->Show();
}

// Works without a hold as well: it then just hides the effect and saves.
void TrackRace::OnClickUpBooster() {
  hold.reset();
  fxBoost->Hide();
  Save(ESaveData::EventData);
}

void TrackRace::Update() {
  if (hold && hold->Advance(Time::Delta())) BoosterInject();
}

void TrackRace::BoosterInject() {
  constexpr float kPercent = 0.01f;
  if (Saved(course.drinks) <= 0) return OnClickUpBooster();
  const int drinks = hold->Take(std::min(Saved(course.drinks), kMostDrinksPerStep));
  // BoosterAddPer is in hundredths of a lap: at 1.5, two drinks add 0.03.
  Saved(course.percent) += drinks * (FirstRow<Event_TaiwanRunConstValue>().BoosterAddPer * kPercent);
  Saved(course.drinks) -= drinks;
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Pop");
  ReflashDrinks();
  PlaceRunner();
  if (Saved(course.percent) < 1) return CapsuleRewardCheck();
  // Saves the full lap before its scene begins, so that Start can find it if the popup goes away
  // before the lottery has paid.
  OnClickUpBooster();
  OnLabReward();
}

// Opens at most one capsule per call, the next in order. If a step passes two, the second waits
// for the next call.
void TrackRace::CapsuleRewardCheck() {
  int& opened = Saved(course.capsulesOpened);
  if (opened < 0 || opened >= kCapsulesPerLap || Saved(course.capsules)[opened] > Saved(course.percent)) return;
  if (const auto* row = FindCapsuleReward(opened + 1, Saved(course.lap))) {
    // Counted at once, so that a press while its popup is opening cannot find it again.
    ++opened;
    ShowThenGrant({.rewards = {ToReward(*row)}, .then = Guard([this] { CapsulePosReflash(); })});
  }
  // Stops the runner for the reward and saves the raised count.
  OnClickUpBooster();
}

void TrackRace::OnLabReward() {
  // The saved count does not include this lap until it is rolled over, hence the 1 added.
  if (txDoneLap) txDoneLap->SetText(Localize(Str::LapNumber, Saved(course.lap) + 1));
  animRewardOpen->InitData([this] { OpenLottery(); });
  animRewardOpen->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Applause");
}

void TrackRace::OpenLottery() {
  // The lap rolls over with the payment, even if this popup is gone by then.
  const Action lotteryReward = [course = course, redraw = Guard([this] { ReflashLap(); })]() mutable {
    RollLapOver(course);
    redraw();
  };
  const PopupBoxEventPreviewLotteryParam draw{.isReward = true, .actReward = lotteryReward};
  ShowPopup(PopupBoxType::PopupBoxEventPreviewLottery, OnLayer(PopupCanvasType::Popup_Middle, draw),
            Guard([this](Ref<Node>) { animRewardOpen->Hide(); }));
}

void TrackRace::OnClickGoStart() {
  Dismiss();
  ShowPopup(PopupBoxType::PopupBoxPreviewEnter);
}

// Passes no draw, so isReward stays false and the machine opens just for looking.
void TrackRace::OnClickLabRewardOpen() {
  ShowPopup(PopupBoxType::PopupBoxEventPreviewLottery, OnLayer(PopupCanvasType::Popup_Middle));
}

}  // namespace zorvane
