/*
 * Tests the block puzzle's rules on boards held as 64 bits, eight to a row, so that boards and
 * pieces combine with plain bit operations. The fixture fills the score tables with round numbers,
 * which lets an expected sum be read as cells, lines, combo and bonus. The tally carries combo and
 * score from drop to drop, so the order of drops within a test matters.
 */
#include <set>

#include "arcade/wemtris/wemtris_rules.h"
#include "foundation/state_fixture.h"

namespace zorvane::wemtris {
namespace {

constexpr Cells kRow = 0xFF;
constexpr Cells kColumn = 0x0101010101010101;
constexpr Cells kFarCorner = Bit(kCellCount - 1);  // keeps a board from being all clear
constexpr int kDot = 1;
constexpr int kLongPole = 8;
constexpr int kBigSlab = 17;

class WemtrisTest : public StateTest {
 protected:
  WemtrisTest() {
    std::vector<Wemtris_ScoreData> scores(3);
    for (int lines = 1; Wemtris_ScoreData & row : scores) {
      row.Line = lines++;
      row.DefaultScore = 10000 * row.Line;
      row.AddScore = 100 * row.Line;
    }
    JsonManager::Instance().SetJson(scores);
    Wemtris_ConstValue values;
    values.PerpectScore = 500000;
    JsonManager::Instance().SetJson<Wemtris_ConstValue>({values});
  }

  // Drop takes the board with the piece already on it, then the piece's own cells; the single cell
  // adds 1 point.
  DropOutcome BreakRow() { return tally.Drop(kRow | kFarCorner, Bit(0)); }
  DropOutcome Miss() { return tally.Drop(Bit(0), Bit(0)); }

  Tally tally;
};

TEST_F(WemtrisTest, TheShapesDifferAndFillTheirBounds) {
  std::set<Cells> seen;
  for (int number = 1; number <= kShapeCount; ++number) {
    const PieceShape& shape = ShapeOf(number);
    seen.insert(shape.cells);
    EXPECT_TRUE(shape.cells & kRow && shape.cells & kColumn) << number;
    EXPECT_TRUE(shape.cells & kRow << kSide * (shape.height - 1) && shape.cells & kColumn << (shape.width - 1))
        << number;
  }
  EXPECT_EQ(seen.size(), 36u);
}

TEST_F(WemtrisTest, APieceNeitherWrapsRoundTheEdgeNorOverlaps) {
  // Five cells from column 3 fill bits 3 to 7, which is 0xF8. One column further the last would
  // land in the next row, and 0 says that the piece does not fit.
  EXPECT_EQ(Place(ShapeOf(kLongPole), {3, 0}, 0), 0xF8u);
  EXPECT_EQ(Place(ShapeOf(kLongPole), {4, 0}, 0), 0u);
  EXPECT_EQ(Place(ShapeOf(kLongPole), {-1, 1}, 0), 0u);
  EXPECT_EQ(Place(ShapeOf(kLongPole), {3, 0}, Bit(7)), 0u);
}

TEST_F(WemtrisTest, ADealPrefersShapesThatFit) {
  Wemtris_Block band;
  band.P1 = band.P2 = band.P4 = 1;
  band.P17 = 1000;
  const auto deal = [&](Cells board) {
    const std::vector<int> shapes = DealShapes(band, board);
    return std::multiset(shapes.begin(), shapes.end());
  };
  // Only row 0 is free, so the slab stays out in spite of its weight of 1000.
  EXPECT_EQ(deal(~kRow), (std::multiset{1, 2, 4}));
  EXPECT_TRUE(deal(0).contains(kBigSlab));
  // With a single free cell the dot is sure to be dealt, and the deal still holds three shapes.
  EXPECT_TRUE(deal(~Bit(9)).contains(kDot));
  EXPECT_EQ(deal(~Bit(9)).size(), 3u);
  band.P2 = band.P4 = 0;
  EXPECT_EQ(deal(0), (std::multiset{kDot, kBigSlab}));
}

TEST_F(WemtrisTest, TheSecondBreakStartsTheComboAndTheFourthMissEndsIt) {
  EXPECT_EQ(BreakRow().points, 1 + 10000);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Miss().endedCombo);
  EXPECT_EQ(BreakRow().points, 1 + 10000 + 100);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Miss().endedCombo);
  EXPECT_TRUE(Miss().endedCombo);
  EXPECT_EQ(BreakRow().points, 1 + 10000);
  EXPECT_EQ(tally.iMaxCombo, 1);
  EXPECT_EQ(tally.iScore, 14 + 3 + 30100);
}

TEST_F(WemtrisTest, SeveralLinesScoreBonusCellsAndSpeedTheComboUp) {
  const Cells cross = kRow | kColumn | kFarCorner;
  const Cells corner = Bit(0) | Bit(1) | Bit(2) | Bit(kSide);
  tally.iCombo = 1;
  // The whole piece lies in the broken row and column and earns 5 more for each cell. The next
  // piece has Bit(9) outside them and earns none.
  EXPECT_EQ(tally.Drop(cross, corner).points, 4 + 4 * 5 + 20000 + 2 * 200);
  EXPECT_EQ(tally.Drop(cross | Bit(9), Bit(1) | Bit(9)).points, 2 + 20000 + 4 * 200);

  const DropOutcome fourLines = tally.Drop(0xFFFFFFFF | kFarCorner, kFarCorner);
  // Four lines count as three, the highest row of the table.
  EXPECT_EQ(fourLines.scoredLines, 3);
  EXPECT_EQ(fourLines.points, 1 + 30000 + 8 * 300);
}

TEST_F(WemtrisTest, AnEmptiedBoardPaysItsBonusAndSparesTheCombo) {
  BreakRow();
  EXPECT_EQ(tally.Drop(kRow, Bit(0)).points, 1 + 10000 + 100 + 500000);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(Miss().endedCombo);
}

}  // namespace
}  // namespace zorvane::wemtris
