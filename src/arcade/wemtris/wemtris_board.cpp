/*
 * Keeps which cells are filled, and draws them with their previews and effects. The bits in
 * `filled` change only in Put and Break, and at once, while the break effects play on afterwards
 * in a layer of their own. CellsUnder turns a held piece into cells, which Preview can show and
 * Put can fill. Break passes over cells that are not filled, so Put has to come before it. Every
 * layer shares one cell index, which is also the index of the cell's bit.
 */
#include "arcade/wemtris/wemtris_board.h"

#include "arcade/frame/effects.h"
#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

using namespace wemtris;

constexpr float kSnapRadius = 0.3f;  // in world units: about half a cell
constexpr float kBreakStagger = 0.05f;
constexpr float kStoneRowSeconds = 0.08f;
constexpr float kBoardSide = kSide * kWemtrisCell;

ui::View CellEdge(float width) {
  return ui::Plate({.color = kClear, .radius = 30, .outline = width, .outlineColor = kWhite}) | ui::Size(kWemtrisCell);
}

ui::View BlockImage() { return ui::Icon({}, kWemtrisCell); }

ui::View MainBlockView(WemtrisBlock& block) {
  return BlockImage() | FIELD(block, imgBlock) | ui::Plays(Clip("Land").Scale({{0, 1.14}, {0.16, 1, Ease::Out}}));
}

ui::View DropPreviewView(WemtrisBottomBlock& cell) {
  return BlockImage() | FIELD(cell, imgBlock) |
         ui::Plays(Clip("Wemtris_BlockIdle").Alpha({{0, 0.5}, {0.4, 0.35}, {0.8, 0.5}}).Loop());
}

ui::View BreakPreviewView(WemtrisBottomBlock& cell) {
  const Clip throb = Clip("Wemtris_BlockBreakable")
                         .Scale({{0, 1}, {0.22, 1.06}, {0.44, 1}})
                         .Alpha({{0, 0.8}, {0.22, 1}, {0.44, 0.8}})
                         .Loop();
  return ui::Stack(BlockImage() | ui::Alpha(0.4f) | FIELD(cell, imgBlock), CellEdge(10) | FIELD(cell, fxFrontLine)) |
         ui::Plays(throb);
}

ui::View BreakEffectView(WemtrisBottomBlock& cell) {
  // The block swells, then shrinks away by 0.24 while its edge spreads until 0.3. The event waits
  // until 0.8 because the shards live for 0.7 seconds.
  const Clip burst = Clip("Wemtris_BlockBroken")
                         .On("imgBlock")
                         .Scale({{0, 1}, {0.07, 1.25, Ease::Out}, {0.24, 0, Ease::In}})
                         .Rotation({{0.07, 0}, {0.24, 50}})
                         .On("fxFrontLine")
                         .Scale({{0, 1}, {0.3, 1.5, Ease::Out}})
                         .Alpha({{0, 1}, {0.3, 0}})
                         .Event(0.8, "OnActiveFalse");
  const ParticleStyle shards{
      .bursts = {{0, 5}}, .size = 64, .life = 0.7f, .speed = 1100, .gravity = 2600, .spin = 500, .area = {90, 90}};
  ui::View view = ui::Stack(BlockImage() | FIELD(cell, imgBlock), CellEdge(12) | FIELD(cell, fxFrontLine),
                            ui::Particles(shards) | FIELD(cell, fxBroken),
                            ui::Label(Format("+{0}", kBonusCellPoints), theme::kOutlined.Sized(84)) | ui::Order(1) |
                                ui::Plays(theme::RiseAndFade(50, 0.8f).Named("Wemtris_BlockBonus")) |
                                ui::Has<AnimEndEvent> | ui::Hidden | FIELD(cell, imgNum5)) |
                  ui::HasClip(burst) | FIELD(cell, animation) | ui::Has<AnimEndEvent>;
  // Break shows the cell before its turn comes, so the shards must wait until CoBlockBreak plays
  // them. This is set after the view is built, because fxBroken is bound there.
  cell.fxBroken->playsOnEnable = false;
  return view;
}

template <class Block, class Build>
ui::View Layer(const char* name, std::vector<Ref<Block>>& blocks, Build build) {
  return ui::Stack(ui::Repeat(kCellCount, [&](int index) {
    return ui::Make<Block>(build) | ui::At(WemtrisCellOffset(CellAt(index))) | ui::Hidden |
           ui::FieldBinder(blocks, index, name);
  }));
}

