// Turns the horizontal scroll view on its node into pages that snap. Each child of the content is one page, as wide as
// the view.
#pragma once

#include "engine/ui/scroll_view.h"

namespace zorvane {

class ScrollViewSwipe : public Component {
 public:
  void Awake() override;

  int currentPage() const { return targetIndex; }
  int PageCount() const;

  // Glides to the page and announces it.
  void TabClick(int page);
  // Jumps to the page without announcing it.
  void OnFirstPageSet(int page);
  void OnReflashSize() { OnFirstPageSet(0); }
  void ScrollViewEnable(bool enabled) { scroll->locked = !enabled; }

  Subject<int> subjectScroll;

 private:
  void OnEndDrag(const PointerEvent& event);
  int NearestPage() const;
  float OffsetOf(int page) const;

  Ref<ScrollView> scroll;
  int targetIndex = 0;
};

}  // namespace zorvane
