// The key bubble at the edge of the clouds. It shows the keys owned and needed for the chapter's next area, and opens
// that area.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

struct FO_MapOpen;

class UIFOOpenMap : public Component {
 public:
  void Awake() override;
  void Start() override;

  // The next area to open; null when there is none, or before the map has named its chapter.
  const FO_MapOpen* GetMapOpenJson() const;
  void UIWembelCountText();
  void OnClickMapOpen();
  void OnClickDisable();

  bool isNoCount = false;  // the next area opens without keys
  Ref<Node> UIFOOpenMapObject;
  Ref<Node> objActive;  // shown while there are enough keys
  Ref<Node> objWembelDisable;
  Ref<Image> imgWembelKey;
  Ref<Text> txWembelKeyCount;

 private:
  Ref<Node> transWorld;
  int iMapChapterID = -1;
};

// It stands in the world, not on the screen's canvas.
ui::View OpenMapBubbleView();

}  // namespace zorvane
