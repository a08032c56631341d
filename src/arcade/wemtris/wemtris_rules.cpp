/*
 * Holds the puzzle's arithmetic, with the board, shapes and lines all as 64-bit masks of one bit
 * per cell. Rows lie eight bits apart from the bottom up, so fitting, full lines and clearing come
 * down to shifts and bitwise tests. Shapes are drawn as text and turned into masks; DealShapes
 * picks the next ones by the weights of a score band, and Tally::Drop turns a finished drop into
 * lines, points and combo.
 */
#include "arcade/wemtris/wemtris_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "arcade/frame/band_rows.h"
#include "engine/core/random.h"

namespace zorvane::wemtris {
namespace {

constexpr int kDropsThatEndACombo = 4;
// The count of drops without a line restarts here after an all clear, so it takes 1004 of them to
// end the combo instead of 4.
constexpr int kComboLifeAfterAllClear = -1000;
constexpr int kFirstFastCombo = 2;  // from here on, each line of a break counts

// A picture's rows run from the top down, parted by '/'.
constexpr PieceShape Drawn(std::string_view picture) {
  // A picture of one row has no '/', so find returns its largest value and min falls back to the
  // length.
  const int width = static_cast<int>(std::min(picture.find('/'), picture.size()));
  // Each row but the last carries a '/', hence the added 1: "#./##" gives 6 / 3, two rows. The
  // rows must be equally wide.
  PieceShape shape{width, static_cast<int>(picture.size() + 1) / (width + 1)};
  for (int i = 0; i < static_cast<int>(picture.size()); ++i) {
    // Flips the rows, as the picture starts at the top and the mask at the bottom. In "#./##" the
    // first '#' becomes cell (0, 1).
    if (picture[i] == '#') shape.cells |= Bit(IndexOf({i % (width + 1), shape.height - 1 - i / (width + 1)}));
  }
  return shape;
}

// clang-format off
constexpr std::array<PieceShape, kShapeCount> kShapes{
    /*  1 dot      */ Drawn("#"),
    /*  2 bars     */ Drawn("##"), Drawn("#/#"), Drawn("###"), Drawn("#/#/#"),
    /*  6 poles    */ Drawn("####"), Drawn("#/#/#/#"), Drawn("#####"), Drawn("#/#/#/#/#"),
    /* 10 corners  */ Drawn("#./##"), Drawn(".#/##"), Drawn("##/#."), Drawn("##/.#"),
    /* 14 slabs    */ Drawn("##/##"), Drawn("###/###"), Drawn("##/##/##"), Drawn("###/###/###"),
    /* 18 tees     */ Drawn("###/.#."), Drawn(".#./###"), Drawn("#./##/#."), Drawn(".#/##/.#"),
    /* 22 steps    */ Drawn(".##/##."), Drawn("##./.##"), Drawn("#./##/.#"), Drawn(".#/##/#."),
    /* 26 boots    */ Drawn("#./#./##"), Drawn(".#/.#/##"), Drawn("##/#./#."), Drawn("##/.#/.#"),
    /* 30 hooks    */ Drawn("#../###"), Drawn("..#/###"), Drawn("###/#.."), Drawn("###/..#"),
    /* 34 oddities */ Drawn("#./.#"), Drawn(".#/#."), Drawn(".#./###/.#."),
};
// clang-format on

Cells CellsOf(BreakInfo line) {
  constexpr Cells kFirstRow = 0xFF;
  constexpr Cells kFirstColumn = 0x0101010101010101;
  // The masks are the lowest row and the leftmost column; the line's first cell gives the shift,
  // 24 for row 3 and 5 for column 5.
  return (line.eDirection == EBreakDirection::Horizontal ? kFirstRow : kFirstColumn) << line.CellIndex(0);
}

// The weights are all above 0.
int GetRandomPieceFromList(const Wemtris_Block& band, const std::vector<int>& shapes) {
  int total = 0;
  for (const int shape : shapes) total += band.GetPiecePer(shape);
  // Weights of 3 and 1 give draws 0 to 3: 0 to 2 take the first shape, 3 the second. The list must
  // not be empty.
  int draw = Random::Range(0, total);
  for (const int shape : shapes) {
    draw -= band.GetPiecePer(shape);
    if (draw < 0) return shape;
  }
  return shapes.front();
}

// The row for that many lines, or for the most below it that the table has.
Wemtris_ScoreData ScoreRowFor(int lines) {
  Wemtris_ScoreData best;
  for (const Wemtris_ScoreData& row : Rows<Wemtris_ScoreData>()) {
    // Works for rows in any order. If no row qualifies, the default-made one is returned.
    if (row.Line <= lines && row.Line > best.Line) best = row;
  }
  return best;
}

}  // namespace

std::vector<int> IndicesOf(Cells cells) {
  std::vector<int> indices;
  // Reads the lowest set bit, then clears it, so the indices come out ascending: 0b1010 gives 1
  // and 3.
  for (; cells != 0; cells &= cells - 1) indices.push_back(std::countr_zero(cells));
  return indices;
}

// Numbers start at 1; at() throws for one outside the table.
const PieceShape& ShapeOf(int iPieceNum) { return kShapes.at(iPieceNum - 1); }

Cells Place(const PieceShape& shape, Cell corner, Cells board) {
  // Must come before the shift: a shape over the right edge would otherwise wrap into the next
  // row.
  if (corner.x < 0 || corner.y < 0 || corner.x + shape.width > kSide || corner.y + shape.height > kSide) return 0;
  const Cells covered = shape.cells << IndexOf(corner);
  // 0 can stand for "does not fit" because each shape has at least one cell.
  return covered & board ? 0 : covered;
}

bool IsPiecePlaceable(const PieceShape& shape, Cells board) {
  for (int index = 0; index < kCellCount; ++index) {
    if (Place(shape, CellAt(index), board)) return true;
  }
  return false;
}

int BreakInfo::CellIndex(int along) const {
  return IndexOf(eDirection == EBreakDirection::Horizontal ? Cell{along, iLineIndex} : Cell{iLineIndex, along});
}

std::vector<BreakInfo> FullLines(Cells board) {
  std::vector<BreakInfo> lines;
  for (const EBreakDirection direction : {EBreakDirection::Horizontal, EBreakDirection::Vertical}) {
    for (int index = 0; index < kSide; ++index) {
      const BreakInfo line{direction, index};
      if ((CellsOf(line) & ~board) == 0) lines.push_back(line);
    }
  }
  return lines;
}

Cells CellsOf(const std::vector<BreakInfo>& lines) {
  Cells cells = 0;
  // Joined with OR, so a cell where a row and a column cross counts once: the two cover 15 cells.
  for (const BreakInfo line : lines) cells |= CellsOf(line);
  return cells;
}

const Wemtris_Block& BandFor(int score) {
  // The upper bound belongs to the next band, and a score beyond them all gets the last.
  return FirstMatchOrLast<Wemtris_Block>(
      [=](const auto& band) { return band.ScoreMin <= score && score < band.ScoreMax; });
}

std::vector<int> DealShapes(const Wemtris_Block& band, Cells board) {
  std::vector<int> candidates;
  std::vector<int> misfits;
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    // A weight of 0 keeps a shape out of this band altogether.
    if (band.GetPiecePer(shape) > 0) (IsPiecePlaceable(ShapeOf(shape), board) ? candidates : misfits).push_back(shape);
  }
  // Shapes that do not fit only make up the number. They are picked evenly here, without regard to
  // weight.
  while (candidates.size() < kSlotCount && !misfits.empty()) {
    candidates.push_back(Random::Pick(misfits));
    std::erase(misfits, candidates.back());
  }

