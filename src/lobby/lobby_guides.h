// The lobby's picture guides: the welcome, the catch gauge, and how a closed chapter opens.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

inline constexpr int kFirstGaugeGift = 1000;  // volts

struct PopupBoxGuideLobbyParam : PopupBoxBaseParam {
  Action actClose;
};

class PopupBoxGuideLobby : public Popup<PopupBoxGuideLobbyParam> {
 public:
  void Close() override;
};

class PopupBoxGuideCatchLobby : public Popup<> {};

class PopupBoxGuideNubbOpen : public Popup<> {
 public:
  Ref<Text> txPrice;

  void Start() override;
  void Close() override;
};

void RegisterLobbyGuides();

}  // namespace zorvane
