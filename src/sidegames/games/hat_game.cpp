/*
 * Plays the hat tower: SetUp gives the hats random kinds, and a button then takes off the top hat
 * or costs time. currentIndex walks down from the last hat to -1, which means that Grumbo's own
 * hat is next. Each removal also lowers the view, whose goal is fBackGroundY, while the background
 * node slides after it. The pointers are placed by the goal and not by the node.
 */
#include "sidegames/games/hat_game.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/format.h"

namespace zorvane {
namespace {

// A hat's drop, in the tower's units.
constexpr float kDropSeconds = 1;
constexpr float kDropDistance = 650;
constexpr float kSidewaysShare = 0.3f;
constexpr float kCurveHeight = 300;
constexpr float kSpinDegrees = 2600;

constexpr float kSlideSeconds = 0.2f;
constexpr double kFanfareDelay = 0.07;

}  // namespace

Sprite HatPicture(int kind) { return Format("SideGames/Hat{0}", kind); }

void LuloShopHatObject::InitData(int kind, bool fallsLeft) {
  num = kind;
  isLeft = fallsLeft;
  imgHat->SetSprite(HatPicture(kind));
}

void LuloShopHatObject::OnRemove() {
  const float side = isLeft ? -1 : 1;
  // The start is kept from the moment of removal, and each step works from it. The arc lifts the
  // hat about 50 at first, leaves it 25 below its start halfway, and ends 650 down and 195 to the
  // side.
  StartRoutine(Tween(kDropSeconds, [this, side, start = GetNode().position](float t) {
    Node& hat = GetNode();
    hat.position =
        start + Vec2{side * kSidewaysShare, -1} * (kDropDistance * t) + Vec2{0, std::sin(t * kPi) * kCurveHeight};
    hat.rotation = side * kSpinDegrees * t;
    hat.alpha = 1 - t;
  }));
}

void PopupBoxLuloShopHat::SetUp() {
  for (std::size_t i = 0; i < imgHats.size(); ++i) imgHats[i]->InitData(Random::Range(1, kHatKinds + 1), i % 2 == 0);
  currentIndex = static_cast<int>(imgHats.size()) - 1;
  bgGroup->position.y = fBackGroundY;
  gauge->Reset(Values().Value1);
  PointAtTop();
}

void PopupBoxLuloShopHat::FirstInit() { StartTimerSound("SFX/Common/Common_SFX_Timer"); }

void PopupBoxLuloShopHat::FixedUpdate() {
  if (!IsRunning()) return;
  gauge->Tick(Time::Delta());
  if (gauge->IsOut()) Lose();
}

void PopupBoxLuloShopHat::OnClickButton(int num) {
  if (!IsRunning()) return;
  // The test of the index comes first because imgHats has no entry at -1. Button 1 takes off a
  // tower hat of kind 1 as well, and reaches Grumbo's own hat once the index is below 0.
  if (currentIndex >= 0 && num == imgHats[currentIndex]->num) return RemoveTopHat();
  if (currentIndex < 0 && num == kGrumbosHat) return LiftOwnHat();
  gauge->Deduct(Values().Value2);
  bgGroup->Get<Animator>()->Play();
  PlaySound("SFX/Default/Common_Denied");
}

void PopupBoxLuloShopHat::RemoveTopHat() {
  LuloShopHatObject& top = *imgHats[currentIndex];
  if (currentIndex > 0) {
    // The step is measured before OnRemove starts to move the hat. It is in tower units, so
    // kTowerScale turns it into the background's: about 46.2 becomes 180. The cap at 0 stops the
    // view at street level if rounding adds up to more.
    const float step = top.GetNode().position.y - imgHats[currentIndex - 1]->GetNode().position.y;
    fBackGroundY = std::min(fBackGroundY + step * kTowerScale, 0.f);
    SlideBackground();
  }
  top.OnRemove();
  --currentIndex;
  PointAtTop();
  PlaySound("SFX/Common/Common_SFX_Pop");
}

void PopupBoxLuloShopHat::SlideBackground() {
  // A quick second press stops the running slide and goes on from where the background is now, so
  // two slides never pull at it together.
  slide.Stop();
  slide = StartRoutine(Tween(kSlideSeconds, [this, from = bgGroup->position.y](float t) {
    bgGroup->position.y = Lerp(from, fBackGroundY, t);
  }));
}

void PopupBoxLuloShopHat::PointAtTop() {
  const Node& top = currentIndex >= 0 ? imgHats[currentIndex]->GetNode() : *imgGrumbo_Hat;
  objPointers->position.y = top.position.y * kTowerScale + fBackGroundY;
  // Counts the top hat, those below it and Grumbo's own: index 15 shows 17, and -1 shows 1.
  txHatsLeft->SetNumber(currentIndex + 2);
}

void PopupBoxLuloShopHat::LiftOwnHat() {
  imgGrumbo_Hat->Hide();
  objPointers->Hide();
  objSurprise->Show();
  imgHost->SetSprite("SideGames/GrumboBare_Surprised");
  WinAfterClip(kResultClip);
  After(kFanfareDelay, [] {
    constexpr const char* kFanfares[] = {"SFX/LuloShop/LS_SFX_Hat_Success1", "SFX/LuloShop/LS_SFX_Hat_Success2"};
    PlaySound(Random::Pick(kFanfares));
  });
}

}  // namespace zorvane
