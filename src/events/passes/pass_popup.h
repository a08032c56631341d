// The popups of the season pass and of the volt pass, which has no dates.
#pragma once

#include "engine/ui/scroll_view.h"
#include "events/passes/pass_rules.h"
#include "foundation/popup/popup_box.h"
#include "foundation/theme/meters.h"

namespace zorvane {

struct Event_FOPassInfo;
struct ShopData;

// A level of the season pass.
class UIEventPassContent : public Component {
 public:
  void InitData(Pass shownPass, const PassLevel& shownLevel);
  void OnClickGetFree() { Claim(PassTrack::Free); }
  void OnClickGetPaid() { Claim(PassTrack::Paid); }

  Ref<Text> txEnergyCount;
  Ref<Node> objReached;
  Ref<Node> btGetFree;
  Ref<Node> imgGetCheckFree;
  Ref<Node> btGetPaid;
  Ref<Node> imgGetCheckPaid;
  Ref<Node> imgLockPaid;

 private:
  void Reflash();
  void Claim(PassTrack track);

  Pass pass;
  PassLevel level;
};

// A level of the volt pass.
class UIBoltPassContent : public UIEventPassContent {};

class PassPopup : public Popup<> {
 public:
  explicit PassPopup(PassKind kind) : pass(kind) {}

  void Start() override;
  void OnClickBuyPass();

  Ref<Gauge> imgGauge;
  Ref<Text> txProgress;
  Ref<ScrollView> scroll;
  Ref<Node> transContent;
  Ref<Node> objBuy;
  Ref<Text> txPrice;

 protected:
  virtual void Buy();

 private:
  void _OnReflash();
  void ScrollToNextReward();

  Pass pass;
  const ShopData* shopDataPass = nullptr;
};

class PopupBoxEventPass : public PassPopup {
 public:
  PopupBoxEventPass() : PassPopup(PassKind::Season) {}

  void Start() override;
  void Close() override;

  Ref<Node> objSeason;
  Ref<Text> txRemainTime;

 private:
  void Buy() override;

  const Event_FOPassInfo* passInfoJson = nullptr;
};

class PopupBoxEventCatchThePass : public PassPopup {
 public:
  PopupBoxEventCatchThePass() : PassPopup(PassKind::Volt) {}

  void Close() override;
};

ui::View SeasonPassView(PopupBoxEventPass& popup);
ui::View VoltPassView(PopupBoxEventCatchThePass& popup);
// The picture and name of the season that begins in that month.
ui::View SeasonBannerView(int month);
ui::View PassLevelView(PassKind kind, const PassLevel& level);

}  // namespace zorvane
