// The frame of the six side games: guide, start, intro, and the win or loss that moves the game's level. A game derives
// from it, plays between FirstInit and its call of Win or Lose, and builds its view with "side_game_view.h".
#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/popup/popup_box.h"
#include "foundation/tables/common_tables.h"
#include "foundation/widgets/anim_end_event.h"
#include "sidegames/frame/reward_popup.h"
#include "sidegames/frame/side_game_records.h"
#include "startup/analytics_event.h"

namespace zorvane {

class SideGame : public Popup<> {
 public:
  void Awake() final;
  void OnDestroy() final { StopTimerSound(); }
  void Close() override;

  void OnClickGameStart();
  void OnClickClose();

  // From the end of the intro until the outcome is settled.
  bool IsRunning() const { return phase == Phase::Running; }

  Ref<Node> objGuide;
  Ref<Node> objPrize;
  Ref<Text> txLevel;
  Ref<AnimEndEvent> PlayGroup;
  Ref<Animator> animPlay;
  Ref<Node> imgSuccessDone;
  Ref<AnimEndEvent> FailGroup;
  // On it: when Lulo comes back with the next game.
  Ref<Text> txComeBack;

 protected:
  SideGame(SideGameId game, EAnalyticsLogEvent startEvent) : gameID(game), startEvent(startEvent) {}

  virtual void SetUp() = 0;
  // The intro has ended.
  virtual void FirstInit() = 0;

  // A game that is played for something other than a visit replaces these.
  virtual int PlayedLevel() { return LevelOf(gameID); }
  virtual void ShowPrize();
  virtual void OnStarted();
  virtual void OnWon();
  // Also tells when Lulo comes back.
  virtual void OnLost();

  const Lulo_GameValue& Values() const { return *gameValueJson; }
  void ShowPrizeOnGuide(const FO_RewardData& prize);

  // Ends the play before its outcome is shown. A win is safe from here on, even if the game quits.
  void Settle(bool isWon);
  // The first call of either ends the game.
  void Win();
  void Lose();
  // Plays a clip of the play group, and wins at its end.
  void WinAfterClip(std::string_view clip);
  // Runs `payout` once the player has seen the win, or as the popup closes if that comes first.
  void PayOutSoon(Action payout);

  void StartTimerSound(std::string_view sound);
  void StopTimerSound();

 private:
  enum class Phase { Guide, Intro, Running, WinDue, LossDue, Over };

  bool End();
  // Raises the level and makes the prize owed, once.
  void SecureWin();
  void PayOut();

  const SideGameId gameID;
  const EAnalyticsLogEvent startEvent;
  const Lulo_GameValue* gameValueJson = nullptr;
  Phase phase = Phase::Guide;
  int rewardID = -1;
  bool isWinSecured = false;
  std::optional<PopupBoxLuloShopRewardParam> offer;  // until its popup opens
  Action pendingPayout;
  Ref<AudioSource> audioSourceTimer;
};

}  // namespace zorvane
