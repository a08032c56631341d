/*
 * Checks the rules of the side games without opening any of their popups: dealing, winning ranges,
 * the watch text, and the levels and tables behind them. The first tests call plain rule types,
 * while those on SideGameRecords work on the saved user data and the JSON tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/state_fixture.h"
#include "sidegames/frame/side_game_records.h"
#include "sidegames/games/game_rules.h"

namespace zorvane {
namespace {

// The deck holds 79 ids and deals three at a time, so 26 deals use 78. The next deal is the single
// id left over, and the one after it starts a full deck again.
TEST(ObjectDeck, RepeatsNoObjectAndDealsWhatIsLeftThenStartsOver) {
  ObjectDeck deck(1, 79);
  std::set<int> seen;
  for (int deal = 0; deal < 26; ++deal) {
    for (const int id : deck.Deal()) seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 78u);
  EXPECT_GE(*seen.begin(), 1);
  EXPECT_LE(*seen.rbegin(), 79);

  const std::vector<int> last = deck.Deal();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_FALSE(seen.contains(last.front()));

  const std::vector<int> next = deck.Deal();
  EXPECT_EQ(std::set<int>(next.begin(), next.end()).size(), 3u);
}

// 9.7 is cut to the whole second 9, and half a second either way gives 9:50 to 8:50. Countdowns
// are in hundredths and behave as if rounded: 951.4 counts as 951, the one hundredth of grace, and
// 849.5 as 850.
TEST(FuseWindow, LiesAroundTheWholeSecondWithAHundredthOfGraceAtItsTop) {
  const FuseWindow window = FuseWindow::Around(9.7f, 0.5f);
  EXPECT_EQ(window.Text(), "9:50~8:50");
  const std::pair<float, bool> kStops[] = {
      {951.4f, true}, {951.5f, false}, {849.5f, true}, {849.4f, false}, {-0.8f, false}};
  for (const auto& [countdown, wins] : kStops) EXPECT_EQ(window.Holds(countdown), wins) << countdown;
}

TEST(PhotoFrame, MagnifiesTheViewfinderAndPassesBothEndsOfTheBand) {
  EXPECT_NEAR(148 * PhotoFrame::Ratio(800, 800), 175, 0.01);
  EXPECT_TRUE(PhotoFrame::Holds(-130));
  EXPECT_TRUE(PhotoFrame::Holds(175));
  EXPECT_FALSE(PhotoFrame::Holds(175.5f));
  EXPECT_FALSE(PhotoFrame::Holds(-130.5f));
}

TEST(WatchReading, CutsToHundredthsAndMarksTheLastDigit) {
  // 67.349 seconds is 1 minute and 7.349; rounding would show 7.35, but the text must be cut to
  // 7.34.
  EXPECT_EQ(WatchReading::At(67.349f).Text(), "01:07.3<color=#00ffff>4</color>");
}

using SideGameRecords = StateTest;

TEST_F(SideGameRecords, LevelStaysWithinItsRangeAndOnlyWinsAreCounted) {
  LoadSaves();
  // The level starts at 2, so the first win reaches 3 and the second stays there. The three losses
  // then go down to 1 and no further.
  for (const int level : {3, 3}) {
    RecordWin(SideGameId::Hat);
    EXPECT_EQ(LevelOf(SideGameId::Hat), level);
  }
  for (const int level : {2, 1, 1}) {
    RecordLoss(SideGameId::Hat);
    EXPECT_EQ(LevelOf(SideGameId::Hat), level);
  }
  // The saves must be finished before the restart, which reads them back. Hat keeps its level 1,
  // Cone is still at 2, and only the two wins are counted.
  FinishSaving();
  Restart();
  EXPECT_EQ(LevelOf(SideGameId::Hat), 1);
  EXPECT_EQ(LevelOf(SideGameId::Cone), 2);
  EXPECT_EQ(User().GetCollectionValue({ECollectionType::LuloShopClearCount, 4, -1}), 2);
}

TEST_F(SideGameRecords, MissingRowsFallBackWhereTheGameAllowsIt) {
  JsonManager::Instance().SetJson<Lulo_GameValue>({{.GameID = 2, .Level = 1}, {.GameID = 2, .Level = 2}});
  EXPECT_EQ(ValuesOf(SideGameId::Dynamite, 2)->Level, 2);
  // Level 3 has no row, and the fallback is the row of level 1, not the nearest one. A game
  // without any rows gives null.
  EXPECT_EQ(ValuesOf(SideGameId::Dynamite, 3)->Level, 1);
  EXPECT_EQ(ValuesOf(SideGameId::Quiz, 2), nullptr);

  JsonManager::Instance().SetJson<Lulo_RewardData>({{.RewardID = 1}});
  using enum SideGameId;
  for (const SideGameId game : {Cone, Quiz, StopWatch}) EXPECT_NE(PrizeOf(game, -1), nullptr);
  for (const SideGameId game : {Dynamite, CarrotRocket, Hat}) EXPECT_EQ(PrizeOf(game, -1), nullptr);
}

}  // namespace
}  // namespace zorvane
