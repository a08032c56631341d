// The arcade hall's two popups: the news of a game just unlocked, and the guide of the first visit.
#pragma once

#include <string>

#include "foundation/popup/popup_box.h"

namespace zorvane {

struct PopupBoxGamePackOpenParam : PopupBoxBaseParam {
  Sprite sptGamePack;
  std::string strGameName;
  Action actClose;
};

class PopupBoxGamePackOpen : public Popup<PopupBoxGamePackOpenParam> {
 public:
  void Start() override;
  void Close() override;

  Ref<Text> txGameNameTop;
  Ref<Text> txGameName;
  Ref<Image> imgMap;
};

class PopupBoxGuideGamePack : public Popup<> {
 public:
  void Close() override;
};

void RegisterHallPopups();

}  // namespace zorvane
