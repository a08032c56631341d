// The lobby's catch area. For the current chapter it shows a lock with its reason, then a gauge that the player fills
// with volts, and once that is full the way into catch mode and its bonus stages.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "foundation/theme/meters.h"
#include "lobby/volt_injector.h"

namespace zorvane {

class LobbyManager;
struct Catch_ChapterInfo;
struct PFindChapterData;

class CatchGauge : public Component {
 public:
  Ref<LobbyManager> lobby;
  Ref<VoltInjector> injector;

  Ref<Node> btCatchLockGroup;
  Ref<Text> txCatchLock;
  Ref<Node> objCatchGaugeGroup;
  Ref<Gauge> imgCatchGauge;
  Ref<Text> txCatchGaugeCount;
  Ref<Node> fxPowerOn;
  Ref<Node> objCatchOpenGroup;
  Ref<Text> txCatchEpisode;
  Ref<Node> btCatchBonusStage;

  void Reflash();

  void OnClickCatchWembelStart() { Enter(false); }
  void OnClickCatchWembelBonus() { Enter(true); }
  void OnClickCatchWembelLock();
  void OnClickPowerDown();
  void OnClickPowerUp();

 private:
  void ShowOnly(const Ref<Node>& group);
  void ShowLock(std::string reason);
  void DrawGauge();
  void GiveFirstGaugeGift();
  void ShowEntry(int episode, bool offersBonus);
  void ReflashOpenChapter();
  void RecipeOpenPopupCheck(PFindChapterData& record);
  void OnGaugeFull();
  void OfferVoltShop(int chapter);
  void Enter(bool isBonusStage);

  const Catch_ChapterInfo* catchChapterInfoJson = nullptr;  // null when the chapter has no catch mode
  std::optional<int> pressedChapter;
};

// The lobby's banner must be built already.
ui::View CatchGaugeView(CatchGauge& gauge, LobbyManager& lobby);

}  // namespace zorvane
