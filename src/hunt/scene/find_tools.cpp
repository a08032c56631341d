/*
 * Carries out the find tools. A tap picks targets from the map, takes one from the stock and
 * starts the tool; isItemUse then blocks all four until that run has ended. Marker and magnifier
 * move the camera and point once it arrives. UFO and magnet pick their objects up, fly each to a
 * landing spot, and find it there.
 */
#include "hunt/scene/find_tools.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "hunt/list/world_marker.h"
#include "hunt/map/hunt_map.h"
#include "hunt/scene/tap_feedback.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr float kToolZoom = 8;
constexpr double kBusyAfterTakeOff = 2;
constexpr float kCarriedScale = 1.5f;

// Where the UFO sets its objects down, from the middle of the view, by how many there are.
constexpr float kUfoLandingX[][4] = {{0}, {0.35f, -0.73f}, {-0.65f, 0, 0.65f}, {-0.35f, 0.35f, -0.73f, 0.73f}};
constexpr float kUfoLandingY = -3;

float Scatter() { return Random::Range(-0.5f, 0.5f); }

// Returns a reference into the player's data, so that --StockOf(tool) lowers the stock itself.
int& StockOf(FindTool tool) { return *User().findObjectInfo.ToolCount(ToInt(tool)); }

}  // namespace

void FindTools::Start() {
  UIItemReflash();
  DataManager::Instance().OnReflashRewardCount.Subscribe(this, [this](EItemClass itemClass) {
    if (itemClass == EItemClass::FOItem) UIItemReflash();
  });
}

void FindTools::UIItemReflash() {
  for (const UIFOItemData& cell : uiFOItemDatas) {
    const int stock = DataManager::GetShownCount(EItemClass::FOItem, ToInt(cell.id));
    cell.txItemCount->SetNumber(stock);
    cell.objGetCount->SetActive(stock > 0);
    cell.objBuy->SetActive(stock <= 0);
  }
}

void FindTools::OnBuyItemShopShow() {
  ShowPopup(PopupBoxType::PopupBoxShopFindItem, OnLayer(PopupCanvasType::Popup_Middle));
}

void FindTools::OnClickUseItem(FindTool tool) {
  if (isItemUse) return;
  if (StockOf(tool) < 1) return OnBuyItemShopShow();
  // isItemUse is cleared before the effect has played out, so the effect's own node is checked
  // too. This holds back only the tool whose effect is still showing.
  if (!currentMap || EffectOf(tool).IsActiveSelf()) return;

  // Targets are chosen before the stock is touched, so a tool without work can still turn back for
  // free.
  const Targets targets = PickTargets(tool);
  if (targets.empty()) {
    if (tool == FindTool::Magnifier) ShowNotice(Localize(nothingToMagnify));
    return LogInfo("찾아줄 오브젝트가 없음!");
  }
  // Set before Run, which leads to the code that clears it. The other way round, a camera that
  // reports at once would leave the flag set and the tools blocked.
  isItemUse = true;
  --StockOf(tool);
  Run(tool, targets);
  User().SetCollectionValue(ECollectionType::FOItem, ToInt(tool), -1, 1);
  Save(ESaveData::CollectionType);
  UIItemReflash();
}

Node& FindTools::EffectOf(FindTool tool) const {
  if (tool == FindTool::Ufo) return *objFx_UFO;
  if (tool == FindTool::Magnet) return *objFx_Magnet;
  return (tool == FindTool::Marker ? objFx_BoardMarker : objFx_Magnifier)->GetNode();
}

FindTools::Targets FindTools::PickTargets(FindTool tool) const {
  switch (tool) {
    case FindTool::Marker:
      return currentMap->GetFindObjects(1);
    case FindTool::Ufo:
      return currentMap->GetFindObjects(Random::Range(3, 5));
    case FindTool::Magnet:
      return currentMap->GetFindObjects(Random::Range(2, 4));
    case FindTool::Magnifier:
      // Without a piece the switch ends here and the empty list below is returned, which
      // OnClickUseItem takes as nothing to do.
      if (const Ref<Findable> piece = currentMap->GetPieceObject()) return {piece};
  }
  return {};
}

void FindTools::Run(FindTool tool, const Targets& targets) {
  // Needs at least one target; OnClickUseItem has turned back on an empty list.
  const Vec2 first = targets.front()->GetNode().WorldPosition();
  switch (tool) {
    case FindTool::Marker:
      PointAt(first, objFx_BoardMarker, "SFX/FindPicture/FP_SFX_BoardMarker");
      break;
    case FindTool::Ufo:
      StartRoutine(RunUfo(targets));
      break;
    case FindTool::Magnet:
      StartRoutine(RunMagnet(targets));
      break;
    case FindTool::Magnifier:
      PointAt(first, objFx_Magnifier, "SFX/Common/Common_SFX_Sparkle");
      break;
  }
}

