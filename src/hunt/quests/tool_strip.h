// The four find tools in a row, for a popup that pays one: only that tool's cell is lit, and counts up.
#pragma once

#include <vector>

#include "engine/ui/view.h"

namespace zorvane {

class UILuloShopBottomItem : public Component {
 public:
  // Lights the cell, with this count.
  void ShowCount(int count);

  int id = 1;
  Ref<Node> objItem;
  Ref<Image> imgItemIcon;
  Ref<Node> imgGetCount;
  Ref<Text> txCount;
};

// Fills `cells` in the order of the tools. None is lit.
ui::View ToolStripView(std::vector<Ref<UILuloShopBottomItem>>& cells);

}  // namespace zorvane