ui::View LineGlow(Vec2 size) {
  const Clip flare = Clip("Flare").Scale({{0, 0.9}, {0.7, 1.08, Ease::Out}}).Alpha({{0, 0}, {0.1, 1}, {0.7, 0}});
  return ui::Plate({.color = kWhite.WithAlpha(0.55f), .radius = 40, .outline = 18, .outlineColor = theme::kGold}) |
         ui::Size(size.x, size.y) | ui::With(theme::Sparkles(size, kWhite)) | Fleeting(flare) | ui::Name("objLine");
}

}  // namespace

// Taking off half of kSide - 1 puts the middle of the grid at zero: with 5 cells a side, cell 2
// would lie at 0 and cell 0 at minus two cells.
Vec2 WemtrisCellOffset(Cell cell) { return (Vec2(cell.x, cell.y) - Vec2(kSide - 1, kSide - 1) / 2) * kWemtrisCell; }

void WemtrisBlock::Put(Sprite sprite) {
  sptOriginal = sprite;
  OnChangeOriginal();
  Show();
}

void WemtrisBottomBlock::ShowIn(EWemtrisBlock colour) {
  imgBlock->SetSprite(BlockSprite(colour));
  // The drop preview has neither of these parts and the break preview has no shards, so each is
  // tested before use.
  if (fxFrontLine) fxFrontLine->tint = theme::Lighter(BlockTint(colour), 0.7f);
  if (fxBroken) fxBroken->style.sprite = BlockSprite(colour);
  Show();
}

Routine WemtrisBottomBlock::CoBlockBreak(float delay) {
  // Until its turn comes, the block stands still in place of the one that Break has hidden.
  animation->Stop();
  co_await Seconds(delay);
  animation->Play();
  fxBroken->Play();
}

Vec2 WemtrisBoard::CellPosition(Cell cell) const { return GetNode().ToWorld(WemtrisCellOffset(cell)); }

Cells WemtrisBoard::CellsUnder(const WemtrisPiece& piece) const {
  const Vec2 held = piece.CornerCellPosition();
  // The held corner becomes a place counted in cells, so (2.3, 4.1) gives cell (2, 4). Rounding
  // takes -0.7 to -1, where a plain cast would give 0 and pull a piece from outside into the first
  // column. The distance is then checked in world units, so a piece held near the point where four
  // cells meet gets none.
  const Vec2 inCells = (GetNode().ToLocal(held) - WemtrisCellOffset({0, 0})) / kWemtrisCell;
  const Cell nearest{static_cast<int>(std::lround(inCells.x)), static_cast<int>(std::lround(inCells.y))};
  return Distance(held, CellPosition(nearest)) < kSnapRadius ? Place(piece.GetShape(), nearest, filled) : 0;
}

void WemtrisBoard::Preview(Cells cells, EWemtrisBlock colour) {
  // With the same cells as last time the pictures stay as they are, even if the colour differs.
  // Put doesn't take the preview away; that needs another call here.
  if (std::exchange(previewed, cells) == cells) return;
  for (int index = 0; index < kCellCount; ++index) {
    wemtrisBottomBlocks[index]->Hide();
    wemtrisBottomProductionBlocks[index]->Hide();
    wemtrisMainBlocks[index]->OnChangeOriginal();
  }
  if (!cells) return;
  for (const int index : IndicesOf(cells)) wemtrisBottomBlocks[index]->ShowIn(colour);
  // The lines are worked out as if the piece had been dropped, so they include its own cells.
  // Blocks already there take its colour until OnChangeOriginal.
  for (const int index : IndicesOf(CellsOf(FullLines(filled | cells)))) {
    wemtrisBottomProductionBlocks[index]->ShowIn(colour);
    wemtrisMainBlocks[index]->OnChangeSpriteTemp(BlockSprite(colour));
  }
}

void WemtrisBoard::Put(Cells cells, EWemtrisBlock colour) {
  filled |= cells;
  for (const int index : IndicesOf(cells)) wemtrisMainBlocks[index]->Put(BlockSprite(colour));
}

