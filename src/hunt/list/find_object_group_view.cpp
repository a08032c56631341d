/*
 * Builds the two looks of the same component, a row for the strip and a square cell, from a shared
 * tile and tick. What a view binds decides what the component can do: the row has no name, and the
 * cell has no animator, so it plays no clips when its count changes.
 */
#include "engine/anim/animator.h"
#include "foundation/theme/theme.h"
#include "hunt/list/find_object_group.h"

namespace zorvane {
namespace {

constexpr Vec2 kRowSize{222, 232};

// A white tile, sunk a little into the cream around it.
ui::View Tile(UIFindObjectGroup& cell, Vec2 size) {
  const float radius = size.x / 5;
  ui::View face = ui::Plate({kWhite, radius}) | FIELD(cell, imgBack) | ui::Fill | ui::Margin(0, size.x / 22, 0, 0);
  ui::View icon = ui::Icon({}, size.x * 0.68f) | ui::At(0, size.y / 25) | FIELD(cell, imgIcon);
  return ui::Stack(face, icon) | ui::Size(size.x, size.y) | ui::Background({theme::kWell, radius}) |
         ui::With(theme::Tag("") | FIELD(cell, txCount) | ui::Pin(ui::kBottom, 0, -4));
}

// Starts hidden. The component shows it when the count is reached; cells filled for popups never
// ask for it.
ui::View DoneMark(UIFindObjectGroup& cell, float side) {
  ui::View tick = theme::CheckMark(side * 0.42f) | ui::Pin(ui::kTopRight, -side / 8, -side / 8);
  return ui::Plate({theme::kGreen.WithAlpha(0.22f), side / 5}) | ui::Float | ui::Fill |
         ui::With(std::move(tick) | ui::Plays(theme::PopIn())) | FIELD(cell, objQuestCompleted) | ui::Hidden;
}

}  // namespace

ui::View FindObjectRowView() {
  // The row swells to 1.25, is back at 1 by 0.3, rests until 0.8 and shrinks to 0 at 1.05. The
  // event comes at that same moment, so the row is destroyed when it can no longer be seen.
  const Clip completion = Clip(UIFindObjectGroup::kCompletionClip)
                              .Scale({{0, 1}, {0.1, 1.25, Ease::Out}, {0.3, 1}, {0.8, 1}, {1.05, 0, Ease::InBack}})
                              .Event(1.05, "OnCompletionEnd");
  return ui::Make<UIFindObjectGroup>([&](UIFindObjectGroup& row) {
    return Tile(row, kRowSize) | ui::With(DoneMark(row, kRowSize.x)) |
           ui::Plays(theme::PopIn().Named("FindPicture_UIFindObjectGroupOn")) |
           ui::HasClip(theme::Bump().Named(UIFindObjectGroup::kAdvanceClip)) | ui::HasClip(completion) |
           ui::OnEvent(ACTION(row, OnCompletionEnd)) | FIELD(row, animCompletion);
  });
}

ui::View FindObjectCellView(float side, bool withName) {
  constexpr float kCountOverhang = 40;
  return ui::Make<UIFindObjectGroup>([&](UIFindObjectGroup& cell) {
    // Without a name txName stays unbound, and the component skips the text.
    ui::View name =
        withName ? ui::Label("", theme::kLabel.Sized(44)) | ui::Size(side, 60) | FIELD(cell, txName) : ui::View();
    ui::View tile = Tile(cell, {side, side}) | ui::With(DoneMark(cell, side)) | ui::Margin(0, 0, 0, kCountOverhang);
    return ui::Column(tile, name) | ui::Gap(4);
  });
}

}  // namespace zorvane