void FindTools::PointAt(Vec2 world, Ref<WorldMarker> pointer, std::string sound) {
  // Subscribed before the move is fired, so that even a move that ends at once is heard. The
  // arguments are captured by copy, because the caller's are gone when the camera arrives.
  aOnClickUseItem = User().OnFindObjectCameraMoveDone.Subscribe(this, [=, this] {
    pointer->ShowAt(world);
    AudioManager::Instance().PlaySFX(sound);
    isItemUse = false;
    // Makes the wait a single one; otherwise every later camera move would show the pointer again.
    // It stands last because dropping the subscription may destroy this lambda and its captures.
    aOnClickUseItem.Stop();
  });
  User().OnFindObjectCameraMove.Fire(world, kToolZoom, ECameraMoveType::ItemUse);
}

// Aims the camera at the spot it already shows, so only the zoom changes. Each PickUp here is
// matched by the PutBack at the end of Fly.
void FindTools::Gather(const Targets& targets, Node& effect) {
  User().OnFindObjectCameraMove.Fire(Camera::Main().ViewPosition(), kToolZoom, ECameraMoveType::ItemUse);
  for (const Ref<Findable>& object : targets) object->PickUp();
  effect.Show();
}

// Takes the targets by value: the routine goes on after Run has returned, when a reference to the
// caller's list would dangle.
Routine FindTools::RunUfo(Targets targets) {
  constexpr double kArrival = 1.5;
  constexpr float kBetweenFinds = 0.5f;
  Gather(targets, *objFx_UFO);
  AudioManager::Instance().PlaySFX("SFX/FindPicture/FP_SFX_UFO");
  co_await Seconds(kArrival);

  const Vec2 middle = Camera::Main().ViewPosition();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // The row is chosen by the number of targets: with three it is {-0.65, 0, 0.65}, and the
    // second object lands straight below the middle, 2.5 to 3.5 units down. There are rows for one
    // to four targets, so PickTargets must not ask for more.
    const Vec2 landing{kUfoLandingX[targets.size() - 1][i], kUfoLandingY + Scatter()};
    // All take off together and land after the default one second, but are found in turn: with
    // three objects, 1, 1.5 and 2 seconds after take-off.
    StartRoutine(Fly({.object = targets[i],
                      .start = middle,
                      .end = middle + landing,
                      .startScale = kCarriedScale,
                      .waitDelayTime = kBetweenFinds * i}));
  }
  co_await Seconds(kBusyAfterTakeOff);
  isItemUse = false;
}

Routine FindTools::RunMagnet(Targets targets) {
  constexpr double kSoundDelay = 0.3;
  constexpr double kArrival = 0.35;
  constexpr float kPullSeconds = 0.75f;
  constexpr float kBetweenFinds = 0.35f;
  Gather(targets, *objFx_Magnet);
  After(kSoundDelay, [] { AudioManager::Instance().PlaySFX("SFX/FindPicture/FP_SFX_Magnet"); });
  co_await Seconds(kArrival);

  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Vec2 landing{Scatter(), Random::Range(-2.f, -1.f)};
    // The pull takes 0.75 seconds for each, and the finds follow 0.35 apart: at 0.75, 1.1 and 1.45
    // seconds for three objects.
    StartRoutine(Fly({.object = targets[i],
                      .start = targets[i]->GetNode().position,
                      .end = Camera::Main().ViewPosition() + landing,
                      .endScale = kCarriedScale,
                      .duration = kPullSeconds,
                      .easesOut = true,
                      .waitDelayTime = kBetweenFinds * i}));
  }
  co_await Seconds(kBusyAfterTakeOff);
  isItemUse = false;
}

// The flight is held by value in the routine, so the references that move captures stay good
// across the waits. The UFO's objects shrink from 1.5 to 1 on the way, the magnet's grow from 1 to
// 1.5.
Routine FindTools::Fly(Flight flight) {
  Node& node = flight.object->GetNode();
  node.order = HuntMap::kCarriedOrder;
  node.Show();
  const std::function<void(float)> move = [&](float time) {
    // Easing out covers most of the way early: at half the time, 1 - 0.5 * 0.5 puts the object at
    // 0.75 of the distance.
    const float progress = flight.easesOut ? 1 - (1 - time) * (1 - time) : time;
    node.position = Lerp(flight.start, flight.end, progress);
    node.scale = Vec2{1, 1} * Lerp(flight.startScale, flight.endScale, progress);
  };
  co_await Tween(flight.duration, move);
  co_await Seconds(flight.waitDelayTime);

  // Found before PutBack, while the object still stands where it landed. The map's condition is
  // checked last, once for each object.
  Find(*flight.object);
  node.order.reset();
  flight.object->PutBack();
  currentMap->ReflashCondition();
}

void FindTools::Find(Findable& object) {
  object.OnClickObject();
  VibrateForTap();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Find");
}

void FindTools::FindAll() {
  constexpr int kMost = 200;
  constexpr double kFindDelay = 0.01;
  constexpr double kCheckDelay = 1;
  const Targets targets = currentMap ? currentMap->GetFindObjects(kMost) : Targets{};
  if (targets.empty()) return LogInfo("찾아줄 오브젝트가 없음!");
  for (const Ref<Findable>& object : targets) {
    object->Show();
    After(kFindDelay, [this, object] { Find(*object); });
  }
  // One check for the whole batch, well after the finds at 0.01 seconds, instead of one for each
  // object.
  After(kCheckDelay, [this] { currentMap->ReflashCondition(); });
}

}  // namespace zorvane
