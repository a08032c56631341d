// The small things that appear over a point of the map for a moment: a miss, a find's name, a sparkle, a tool's
// pointer. They are drawn on the canvas, so they keep their size at any zoom, and they stay on their point while the
// camera moves.
#pragma once

#include <string>

#include "engine/anim/clip.h"
#include "engine/ui/view.h"

namespace zorvane {

class Text;

class WorldMarker : public Component {
 public:
  bool staysOnScreen = false;  // slides inward rather than be cut by the left or right edge

  void ShowAt(Vec2 world);
  void LateUpdate() override;

 private:
  Vec2 vecWorldPos;
};

class UIFindFailObject : public WorldMarker {};

class UIFindObjectDescription : public WorldMarker {
 public:
  Ref<Text> txCount;
  Ref<Text> txItemName;

  void InitData(std::string strName, std::string strCount);
};

ui::View MissMarkerView();
ui::View NameTagView();
ui::View SparkleView();

// Hidden at first; plays `clip` whenever it is shown, and hides itself at the clip's end.
ui::View OneShotView(ui::View content, Clip clip);

}  // namespace zorvane
