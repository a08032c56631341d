// A list or grid of any length that keeps only its visible cells, as pooled copies of one template. A subclass fills
// each cell as it scrolls into view.
//
// The scroll view's content is an empty ui::Column, ui::Row or ui::Grid: the list reads its padding, gaps and columns,
// and from then on sizes it and places the cells itself.
#pragma once

#include <map>
#include <optional>

#include "engine/ui/scroll_view.h"
#include "foundation/widgets/instance_pool.h"

namespace zorvane {

class ScrollViewContentSizeFilter : public Component {
 public:
  // May be called before the list has started. With a scroll index, that entry is brought to the middle.
  void SetListCount(int count, int defaultScrollIndex = -1);

  void Start() override;

  Ref<ScrollView> m_scrollRect;
  std::function<ui::View()> m_element;  // of a fixed size
  Ref<Node> m_emptyObject;              // shown while there are no entries

 protected:
  // In a grid this is also called for the empty places of the last row, whose cells it should hide.
  virtual void InitList(Node& cell, int listIndex) = 0;

 private:
  void Resize();
  void PlaceVisibleCells();
  // The cell's top left corner, measured rightward and downward from that of the content.
  Vec2 GetPositionByIndex(int listIndex) const;

  std::optional<InstancePool> m_elementPool;
  std::map<int, Ref<Node>> m_activeElements;  // by list index
  Vec2 m_elementSize;
  Vec2 m_elementStartPosition;
  int m_listCount = 0;
  int m_defaultScollIndex = -1;
  int columns = 0;
  int rows = 0;
};

}  // namespace zorvane
