// The four find tools of both hunt scenes. The marker points at an object and the magnifier at a piece; the UFO and the
// magnet fetch several objects and find them, at no cost in energy. The map chooses the objects.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "foundation/string_id.h"

namespace zorvane {

class Findable;
class HuntMap;
class Text;
class WorldMarker;

enum class FindTool { Marker = 1, Ufo, Magnet, Magnifier };

// A tool's button.
struct UIFOItemData {
  FindTool id{};
  Ref<Node> objGetCount;
  Ref<Text> txItemCount;
  Ref<Node> objBuy;  // in place of the count when there are none
};

class FindTools : public Component {
 public:
  // Each effect hides itself at its end; until then its tool cannot be used again.
  Ref<WorldMarker> objFx_BoardMarker;
  Ref<Node> objFx_UFO;
  Ref<Node> objFx_Magnet;
  Ref<WorldMarker> objFx_Magnifier;
  std::vector<UIFOItemData> uiFOItemDatas;
  Ref<Node> bt_ItemMagnifier;

  Ref<HuntMap> currentMap;
  StringId nothingToMagnify;

  // Opens the tool shop when the player has none. A tool that has nothing to work on costs nothing.
  void OnClickUseItem(FindTool tool);
  void OnBuyItemShopShow();
  // For internal builds: finds everything that is asked for.
  void FindAll();
  bool IsInUse() const { return isItemUse; }

  void Start() override;

 private:
  using Targets = std::vector<Ref<Findable>>;

  struct Flight {
    Ref<Findable> object;
    Vec2 start;
    Vec2 end;
    float startScale = 1;
    float endScale = 1;
    float duration = 1;
    bool easesOut = false;
    float waitDelayTime = 0;  // from landing to being found
  };

  void UIItemReflash();
  Node& EffectOf(FindTool tool) const;
  Targets PickTargets(FindTool tool) const;
  void Run(FindTool tool, const Targets& targets);
  void PointAt(Vec2 world, Ref<WorldMarker> pointer, std::string sound);
  static void Gather(const Targets& targets, Node& effect);
  Routine RunUfo(Targets targets);
  Routine RunMagnet(Targets targets);
  Routine Fly(Flight flight);
  void Find(Findable& object);

  bool isItemUse = false;
  Handle aOnClickUseItem;  // the wait for the camera
};

// The row of buttons, and the effects, which cover the canvas.
ui::View ToolButtonsView(FindTools& tools);
ui::View ToolEffectsView(FindTools& tools);

}  // namespace zorvane
