/*
 * Builds a hand's picture path from its side and its enum value, which starts at 1, and sets it on
 * that side's image.
 */
#include "arcade/rsp/rsp_hands_group.h"

#include "foundation/enums.h"
#include "platform/format.h"

namespace zorvane {

Sprite HandPicture(bool isEnemy, RSPHand hand) {
  constexpr const char* kHandNames[] = {"Rock", "Scissors", "Paper"};
  return Format("Rsp/{0}{1}", isEnemy ? "Frog" : "Player", kHandNames[ToInt(hand) - 1]);
}

void RSPHandsGroup::OnChangeImage(bool isEnemy, RSPHand hand) {
  (isEnemy ? imgEnemyHand : imgPlayerHand)->SetSprite(HandPicture(isEnemy, hand));
}

}  // namespace zorvane
