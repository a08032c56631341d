/*
 * Turns the scroll offset into a range of list indices and keeps a pooled cell on each index in
 * it. Start measures the template, creates the pool and replays the count stored so far.
 * SetListCount resizes the content, takes back all cells and places them afresh, while scrolling
 * runs only the placement.
 */
#include "foundation/widgets/scroll_view_content_size_filter.h"

namespace zorvane {

void ScrollViewContentSizeFilter::Start() {
  if (!m_scrollRect) return;
  m_elementSize = m_element()->GetBox().size;
  m_elementPool.emplace([this] { return m_element() | ui::Float | ui::Anchor(ui::kTopLeft); }, 1,
                        m_scrollRect->Content());
  m_scrollRect->onScrolled.Subscribe(this, [this] { PlaceVisibleCells(); });
  SetListCount(m_listCount, m_defaultScollIndex);
}

void ScrollViewContentSizeFilter::SetListCount(int count, int defaultScrollIndex) {
  m_listCount = std::max(count, 0);
  m_defaultScollIndex = defaultScrollIndex;
  if (m_emptyObject) m_emptyObject->SetActive(m_listCount == 0);
  // Before Start there is no pool; the count and index are kept, and Start calls this again with
  // them.
  if (!m_elementPool) return;

  Resize();
  // With no cell left active, every visible index goes through InitList again, even one that was
  // on screen before.
  m_elementPool->ForcePushAll();
  m_activeElements.clear();
  if (const int index = std::exchange(m_defaultScollIndex, -1); index >= 0 && m_listCount > 0) {
    // A cell at 1000 of size 200 in a view of 800 gives 1000 + (200 - 800) / 2 = 700, which puts
    // its middle, 1100, at the view's middle.
    const Vec2 centred = GetPositionByIndex(index) + (m_elementSize - m_scrollRect->GetNode().Size()) / 2;
    m_scrollRect->SetOffset(centred[m_scrollRect->IsVertical()]);
  }
  PlaceVisibleCells();
}

void ScrollViewContentSizeFilter::Resize() {
  Node& content = m_scrollRect->Content();
  const Box& box = content.GetBox();
  columns = box.flow == Flow::Row ? m_listCount : std::min(box.columns, m_listCount);
  // Rounds up: 10 entries in 4 columns make 13 / 4 = 3 rows.
  rows = columns > 0 ? (m_listCount + columns - 1) / columns : 0;

  // There is one gap fewer than cells, so one is taken off. An empty list can thus come out
  // negative, hence the limits at zero below.
  const Vec2 needed = (m_elementSize + box.gap) * Vec2{columns, rows} - box.gap + box.padding.Total();
  content.SetSize(m_scrollRect->IsVertical() ? Vec2{Box::kAuto, std::max(needed.y, 0.f)}
                                             : Vec2{std::max(needed.x, 0.f), Box::kAuto});
  m_elementStartPosition =
      Vec2{box.padding.left, box.padding.top} + (content.Size() - needed) * Vec2{box.align.x, 1 - box.align.y};
}

void ScrollViewContentSizeFilter::PlaceVisibleCells() {
  if (m_listCount == 0) return;
  const bool vertical = m_scrollRect->IsVertical();
  const float pitch = (m_elementSize + m_scrollRect->Content().GetBox().gap)[vertical];
  const auto lineAt = [&](float along) {
    return std::clamp(static_cast<int>((along - m_elementStartPosition[vertical]) / pitch), 0,
                      (vertical ? rows : columns) - 1);
  };
  const int perLine = vertical ? columns : 1;
  const int first = lineAt(m_scrollRect->Offset()) * perLine;
  // Runs to the end of the last visible line, so in a grid it can pass the list's count.
  const int end = (lineAt(m_scrollRect->Offset() + m_scrollRect->GetNode().Size()[vertical]) + 1) * perLine;

  // Cells that left the range go back first, so the loop below can reuse them.
  std::erase_if(m_activeElements, [&](const auto& element) {
    const bool outOfRange = element.first < first || element.first >= end;
    if (outOfRange) m_elementPool->Push(*element.second);
    return outOfRange;
  });
  for (int index = first; index < end; ++index) {
    if (m_activeElements.contains(index)) continue;
    Node& cell = *(m_activeElements[index] = m_elementPool->Pop());
    // Positions are measured downward, but the node's y points up.
    cell.position = GetPositionByIndex(index) * Vec2{1, -1};
    InitList(cell, index);
  }
}

// Needs columns above zero, so Resize must have run for a list with entries. With 4 columns, index
// 9 is in column 1 of row 2.
Vec2 ScrollViewContentSizeFilter::GetPositionByIndex(int listIndex) const {
  const Vec2 pitch = m_elementSize + m_scrollRect->Content().GetBox().gap;
  return m_elementStartPosition + pitch * Vec2{listIndex % columns, listIndex / columns};
}

}  // namespace zorvane