  std::vector<int> dealt;
  while (dealt.size() < kSlotCount && !candidates.empty()) {
    dealt.push_back(GetRandomPieceFromList(band, candidates));
    // Erasing what was dealt keeps the shapes of one deal different from each other.
    std::erase(candidates, dealt.back());
  }
  return dealt;
}

// `board` must already hold `put` and still have its full lines.
DropOutcome Tally::Drop(Cells board, Cells put) {
  DropOutcome drop{.lines = FullLines(board), .points = std::popcount(put)};
  const int lineCount = static_cast<int>(drop.lines.size());
  if (lineCount == 0) {
    // The count goes up only while a combo runs, as && skips the increment otherwise.
    drop.endedCombo = IsCombo() && ++iComboLife >= kDropsThatEndACombo;
    // At -1 the next break brings the combo to 0, which earns no AddScore.
    if (drop.endedCombo) iCombo = -1;
    iScore += drop.points;
    return drop;
  }

  // A break of three lines takes a combo of 1 to 2, but a combo of 2 to 5.
  iCombo += iCombo >= kFirstFastCombo ? lineCount : 1;
  iMaxCombo = std::max(iMaxCombo, iCombo);
  const Cells broken = CellsOf(drop.lines);
  // Needs two lines or more and the whole piece inside them; one cell left standing loses the
  // bonus.
  drop.hasBonusCells = lineCount >= 2 && (put & ~broken) == 0;
  // The broken lines are part of the board, so equality means nothing else was on it.
  drop.isAllClear = board == broken;
  iComboLife = drop.isAllClear ? kComboLifeAfterAllClear : 0;

  const Wemtris_ScoreData row = ScoreRowFor(lineCount);
  drop.scoredLines = row.Line;
  drop.points += row.DefaultScore + iCombo * row.AddScore;
  // Comes on top of the one point per cell that each drop already earns.
  if (drop.hasBonusCells) drop.points += std::popcount(put) * kBonusCellPoints;
  if (drop.isAllClear) drop.points += FirstRow<Wemtris_ConstValue>().PerpectScore;
  iScore += drop.points;
  return drop;
}

}  // namespace zorvane::wemtris
