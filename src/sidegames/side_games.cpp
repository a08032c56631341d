#include "sidegames/side_games.h"

#include "hunt/scene/find_picture_manager.h"
#include "sidegames/frame/reward_popup.h"
#include "sidegames/games/quiz_game.h"
#include "sidegames/visit/lulo_shop_manager.h"
#include "sidegames/visit/visit_popup.h"

namespace zorvane {

void RegisterSideGames() {
  World::Current().RegisterTemplate(kShopCharacterTemplate,
                                    []() -> std::unique_ptr<Node> { return ui::Make<LuloShopManager>(LuloShopView); });
  RegisterVisitPopup();
  RegisterSideGameReward();
  RegisterPopup<PopupBoxLuloShopQuiz>(PopupBoxType::PopupBoxLuloShopQuiz, QuizGameView);
}

}  // namespace zorvane
