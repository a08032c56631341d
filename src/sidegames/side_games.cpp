/*
 * Ties the side games to the keys by which they are later created. Lulo's map figure becomes a
 * node template of the current World, and each of the six games pairs a popup class with the
 * function that builds its view. LuloShopManager::OpenGame later asks for a game by its popup type
 * alone.
 */
#include "sidegames/side_games.h"

#include "hunt/scene/find_picture_manager.h"
#include "sidegames/frame/reward_popup.h"
#include "sidegames/games/cone_game.h"
#include "sidegames/games/dynamite_game.h"
#include "sidegames/games/hat_game.h"
#include "sidegames/games/quiz_game.h"
#include "sidegames/games/rocket_game.h"
#include "sidegames/games/stopwatch_game.h"
#include "sidegames/visit/lulo_shop_manager.h"
#include "sidegames/visit/visit_popup.h"

namespace zorvane {

void RegisterSideGames() {
  // A factory is stored, not a node: each call builds a new manager together with its view.
  World::Current().RegisterTemplate(kShopCharacterTemplate,
                                    []() -> std::unique_ptr<Node> { return ui::Make<LuloShopManager>(LuloShopView); });
  RegisterVisitPopup();
  RegisterSideGameReward();
  RegisterPopup<PopupBoxLuloShopQuiz>(PopupBoxType::PopupBoxLuloShopQuiz, QuizGameView);
  RegisterPopup<PopupBoxLuloShopCone>(PopupBoxType::PopupBoxLuloShopCone, ConeGameView);
  RegisterPopup<PopupBoxLuloShopDynamite>(PopupBoxType::PopupBoxLuloShopDynamite, DynamiteGameView);
  RegisterPopup<PopupBoxLuloShopCarrotRocket>(PopupBoxType::PopupBoxLuloShopCarrotRocket, RocketGameView);
  RegisterPopup<PopupBoxLuloShopHat>(PopupBoxType::PopupBoxLuloShopHat, HatGameView);
  RegisterPopup<PopupBoxLuloStopWatch>(PopupBoxType::PopupBoxLuloStopWatch, StopWatchGameView);
}

}  // namespace zorvane
