/*
 * Takes an arcade scene through its shared steps, from the opening clouds to the way out. Two
 * flags keep the steps apart: isHalted is set while a pause or trophy popup is up and cleared when
 * it closes, and isLeaving, once set, stays set; either one refuses a new pause or trophy. The
 * final score is kept so that its trophies can be awarded by the timer or on leaving the result,
 * whichever comes first.
 */
#include "arcade/frame/arcade_game.h"

#include "arcade/frame/arcade_column.h"
#include "arcade/frame/first_guide.h"
#include "arcade/frame/pause_popup.h"
#include "arcade/frame/result_popup.h"
#include "arcade/frame/trophies.h"
#include "arcade/frame/trophy_popup.h"
#include "engine/core/time.h"
#include "foundation/json_manager.h"
#include "foundation/reward_grants.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/scene_wipe.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr double kFirstGuideDelay = 1.5;
constexpr double kTrophyRewardDelay = 0.1;
constexpr double kFinalTrophyDelay = 1;

}  // namespace

void ArcadeGame::Start() {
  Node& scene = World::Current().Scene();
  scene.Add(WipeOpenView());
  scene.Add(WipeCloseView() | FIELD(*this, popupSceneConversion) | ui::Name("objSceneConversion"));
  if (ColumnOf(pack).hasBanner) AdsManager::Instance().BannerAdLoad(false);
  StartGame();
}

// The flag is set when the guide is scheduled, not when it closes, so any later call runs its step
// at once.
void ArcadeGame::AfterFirstGuide(Action step) {
  PreferenceFlag& seen = User().*ColumnOf(pack).firstGuideSeen;
  if (seen) return step();
  seen = true;
  After(kFirstGuideDelay, [this, step] { ShowFirstGuide(pack, PopupCanvasType::Popup_Bottom, Guard(step)); });
}

void ArcadeGame::OnClickPause() {
  // The exchange tests and sets the flag together, so a second tap, or a tap under a trophy, does
  // nothing.
  if (isLeaving || std::exchange(isHalted, true)) return;
  PopupBoxWRPauseParam pause{.pack = pack};
  pause.NoTouchAlpha = pauseHidesPlay ? 1 : 0;
  pause.actExit = Guard([this] { LeaveFor(ESceneType::Lobby); });
  pause.actClose = Guard([this] {
    isHalted = false;
    OnResumed();
  });
  OnPaused();
  ShowPopup(PopupBoxType::PopupBoxWRPause, pause);
}

void ArcadeGame::TrophyCheckAllSoon(double score) {
  finalScore = score;
  After(kFinalTrophyDelay, [this] { AwardFinalTrophies([] {}); });
}

// Calls itself again each time a popup closes, until AwardTrophy finds nothing more. A score that
// reaches two new grades shows two popups, and `then` runs after the second closes. Without a
// final score it runs at once.
void ArcadeGame::AwardFinalTrophies(Action then) {
  if (!finalScore || !AwardTrophy(*finalScore, [this, then] { AwardFinalTrophies(then); })) then();
}

bool ArcadeGame::AwardTrophy(double value, Action afterPopup) {
  if (isHalted || isLeaving || !hasTrophyRecord || TrophyGradeOf(pack) >= ETrophyType::Legend) return false;
  const TrophyData* trophy = FindTrophyRow(pack, NextTrophyGrade(pack));
  if (!trophy || value < trophy->ConditionValue) return false;

  PGamePackData* record = FindPackRecord(pack);
  if (!record) {
    // Stops further tries in this scene, so the error is logged once and not at every physics
    // step.
    hasTrophyRecord = false;
    LogError("트로피 정보를 저장하려 하는데 오락실 게임 데이터 정보가 없음!");
    return false;
  }
  // Recorded before the popup opens, so that the next try looks for the grade after this one.
  record->iTrophyGrade = trophy->TrophyType;
  RewardGrants::Instance().GrantSoon(
      {.rewards = ToRewards(RowsWhere(&TrophyReward::RewardID, trophy->RewardID)), .delay = kTrophyRewardDelay});

  const Action resume = Guard([this, afterPopup] {
    // Must come before afterPopup, which may try for another trophy; AwardTrophy refuses while the
    // flag is set.
    isHalted = false;
    if (afterPopup) afterPopup();
  });
  ShowPopup(PopupBoxType::PopupBoxTrophy,
            PopupBoxTrophyParam{.eGamePackType = pack, .trophyDataJson = trophy, .actClose = resume});
  isHalted = true;
  Time::SetScale(0);
  return true;
}

void ArcadeGame::OpenResult(const ArcadeResult& result, Action onLeave) {
  const ArcadeColumn& column = ColumnOf(pack);
  // The inner callback outlives this function, so it copies the scene and onLeave. It puts the
  // final trophies before the exit, so leaving ahead of the timer does not lose them.
  const auto leavingFor = [&](ESceneType scene) -> Action {
    return Guard([this, onLeave, scene] {
      if (onLeave) onLeave();
      AwardFinalTrophies([this, scene] { LeaveFor(scene); });
    });
  };
  const ArcadeResultParam param{
      .result = result, .actExit = leavingFor(ESceneType::Lobby), .actRestart = leavingFor(column.scene)};
  ShowPopup(column.resultPopup, OnLayer(column.resultLayer, param));
}

void ArcadeGame::LeaveFor(ESceneType scene) {
  // Set first, so that no pause or trophy can open while the clouds close.
  isLeaving = true;
  if (scene == ESceneType::Lobby) User().eLobbyActive = ELobbyActive::GamePackGroup;
  popupSceneConversion->InitData([scene] { LoadScene(scene); });
  popupSceneConversion->Show();
}

ui::View PauseButtonView(ArcadeGame& game) {
  return theme::RoundButton(theme::Sign::Pause, ACTION(game, OnClickPause), theme::kBlue) | ui::Anchor(ui::kTopLeft) |
         ui::Margin(theme::kMargin) | FIELD(game, btPause);
}

ui::View SkipButtonView(ArcadeGame& game, const ui::Command& skip) {
  return theme::Button(Str::Skip, skip, {.color = theme::kBlue, .width = 360, .height = 150}) |
         ui::Anchor(ui::kTopRight) | ui::Margin(theme::kMargin) | FIELD(game, btSkip);
}

}  // namespace zorvane
