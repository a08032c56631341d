/*
 * Converts between scroll offset and page number, with the pages spread evenly over the scroll's
 * range. targetIndex holds the chosen page; a finished drag either picks a new one through
 * TabClick, which announces it, or glides back silently.
 */
#include "foundation/widgets/scroll_view_swipe.h"

#include "engine/core/node.h"

namespace zorvane {
namespace {

constexpr float kFlickPixels = 18;  // in the last frame of a drag
constexpr float kFlickSpeed = 900;  // or this many units a second as it ends, which a mouse manages more easily

}  // namespace

void ScrollViewSwipe::Awake() {
  scroll = GetNode().Get<ScrollView>();
  scroll->onDragEnded.Subscribe(this, [this](const PointerEvent& event) { OnEndDrag(event); });
}

int ScrollViewSwipe::PageCount() const { return GetNode().Child(0).ChildCount(); }

void ScrollViewSwipe::TabClick(int page) {
  targetIndex = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  scroll->GlideTo(OffsetOf(targetIndex));
  subjectScroll.Fire(targetIndex);
}

void ScrollViewSwipe::OnFirstPageSet(int page) {
  targetIndex = page;
  scroll->SetOffset(OffsetOf(page));
}

void ScrollViewSwipe::OnEndDrag(const PointerEvent& event) {
  int page = NearestPage();
  // A flick counts only if the drag has not already brought another page nearest. A finger moving
  // right lowers the offset, so it leads to the previous page.
  if (page == targetIndex) {
    if (event.screenDelta.x > kFlickPixels || scroll->Velocity() < -kFlickSpeed) --page;
    if (event.screenDelta.x < -kFlickPixels || scroll->Velocity() > kFlickSpeed) ++page;
  }
  if (page != targetIndex && page >= 0 && page < PageCount()) {
    TabClick(page);
  } else {
    scroll->GlideTo(OffsetOf(targetIndex));
  }
}

int ScrollViewSwipe::NearestPage() const {
  const float pitch = OffsetOf(1);
  return pitch > 0 ? static_cast<int>(std::lround(scroll->Offset() / pitch)) : 0;
}

float ScrollViewSwipe::OffsetOf(int page) const {
  // With 5 pages and a largest offset of 4000, page 2 lies at 2000. A single page stays at 0,
  // which also avoids dividing by zero.
  return PageCount() > 1 ? scroll->MaxOffset() * page / (PageCount() - 1) : 0;
}

}  // namespace zorvane
