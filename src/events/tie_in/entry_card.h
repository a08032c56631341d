// The tie-in's entry card: a square picture with the player's id, which can be saved to the device's gallery.
#pragma once

#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventZimzamEntry : public Popup<> {
 public:
  void Start() override;

  void OnClickSaveImage();
  // Both lead back to the hub.
  void OnClickClose();
  void OnClickCaptureClose() { OnClickClose(); }

  Ref<Node> onObject;  // tells where the picture went
  Ref<Text> txID;
  Ref<Node> rectCaptureInsta;
  Ref<Node> imgAnim;  // the flash

 private:
  Routine Capture();
  Routine Flash();

  Handle flash;
  bool isFilm = false;
};

ui::View EntryCardView(PopupBoxEventZimzamEntry& card);

}  // namespace zorvane