// A row crumbles from the left and a column from the top. The row has the cell that they share.
void WemtrisBoard::Break(const std::vector<BreakInfo>& lines, EWemtrisBlock colour) {
  for (const BreakInfo& line : lines) {
    for (int along = 0; along < kSide; ++along) {
      const int index = line.CellIndex(along);
      // Where a row and a column cross, the line listed first clears the bit and the other skips
      // the cell, so it breaks once. Rows must be listed before columns for the row to have it.
      if (!(filled & Bit(index))) continue;
      filled &= ~Bit(index);
      wemtrisMainBlocks[index]->Hide();

      WemtrisBottomBlock& effect = *wemtrisBottomBreakBlocks[index];
      // The third cell of a row waits 2 * 0.05 = 0.1 seconds. A column counts down instead: its
      // last cell waits 0.05 seconds and its first kSide times as long.
      const int turn = line.eDirection == EBreakDirection::Horizontal ? along : kSide - along;
      effect.ShowIn(colour);
      effect.StartRoutine(effect.CoBlockBreak(turn * kBreakStagger));
    }
  }
}

void WemtrisBoard::ShowBonus(Cells cells) {
  // The number is part of the break cell, so it is seen only while Break has that cell showing.
  for (const int index : IndicesOf(cells)) wemtrisBottomBreakBlocks[index]->imgNum5->Show();
}

void WemtrisBoard::Glow(const BreakInfo& line) {
  const bool isRow = line.eDirection == EBreakDirection::Horizontal;
  (isRow ? uiWemtrisComboLineEffectHorizontals : uiWemtrisComboLineEffectVerticals)[line.iLineIndex]->Show();
}

Routine WemtrisBoard::TurnToStone() {
  for (int index = 0; index < kCellCount; ++index) {
    wemtrisMainBlocks[index]->GetNode().grey = true;
    // Indices run along a row, so the wait comes once a row, after its last cell.
    if (CellAt(index).x == kSide - 1) co_await Seconds(kStoneRowSeconds);
  }
}

ui::View BoardFrameView(int columns, int rows, ui::View content) {
  // Painted from back to front, the later rectangles covering the earlier ones. Each cell shrinks
  // by 5 on every side, which leaves 10 between neighbours. The sizes are captured by copy because
  // they are needed after this function has returned.
  const auto paint = [=](Painter& painter, const Rect& grid, Color) {
    const Rect frame = grid.Grown(62);
    painter.FillRect(frame.Moved({0, -44}), theme::kShadow, 90);
    painter.FillRect(frame.Grown(theme::kOutline).Including(frame.min - Vec2(0, 27)), theme::kInk, 92);
    painter.FillRect(frame.Moved({0, -20}), theme::Darker(theme::kOrange, 0.15f), 85);
    painter.FillRect(frame, theme::kFrame, 85);
    painter.FillRect(grid.Grown(34), theme::kCream, 62);
    painter.FillRect(grid.Grown(16), Rgb(0x3A2C66), 46);
    for (int i = 0; i < columns * rows; ++i) {
      const Vec2 corner = grid.min + Vec2(i % columns, i / columns) * kWemtrisCell;
      painter.FillRect(Rect{corner, corner + Vec2(kWemtrisCell, kWemtrisCell)}.Grown(-5), Rgb(0x4B3B80), 24);
    }
  };
  return ui::Stack(content) | ui::Size(columns * kWemtrisCell, rows * kWemtrisCell) | ui::Background(paint);
}

ui::View WemtrisBoardView(WemtrisBoard& board) {
  const auto rowGlow = [&](int row) {
    return LineGlow({kBoardSide, kWemtrisCell}) | ui::At(0, WemtrisCellOffset({0, row}).y) |
           ITEM(board, uiWemtrisComboLineEffectHorizontals, row);
  };
  const auto columnGlow = [&](int column) {
    return LineGlow({kWemtrisCell, kBoardSide}) | ui::At(WemtrisCellOffset({column, 0}).x, 0) |
           ITEM(board, uiWemtrisComboLineEffectVerticals, column);
  };
  // The drop preview can lie under the blocks because it marks cells that are still free. The
  // break effects and the glows go over everything else.
  return BoardFrameView(
      kSide, kSide,
      ui::Stack(Layer("wemtrisBottomBlocks", board.wemtrisBottomBlocks, DropPreviewView),
                Layer("wemtrisMainBlocks", board.wemtrisMainBlocks, MainBlockView),
                Layer("wemtrisBottomProductionBlocks", board.wemtrisBottomProductionBlocks, BreakPreviewView),
                Layer("wemtrisBottomBreakBlocks", board.wemtrisBottomBreakBlocks, BreakEffectView),
                ui::Repeat(kSide, rowGlow), ui::Repeat(kSide, columnGlow)));
}

}  // namespace zorvane
