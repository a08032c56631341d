/*
 * Runs Lulo's presence on one map around the pending visit, which is null, waiting or ready.
 * ShowVisit mirrors that state in the nodes, and Announce shows the popup for a ready visit. Both
 * run on a reflash event and on a timed check, because a visit becomes ready merely by time
 * passing. Taps either move the camera to her, open the game, or offer to shorten the wait.
 */
#include "sidegames/visit/lulo_shop_manager.h"

#include "foundation/json_manager.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "hunt/object_ids.h"
#include "hunt/quests/map_bubble.h"
#include "hunt/scene/find_picture_manager.h"
#include "platform/log.h"
#include "sidegames/frame/side_game_records.h"
#include "sidegames/visit/visit_popup.h"

namespace zorvane {
namespace {

// In real seconds. The minutes on the wait bubble can be this much out of date.
constexpr double kCheckInterval = 30;
constexpr double kPlacementInterval = 0.2;

}  // namespace

void LuloShopManager::Start() {
  const int chapter = User().userInfo.currentChapter;
  // Decided once here. OnEnable reads it too, so a map without visits never starts a check on
  // nodes that were not built.
  isVisiting = !User().isPreviewMode && chapter < kFirstEventChapter;
  if (!isVisiting) return;

  findPictureManager = FindInScene<FindPictureManager>();
  // This must come before the first Reflash: the corner button's view fills objActiveGroup, which
  // ShowVisit uses.
  findPictureManager->transCornerButtons->Add(LuloCornerButtonView(*this));
  FOManager::Instance().OnLuloShopReflash.Subscribe(this, [this] { Reflash(); });
  Reflash();
  if (!PendingVisit()) FOManager::Instance().OnLuloShopNew(chapter);
  StartRoutine(TakePlace());
}

void LuloShopManager::OnEnable() {
  if (isVisiting) RestartCheck();
}

// Shows the state at once, then starts the 30 seconds anew.
void LuloShopManager::Reflash() {
  ShowVisit();
  Announce();
  RestartCheck();
}

void LuloShopManager::ShowVisit() {
  const PLuloShopData* visit = PendingVisit();
  const bool isReady = visit && IsReady(*visit);
  // Both bubbles are children of this node, so without a visit the wait bubble stays unseen
  // although it is set active below.
  UILuloShopNPC->SetActive(visit != nullptr);
  objActiveGroup->SetActive(isReady);
  btAccept->SetActive(isReady);
  UIQuestRemainingTime->SetActive(!isReady);
  if (visit && !isReady)
    txRemainingTime->SetText(Format("{0:0}m", (visit->dtGetTime() - User().nowTime()).TotalMinutes()));
}

void LuloShopManager::Announce() {
  const PLuloShopData* visit = PendingVisit();
  bool& isAnnounced = User().luloShopInfo.isPopupOn;
  // Returning here leaves the flag unset, so an announcement held back by an open game can still
  // come with a later Reflash.
  if (!visit || !IsReady(*visit) || isAnnounced || popupLulo) return;
  // Marked and saved before the popup appears, so restarting the game does not announce the same
  // visit again.
  isAnnounced = true;
  Save(ESaveData::LuloShopInfo);
  ShowPopup(PopupBoxType::PopupBoxLuloShop,
            PopupBoxLuloShopParam{.actMoveLulo = Guard([this] { OnClickLuloShopLeft(); })});
}

void LuloShopManager::RestartCheck() {
  // Stopping the old loop first keeps a single check running, however often this is called.
  check.Stop();
  check = StartRoutine(CheckLuloShop());
}

Routine LuloShopManager::CheckLuloShop() {
  while (true) {
    co_await RealSeconds(kCheckInterval);
    // The corner button still being off means that the last look found no ready visit. Announce
    // has to come before ShowVisit, which switches the button on and would suppress the popup.
    if (!objActiveGroup->IsActiveSelf()) Announce();
    ShowVisit();
  }
}

// Waits until the map has a spot for her. Only then is objPlaced shown, so she is never seen at a
// wrong position, even if ShowVisit has already activated her.
Routine LuloShopManager::TakePlace() {
  while (!findPictureManager->GetLuloShop()) co_await RealSeconds(kPlacementInterval);
  UILuloShopNPC->SetWorldPosition(findPictureManager->GetLuloShop()->WorldPosition());
  objPlaced->Show();
}

void LuloShopManager::OnClickLuloShopLeft() {
  if (!PendingVisit()) return LogError("There is no visit of Lulo's to go to.");
  User().OnFindObjectCameraMove.Fire(UILuloShopNPC->WorldPosition(), kBubbleZoom, ECameraMoveType::LuloShop);
}

void LuloShopManager::OnClickLuloShopBubble() {
  const PLuloShopData* visit = PendingVisit();
  if (!visit) return LogError("Lulo's bubble was tapped without a visit.");
  if (IsReady(*visit)) return OpenGame(visit->gameID);
  ShowPopup(PopupBoxType::PopupBoxFOResetQuestTime, PopupBoxFOResetQuestTimeParam{.luloShopData = *visit});
}

// Goes from the game's ID to its table row, from the row's PopupName to a popup type, and from
// there to the popup. A gap in the table is logged and opens nothing.
void LuloShopManager::OpenGame(int gameID) {
  LogInfo("Lulo's game: {0}", gameID);
  const Lulo_GameData* game = FindRow(&Lulo_GameData::GameID, gameID);
  if (!game) return LogError("Lulo_GameData has no game {0}.", gameID);
  const std::optional<PopupBoxType> type = PopupBoxTypeNamed(game->PopupName);
  if (!type) return LogError("Lulo_GameData names no popup: {0}", game->PopupName);
  if (popupLulo) return LogInfo("A game of Lulo's is open already.");
  ShowPopup(*type, OnLayer(PopupCanvasType::Popup_Middle), Guard([this](Ref<Node> popup) { popupLulo = popup; }));
}

}  // namespace zorvane
