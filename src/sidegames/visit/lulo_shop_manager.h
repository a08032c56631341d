// Lulo on a chapter's map. She shows the wait for her next game, announces it when it is ready, and opens it from her
// bubble. The visits themselves are issued by FOManager.
#pragma once

#include "engine/ui/view.h"
#include "foundation/records/user_data_wrapper.h"

namespace zorvane {

class FindPictureManager;

class LuloShopManager : public Component {
 public:
  void Start() override;
  void OnEnable() override;

  void OnClickLuloShopLeft();
  void OnClickLuloShopBubble();

  Ref<Node> objActiveGroup;  // her button at the screen's edge
  Ref<Node> UILuloShopNPC;
  Ref<Node> objPlaced;  // all of her, hidden until the map has given her a place
  Ref<Node> btAccept;
  Ref<Node> UIQuestRemainingTime;
  Ref<Text> txRemainingTime;

 private:
  void Reflash();
  void ShowVisit();
  void Announce();
  void OpenGame(int gameID);

  void RestartCheck();
  Routine CheckLuloShop();
  Routine TakePlace();

  Ref<FindPictureManager> findPictureManager;
  Ref<Node> popupLulo;
  Handle check;
  bool isVisiting = false;  // this chapter gets visits
};

ui::View LuloShopView(LuloShopManager& shop);
ui::View LuloCornerButtonView(LuloShopManager& shop);

}  // namespace zorvane
