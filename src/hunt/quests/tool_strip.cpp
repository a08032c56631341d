/*
 * Builds a row of four cells, each a faded grey icon under a hidden lit copy with a count;
 * ShowCount uncovers the lit copy of one cell.
 */
#include "hunt/quests/tool_strip.h"

#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

constexpr int kTools = 4;
constexpr float kCellSize = 190;
constexpr float kIconSize = 124;

ui::View CellView(UILuloShopBottomItem& cell, int tool) {
  cell.id = tool;
  const Sprite icon = ItemSprite(EItemClass::FOItem, tool);
  ui::View lit =
      ui::Stack(
          ui::Icon(icon, kIconSize) | FIELD(cell, imgItemIcon),
          theme::Badge("0") | ui::Pin(ui::kTopRight, -24, -24) | FIELD(cell, imgGetCount) | FIELD(cell, txCount)) |
      ui::Fill |
      ui::Background(
          {.color = theme::kCream, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk});
  return ui::Stack(ui::Icon(icon, kIconSize) | ui::Grey | ui::Alpha(0.4f),
                   std::move(lit) | ui::Hidden | FIELD(cell, objItem)) |
         ui::Size(kCellSize) | ui::Background({theme::kTrack, kRound});
}

}  // namespace

void UILuloShopBottomItem::ShowCount(int count) {
  objItem->Show();
  // A count of 0 still lights the cell, but without the badge.
  imgGetCount->SetActive(count > 0);
  txCount->SetNumber(count);
}

ui::View ToolStripView(std::vector<Ref<UILuloShopBottomItem>>& cells) {
  const auto cell = [&](int i) {
    // Tool ids start at 1, the index at 0. Cells are appended, so the vector has to come in empty
    // if cells[0] is to be tool 1.
    ui::View view = ui::Make<UILuloShopBottomItem>(CellView, i + 1);
    cells.push_back(view->Get<UILuloShopBottomItem>());
    return view;
  };
  return ui::Row(ui::Repeat(kTools, cell)) | ui::Gap(theme::kGap);
}

}  // namespace zorvane
