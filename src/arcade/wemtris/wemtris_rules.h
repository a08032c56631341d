// The block puzzle's rules that need no screen: its shapes, where they fit, which are dealt, and what a drop scores.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "foundation/tables/wemtris_tables.h"

namespace zorvane::wemtris {

inline constexpr int kSide = 8;
inline constexpr int kCellCount = kSide * kSide;
inline constexpr int kShapeCount = 36;
inline constexpr int kSlotCount = 3;
inline constexpr int kBonusCellPoints = 5;

// Counted from 0, from the bottom left.
struct Cell {
  int x = 0;
  int y = 0;
};
constexpr int IndexOf(Cell cell) { return cell.y * kSide + cell.x; }
constexpr Cell CellAt(int index) { return {index % kSide, index / kSide}; }

// A set of cells, one bit for each index.
using Cells = std::uint64_t;
constexpr Cells Bit(int index) { return Cells{1} << index; }
std::vector<int> IndicesOf(Cells cells);

struct PieceShape {
  int width = 0;
  int height = 0;
  Cells cells = 0;  // as it lies in the board's bottom left corner
};
// Shapes are numbered from 1.
const PieceShape& ShapeOf(int iPieceNum);

// What the shape covers with its bottom left corner on `corner`; nothing when it would stick out or overlap.
Cells Place(const PieceShape& shape, Cell corner, Cells board);
bool IsPiecePlaceable(const PieceShape& shape, Cells board);

enum class EBreakDirection { Horizontal, Vertical };
struct BreakInfo {
  EBreakDirection eDirection;
  int iLineIndex;

  int CellIndex(int along) const;
};
// Rows first.
std::vector<BreakInfo> FullLines(Cells board);
Cells CellsOf(const std::vector<BreakInfo>& lines);

// The weights for a score; the last row when none covers it.
const Wemtris_Block& BandFor(int score);
// Up to three different shapes, drawn by weight from those that fit. Others come only when too few fit.
std::vector<int> DealShapes(const Wemtris_Block& band, Cells board);

struct DropOutcome {
  std::vector<BreakInfo> lines;
  int scoredLines = 0;  // no more than the score table knows
  int points = 0;
  bool hasBonusCells = false;  // the whole piece vanished in two or more lines
  bool isAllClear = false;
  bool endedCombo = false;
};

// The score and the combo. The second break starts the combo, and the fourth drop in a row without one ends it.
struct Tally {
  int iScore = 0;
  int iCombo = -1;
  int iMaxCombo = 0;
  int iComboLife = 0;  // drops since the last break

  bool IsCombo() const { return iCombo >= 1; }
  // `board` includes the cells just put.
  DropOutcome Drop(Cells board, Cells put);
};

}  // namespace zorvane::wemtris
