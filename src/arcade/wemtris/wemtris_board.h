// The block puzzle's board on the screen. Four layers of cells lie over each other: the preview of a drop, the blocks,
// the preview of the lines that the drop would complete, and the effects of lines that break.
#pragma once

#include <vector>

#include "arcade/wemtris/wemtris_piece.h"

namespace zorvane {

class ParticleEmitter;

// A block of the board, shown while its cell is filled.
class WemtrisBlock : public Component {
 public:
  void Put(Sprite sprite);
  void OnChangeSpriteTemp(Sprite sprite) { imgBlock->SetSprite(sprite); }
  void OnChangeOriginal() { imgBlock->SetSprite(sptOriginal); }

  Ref<Image> imgBlock;

 private:
  Sprite sptOriginal;
};

// A cell of one of the three other layers. Each layer has the parts and the clip that it needs.
class WemtrisBottomBlock : public Component {
 public:
  void ShowIn(EWemtrisBlock colour);
  Routine CoBlockBreak(float delay);

  Ref<Image> imgBlock;
  Ref<Node> fxFrontLine;
  Ref<ParticleEmitter> fxBroken;
  Ref<Node> imgNum5;
  Ref<Animator> animation;
};

class WemtrisBoard : public Component {
 public:
  wemtris::Cells Filled() const { return filled; }
  Vec2 CellPosition(wemtris::Cell cell) const;  // in the world

  // The cells that the piece would take if it were dropped where it is held; none when it is not over a free place.
  wemtris::Cells CellsUnder(const WemtrisPiece& piece) const;
  // No cells: takes the preview away.
  void Preview(wemtris::Cells cells, EWemtrisBlock colour = EWemtrisBlock::Blue);
  wemtris::Cells Previewed() const { return previewed; }

  void Put(wemtris::Cells cells, EWemtrisBlock colour);
  void Break(const std::vector<wemtris::BreakInfo>& lines, EWemtrisBlock colour);
  void ShowBonus(wemtris::Cells cells);
  void Glow(const wemtris::BreakInfo& line);
  // The blocks lose their colour, row by row.
  Routine TurnToStone();

  std::vector<Ref<WemtrisBlock>> wemtrisMainBlocks;
  std::vector<Ref<WemtrisBottomBlock>> wemtrisBottomBlocks;
  std::vector<Ref<WemtrisBottomBlock>> wemtrisBottomProductionBlocks;
  std::vector<Ref<WemtrisBottomBlock>> wemtrisBottomBreakBlocks;
  std::vector<Ref<Node>> uiWemtrisComboLineEffectHorizontals;
  std::vector<Ref<Node>> uiWemtrisComboLineEffectVerticals;

 private:
  wemtris::Cells filled = 0;
  wemtris::Cells previewed = 0;
};

// From the board's middle, in canvas units.
Vec2 WemtrisCellOffset(wemtris::Cell cell);

// A grid of empty cells in its golden frame, around `content`.
ui::View BoardFrameView(int columns, int rows, ui::View content);
ui::View WemtrisBoardView(WemtrisBoard& board);

}  // namespace zorvane
