/*
 * Plays up to three rounds of launching a rocket and judging where it stood when the shutter
 * closed. Each round runs from RocketLaunchWait through Launch and Update to OnClickStopRocket,
 * and the photo's end event then calls ResultWait. ResultWait ends the game or puts the rocket
 * back and plays the ready clip, which leads to the next wait. iRound counts from 1 and picks both
 * the round's timing and its mark.
 */
#include "sidegames/games/rocket_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sidegames/games/game_rules.h"

namespace zorvane {
namespace {

constexpr double kAdmireSeconds = 0.5;

}  // namespace

void PopupBoxLuloShopCarrotRocket::SetUp() {
  const Lulo_GameValue& values = Values();
  // Each row holds a round's shortest delay, longest delay and speed, in that order.
  luloShopCarrotRoundDatas = {{values.Value1, values.Value2, values.Value3},
                              {values.Value4, values.Value5, values.Value6},
                              {values.Value7, values.Value8, values.Value9}};
  ResultGroup->InitData([this] { ResultWait(); });
  PutRocketBack();
}

void PopupBoxLuloShopCarrotRocket::PutRocketBack() {
  ResultGroup->Hide();
  Fx_Fire->Hide();
  fx_RocketSmoke->Hide();
  imgRocket->position = transRocketFirstPos->position;
  imgHost->SetSprite("Mascot/Grumbo");
}

void PopupBoxLuloShopCarrotRocket::RocketLaunchWait() {
  After(Random::Range(Round().fRocketLaunchTimeMin, Round().fRocketLaunchTimeMax), [this] { Launch(); });
}

void PopupBoxLuloShopCarrotRocket::Launch() {
  isLaunchMove = true;
  Fx_Fire->Show();
  fx_RocketSmoke->Show();
  imgHost->SetSprite("Mascot/Grumbo_Surprised");
  animPlay->Play(kLaunchClip);
  PlaySound("SFX/LuloShop/LS_SFX_Launch");
}

void PopupBoxLuloShopCarrotRocket::Update() {
  if (!isLaunchMove) return;
  const Vec2 end = transRocketEndPos->position;
  imgRocket->position = MoveTowards(imgRocket->position, end, Round().fRocketLaunchSpeed * Time::Delta());
  // A rocket nobody stopped is photographed at its end position, so it goes through the same
  // judgement as a tap.
  if (imgRocket->position == end) OnClickStopRocket();
}

void PopupBoxLuloShopCarrotRocket::OnClickStopRocket() {
  // Clearing the flag here allows one photo per launch and ignores taps made before the launch.
  if (!std::exchange(isLaunchMove, false)) return;
  const float fPicGameRatio = PhotoFrame::Ratio(rectPicture->GetBox().size.x, imgAim->GetBox().size.x);
  // The offset from the viewfinder is converted to the photo's scale, so the judged height is also
  // where the rocket is drawn in the print.
  const float fPicYPos = (imgRocket->position.y - imgAim->position.y) * fPicGameRatio;
  const bool isLast = iRound >= kRounds;
  isPassed = PhotoFrame::Holds(fPicYPos);
  if (isLast || !isPassed) Settle(isPassed);

  imgPictureInRocket->position.y = fPicYPos;
  CheckSlotGroup->SetActive(isPassed);
  imgClear->SetActive(isPassed && !isLast);
  imgSuccess->SetActive(isPassed && isLast);
  imgMiss->SetActive(!isPassed);
  imgHost->SetSprite(isPassed ? "Mascot/Grumbo_Happy" : "Mascot/Grumbo_Sad");
  ResultGroup->Show();
  PlaySound("SFX/LuloShop/LS_SFX_CameraShutter");
}

void PopupBoxLuloShopCarrotRocket::ResultWait() {
  if (!isPassed) return Lose();
  objClears[iRound - 1]->Show();
  PlaySound("SFX/Common/Common_SFX_Find");
  // After the third good photo iRound becomes 4, which exceeds kRounds and wins.
  if (++iRound > kRounds) {
    PlaySound("SFX/LuloShop/LS_SFX_Grumbo_Pass");
    return Win();
  }
  After(kAdmireSeconds, [this] {
    PutRocketBack();
    animPlay->Play(kReadyClip);
  });
}

}  // namespace zorvane
