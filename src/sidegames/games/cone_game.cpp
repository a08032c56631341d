/*
 * Plays a memory round: an object flies to the hat, and the player picks it out among several
 * buttons while a gauge runs down. Deal chooses the objects and starts the flight, FixedUpdate
 * moves the flyer and the gauge, and a press is judged in OnClickAnswerSelect. DealAfterVerdict
 * then waits for the verdict to be seen before it deals again. The flag isMoveFO is true while an
 * answer is open, and the table values set the pace.
 */
#include "sidegames/games/cone_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/palette.h"

namespace zorvane {

void LuloShopConeButton::InitData(int objectId) {
  num = objectId;
  imgFO->SetSprite(SpriteManager::GetSpriteFindObject(num));
  objSelect->Hide();
}

void LuloShopConeButton::ShowVerdict(bool isRight) {
  objSelect->outlineColor = isRight ? theme::kGreen : theme::kAlert;
  objSelect->color = objSelect->outlineColor.WithAlpha(0.3f);
  objSelect->Show();
  GetNode().Get<Animator>()->Play(isRight ? "Bump" : "Shake");
}

void PopupBoxLuloShopCone::SetUp() {
  gauge->Reset(Values().Value5);
  ScaleHat(Values().Value3);
  for (const Ref<LuloShopConeButton>& button : luloShopConeButtons) {
    button->actClick = [this](LuloShopConeButton& pressed) { OnClickAnswerSelect(pressed); };
  }
}

void PopupBoxLuloShopCone::FirstInit() {
  Deal();
  StartTimerSound("SFX/Common/Common_SFX_Timer2");
}

// With fewer objects left than buttons, the others keep what they showed.
void PopupBoxLuloShopCone::Deal() {
  std::vector<int> objects = deck.Deal();
  // The first object dealt is the answer, so it must be noted before the shuffle. From 7, 3, 9 the
  // answer stays 7 wherever its button ends up.
  answer = objects.front();
  Random::Shuffle(objects);
  for (const Ref<LuloShopConeButton>& button : luloShopConeButtons) button->objSelect->Hide();
  for (std::size_t i = 0; i < objects.size(); ++i) luloShopConeButtons[i]->InitData(objects[i]);

  const Sprite picture = SpriteManager::GetSpriteFindObject(answer);
  imgMoveFO->SetSprite(picture);
  imgSuccessFO->SetSprite(picture);
  imgHost->SetSprite("Mascot/Wembel");
  isMoveFO = true;
  objFlyer->Show();
  BeginFlight();
}

void PopupBoxLuloShopCone::BeginFlight() {
  objFlyer->position = transFirstPos->position;
  isWaiting = false;
  fWaitTimer = 0;
  PlaySound("SFX/Common/Common_SFX_Swoosh02");
}

void PopupBoxLuloShopCone::FixedUpdate() {
  if (!IsRunning()) return;
  if (isMoveFO) Fly(Time::Delta());
  // The gauge keeps running while a verdict is shown; isMoveFO stops just the flight.
  gauge->Tick(Time::Delta());
  if (!gauge->IsOut()) return;
  objFlyer->Hide();
  Lose();
}

void PopupBoxLuloShopCone::Fly(float seconds) {
  if (isWaiting) {
    fWaitTimer += seconds;
    // Unanswered, the flight repeats after a pause of Value2 seconds, so the player can watch it
    // again.
    if (fWaitTimer >= Values().Value2) BeginFlight();
    return;
  }
  objFlyer->position = MoveTowards(objFlyer->position, transEndPos->position, Values().Value1 * seconds);
  // The exact comparison relies on MoveTowards stopping at the end point instead of passing it.
  // The buttons first appear on arrival, so no choice can be made before one full flight.
  if (objFlyer->position != transEndPos->position) return;
  isWaiting = true;
  imgConeHat->Get<Animator>()->Play();
  btSelectGroup->Show();
}

void PopupBoxLuloShopCone::OnClickAnswerSelect(LuloShopConeButton& button) {
  // isMoveFO falls with the first accepted press and rises again in Deal, so a second press during
  // the verdict is ignored.
  if (!IsRunning() || gauge->IsOut() || !isMoveFO) return;
  const bool isRight = button.num == answer;
  isMoveFO = false;
  objFlyer->Hide();
  button.ShowVerdict(isRight);
  imgHost->SetSprite(isRight ? "Mascot/Wembel_Surprised" : "Mascot/Wembel_Happy");
  PlaySound(isRight ? "SFX/Common/Common_SFX_Find" : "SFX/Default/Common_Denied");
  if (isRight) {
    objClears[iRound]->Show();
    SuccessGroup->Show();
    // iRound still counts the rounds before this one, hence the + 1. The last right answer wins at
    // once and deals no further round.
    if (iRound + 1 >= kRounds) return Win();
  } else {
    gauge->Deduct(Values().Value6);
  }
  StartRoutine(DealAfterVerdict(isRight));
}

Routine PopupBoxLuloShopCone::DealAfterVerdict(bool wasRight) {
  while (SuccessGroup->IsActiveSelf() || gauge->IsShowingLoss()) co_await NextFrame();
  // The gauge may have run out during the wait, and a finished game must not be dealt again.
  if (!IsRunning()) co_return;
  if (wasRight) {
    ++iRound;
    ScaleHat(Values().Value3 - Values().Value4 * (iRound + 1));
  }
  btSelectGroup->Hide();
  animPlay->Play(kNextClip);
  Deal();
}

}  // namespace zorvane
