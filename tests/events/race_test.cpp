/*
 * Checks the marker that runs round a race track and the rules behind the race. The mover tests
 * build a closed track from corner nodes, send a marker to a fraction of the lap and compare
 * positions. The others call the rules directly, for capsule places, rewards by lap and a rival's
 * progress between two dates.
 */
#include "engine/core/random.h"
#include "events/race/race_rules.h"
#include "events/race/track_mover.h"
#include "foundation/state_fixture.h"

namespace zorvane {
namespace {

class RaceTest : public StateTest {
 protected:
  // The marker stands beside the track, not under it, or it would count as a corner. BuildCache
  // comes last because it needs the corners and both references in place.
  UIEventPreviewTrackMover& MoverOn(const std::vector<Vec2>& corners) {
    Node& track = world->Scene().AddChild();
    for (const Vec2 corner : corners) track.AddChild().position = corner;
    Node& marker = world->Scene().AddChild();
    auto& mover = marker.AddComponent<UIEventPreviewTrackMover>();
    mover.rtransTarget = marker;
    mover.rtransPointRoot = track;
    mover.BuildCache();
    return mover;
  }

  // Eighty units round, with one corner given twice.
  const std::vector<Vec2> oblong{{0, 0}, {30, 0}, {30, 0}, {30, 10}, {0, 10}};
};

TEST_F(RaceTest, MoverMeasuresAlongTheTrackAndWrapsWholeLaps) {
  // A lap is 80 units, so 0.9375 is 75, five units down the last side at {0, 5}. Going back a
  // quarter is the same as 0.75, or 60 units: {10, 10}.
  UIEventPreviewTrackMover& mover = MoverOn(oblong);
  const std::pair<float, Vec2> cases[] = {{0, {0, 0}},       {0.25f, {20, 0}}, {0.375f, {30, 0}}, {0.5f, {30, 10}},
                                          {0.9375f, {0, 5}}, {1, {0, 0}},      {1.25f, {20, 0}},  {-0.25f, {10, 10}}};
  for (const auto& [fraction, point] : cases) {
    mover.InstantMoveToPercent(fraction);
    EXPECT_LT(Distance(mover.rtransTarget->position, point), 1e-3f) << fraction;
  }
}

TEST_F(RaceTest, MoverWithoutAPathLeavesItsMarker) {
  // A single corner gives a track of no length.
  UIEventPreviewTrackMover& mover = MoverOn({{5, 5}});
  mover.rtransTarget->position = {1, 2};
  mover.MoveToPercent(0.5f, 1);
  EXPECT_EQ(mover.rtransTarget->position, Vec2(1, 2));
}

TEST_F(RaceTest, AnimatedMoveGoesForwardAcrossTheStartLine) {
  UIEventPreviewTrackMover& mover = MoverOn(oblong);
  mover.InstantMoveToPercent(0.9f);
  mover.MoveToPercent(0.1f, 1);
  // The move runs from 72 to 8 units, 16 forward across the start. Halfway it is at the origin;
  // going backward it would be at {30, 10}.
  RunFrames(30);
  EXPECT_LT(mover.rtransTarget->position.Length(), 1);
  RunFrames(40);
  EXPECT_LT(Distance(mover.rtransTarget->position, {8, 0}), 1e-3f);
}

TEST_F(RaceTest, CapsulesLieInOrderAndApart) {
  Random::Seed(1);
  for (int draw = 0; draw < 500; ++draw) {
    const std::vector<float> at = DrawCapsulePositions();
    ASSERT_EQ(at.size(), 3u);
    ASSERT_TRUE(at[0] >= 0.2f && at[1] - at[0] >= 0.2f && at[2] - at[1] >= 0.2f && at[2] <= 0.87f);
  }
}

TEST_F(RaceTest, LapsWithoutCapsuleRowsTakeThoseOfLapThirty) {
  JsonManager::Instance().SetJson<Event_TaiwanRunCapsuleReward>(
      {{.LAP = 0, .CapsuleID = 1, .RewardValue = 5}, {.LAP = 30, .CapsuleID = 1, .RewardValue = 9}});
  // A lap of 45 takes the row of lap 30 silently, while lap 7 takes it with a log line.
  EXPECT_EQ(FindCapsuleReward(1, 0)->RewardValue, 5);
  EXPECT_EQ(FindCapsuleReward(1, 45)->RewardValue, 9);
  EXPECT_EQ(CountLog("Capsule"), 0);
  EXPECT_EQ(FindCapsuleReward(1, 7)->RewardValue, 9);
  EXPECT_EQ(CountLog("Capsule"), 1);
  EXPECT_EQ(FindCapsuleReward(2, 0), nullptr);
}

TEST_F(RaceTest, RivalsRunOnlyBetweenTheDates) {
  const DateTime start(2026, 9, 4);
  const DateTime end(2026, 9, 14);
  EXPECT_EQ(RivalRatio(start, end, DateTime(2026, 8, 1)), 0);
  // Two and a half days of ten.
  EXPECT_FLOAT_EQ(RivalRatio(start, end, DateTime(2026, 9, 6, 12)), 0.25f);
  EXPECT_EQ(RivalRatio(start, end, DateTime(2026, 12, 1)), 1);
  // Here the start lies after the end, and the ratio stays 0.
  EXPECT_EQ(RivalRatio(start.AddYears(1), end, DateTime(2027, 1, 5)), 0);
}

}  // namespace
}  // namespace zorvane
