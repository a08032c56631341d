// The frame around every arcade game: first guide, pause, trophies, payout, result and the way out. A game's scene
// controller derives from it and calls each step at its own moment:
//
//   class SpyManager : public ArcadeGame {
//     SpyManager() : ArcadeGame(EGamePackType::Ziz007) {}
//     void StartGame() override { AfterFirstGuide([this] { PlayIntro(); }); }
//     void AddScore(int points) { TrophyCheck(score += points); }
//     void OnFail() {
//       const ArcadeResult result = PayOut(pack, {.score = score, .count = round});
//       AfterReal(2, [this, result] { OpenResult(result); });
//     }
//   };
//
// The frame brings the banner and the clouds that open and close the scene. Its facts about each game are in
// "arcade/frame/arcade_column.h". A game registers its scene, and its guide through "arcade/frame/first_guide.h".
#pragma once

#include "arcade/frame/arcade_payout.h"
#include "engine/ui/view.h"
#include "foundation/scenes.h"

namespace zorvane {

class AnimEndEvent;

class ArcadeGame : public Component {
 public:
  // The room that the banner takes at the bottom of the screen, in canvas units.
  static constexpr float kBannerRoom = 260;

  void Start() final;
  void OnClickPause();

  const EGamePackType pack;
  Ref<Node> btPause;
  Ref<Node> btSkip;

 protected:
  explicit ArcadeGame(EGamePackType pack) : pack(pack) {}

  virtual void StartGame() = 0;
  // The pause popup stops game time. These are for what runs on another clock.
  virtual void OnPaused() {}
  virtual void OnResumed() {}

  // Runs `step` at once or, on the first play, when the guide has been closed.
  void AfterFirstGuide(Action step);
  // Awards the next grade if `value` reaches it, and stops game time until its popup is closed. Cheap enough for every
  // physics step.
  void TrophyCheck(double value) { AwardTrophy(value, {}); }
  // Awards every grade that a final score reaches, one popup after another: in a second, or sooner if the player
  // leaves the result before then.
  void TrophyCheckAllSoon(double score);
  // Its buttons lead back to the hall or into a new play; `onLeave` runs before either.
  void OpenResult(const ArcadeResult& result, Action onLeave = {});

  // The clouds are closing over the scene.
  bool IsLeaving() const { return isLeaving; }

  bool pauseHidesPlay = false;  // for a game that could be studied while paused

 private:
  // Answers whether there was one to award.
  bool AwardTrophy(double value, Action afterPopup);
  void AwardFinalTrophies(Action then);
  void LeaveFor(ESceneType scene);

  Ref<AnimEndEvent> popupSceneConversion;
  std::optional<double> finalScore;
  bool isHalted = false;  // under the pause or a trophy
  bool hasTrophyRecord = true;
  bool isLeaving = false;
};

// Both place themselves in a stack that fills the screen: pause at the top left, skip at the top right.
ui::View PauseButtonView(ArcadeGame& game);
ui::View SkipButtonView(ArcadeGame& game, const ui::Command& skip);

}  // namespace zorvane
