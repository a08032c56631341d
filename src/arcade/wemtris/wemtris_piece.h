// A piece of the block puzzle. It waits in its slot at half size; held, it has its full size and floats above the
// finger. It announces its press and release through OnWemtrisPiecePoint, and knows nothing of the board.
#pragma once

#include "arcade/wemtris/wemtris_rules.h"
#include "engine/ui/view.h"

namespace zorvane {

enum class EWemtrisBlock { Blue = 1, Cyan, Green, Purple, Red, Yellow };

// The side of a cell of the board, in canvas units.
inline constexpr float kWemtrisCell = 168;

EWemtrisBlock RandomBlockColour();
Sprite BlockSprite(EWemtrisBlock colour);
Color BlockTint(EWemtrisBlock colour);

class WemtrisPiece : public PointerTarget {
 public:
  static constexpr Vec2 kDragLift{0, 2};  // in world units

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  void Update() override;
  // Its appear animation has ended: it may be picked up.
  void FirstInit() { isFirstInitDone = true; }

  const wemtris::PieceShape& GetShape() const { return wemtris::ShapeOf(iPieceNum); }
  // The middle of the bottom left cell of its bounds, in the world.
  Vec2 CornerCellPosition() const;

  int iPieceNum = 1;
  EWemtrisBlock eWemtrisBlock = EWemtrisBlock::Blue;
  bool isFirstInitDone = false;

 private:
  void Follow();

  bool isDragging = false;
};

// Only the blocks of a shape, at full size.
ui::View BlocksView(int iPieceNum, EWemtrisBlock colour);
ui::View WemtrisPieceView(int iPieceNum, EWemtrisBlock colour);

}  // namespace zorvane
