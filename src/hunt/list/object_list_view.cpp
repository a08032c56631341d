/*
 * Builds the strip in two layers: the tabs with the totals, and a tray that holds both the
 * scrolling rows and the advice. FIELD ties the nodes to the ObjectList, which fills them later.
 * Tabs and advice start hidden, and the list's refresh decides which of them appear.
 */
#include "hunt/list/object_list_view.h"

#include "engine/draw/painter.h"
#include "engine/ui/scroll_view.h"
#include "foundation/theme/theme.h"
#include "hunt/list/object_list.h"
#include "strings/hunt_scene.h"

namespace zorvane {
namespace {

constexpr float kRim = 28;
constexpr Vec2 kTabSize{300, 140};

// It reaches far below its place, and so also lies behind a banner that lifts the interface.
void PaintTray(Painter& painter, const Rect& rect, Color frame) {
  constexpr float kRadius = 80;
  constexpr float kOverhang = 30;
  constexpr float kDepth = 600;
  // The y axis points up, so the depth is taken from min: a rect from (0, 0) to (1000, 300) gives
  // a tray from (-30, -600) to (1030, 300).
  const Rect tray{rect.min - Vec2{kOverhang, kDepth}, rect.max + Vec2{kOverhang, 0}};
  // Ink and frame colour show only along the upper edge, so they fill just 188 of the height (2 *
  // 80 + 28); the cream goes all the way down.
  const Rect top{{tray.min.x, tray.max.y - 2 * kRadius - kRim}, tray.max};
  painter.FillRect(top, theme::kInk, kRadius);
  painter.FillRect(top.Moved({0, -theme::kOutline}), frame, kRadius);
  painter.FillRect(tray.Moved({0, -theme::kOutline - kRim}), theme::kCream, kRadius - kRim);
}

void PaintTab(Painter& painter, const Rect& rect, Color fill) {
  constexpr float kRadius = 44;
  // The tab reaches one radius below its place, which puts its lower round corners behind the
  // tray.
  const Rect tab{rect.min - Vec2{0, kRadius}, rect.max};
  painter.FillRect(tab, theme::kInk, kRadius);
  // The radius shrinks by the same amount as the shape, so the outline keeps its width around the
  // corners.
  painter.FillRect(tab.Grown(-theme::kOutline), fill, kRadius - theme::kOutline);
}

ui::View AdviceView(ObjectList& list) {
  return ui::Row(ui::Icon("Mascot/Grumbo", 270) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe()),
                 ui::Label(Localize(Str::HuntWelcome), theme::kBody.Sized(62)) | FIELD(list, txQuestClickGuide) |
                     ui::Grow) |
         ui::Gap(theme::kGap) | ui::Padding(70, 0, 90, 0) | ui::Fill | ui::Plays(theme::FadeIn(0.4f)) |
         FIELD(list, QuestClickGuideGroup) | ui::Hidden;
}

}  // namespace

ui::View TotalTabView(StringId caption, Color color, const ui::FieldBinder& count) {
  return ui::Column(ui::Label(Localize(caption), theme::kOutlined.Sized(40)) | ui::Height(50),
                    theme::Tag("") | ui::FillX | count) |
         ui::Size(kTabSize.x, kTabSize.y) | ui::Padding(30, 10, 30, 6) | ui::Background(PaintTab, color) | ui::Hidden;
}

ui::View ObjectListView(ObjectList& list, ui::View otherTotal) {
  // The tabs' bottom left corner is pinned to the strip's top left, so they stand on top of the
  // edge.
  ui::View tabs = ui::Row(TotalTabView(Str::HuntLeftToFind, theme::kFrame, FIELD(list, txTotalCount)) |
                              FIELD(list, objNormalItemGroup),
                          otherTotal) |
                  ui::Gap(16) | ui::Origin(ui::kBottomLeft) | ui::Pin(ui::kTopLeft, theme::kMargin, 0);
  ui::View rows =
      ui::Row() | ui::Gap(28) | ui::Padding(theme::kMargin, 0, theme::kMargin, 30) | FIELD(list, transContent);
  // The padding at the top keeps rows and advice clear of the outline and rim that PaintTray draws
  // there.
  ui::View tray = ui::Stack(ui::ScrollX(std::move(rows)) | ui::Fill | FIELD(list, scrollRect), AdviceView(list)) |
                  ui::Padding(0, theme::kOutline + kRim, 0, 0) | ui::Fill | ui::Background(PaintTray, theme::kFrame) |
                  ui::Blocks;
  return ui::Stack(tabs, tray) | ui::FillX | ui::Height(kObjectListHeight) | ui::Anchor(ui::kBottom);
}

}  // namespace zorvane
