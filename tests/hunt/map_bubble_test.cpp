#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/ui/pointer_target.h"
#include "foundation/theme/panels.h"
#include "hunt/quests/map_bubble.h"

namespace zorvane {
namespace {

// A bar across the top and a column of buttons down the right, as in the hunt, and one bubble with a button.
class MapBubbleTest : public testing::Test {
 protected:
  MapBubbleTest() {
    world.Scene().Add(ui::ScreenCanvas(ui::Stack(
        ui::Stack() | ui::FillX | ui::Height(240) | ui::Anchor(ui::kTop) | ui::Has<OverTheMap>,
        ui::Stack() | ui::Size(240, 900) | ui::Anchor(ui::kTopRight) | ui::Margin(0, 300, 0, 0) | ui::Has<OverTheMap>,
        ui::Stack() | ui::FillX | ui::Height(600) | ui::Anchor(ui::kBottom) | ui::Has<OverTheMap>)));
    frame = &world.Scene().Add(MapBubbleFrame(ui::Views::Of(ui::Stack() | ui::Size(500, 260) |
                                                            ui::OnClick({"OnClickAccept", &world.Root(), [] {}}) |
                                                            StandsOnPoint | ui::Name("bubble"))));
  }

  Rect BubbleOnScreen() {
    const Node& bubble = *world.Scene().Find("bubble");
    const Rect drawn{bubble.LocalRect().min - theme::kBubbleOverhang.min,
                     bubble.LocalRect().max + theme::kBubbleOverhang.max};
    return (Camera::Main().WorldToScreenTransform() * bubble.WorldTransform()).Bounds(drawn);
  }

  World world;
  Node* frame = nullptr;
};

TEST_F(MapBubbleTest, ABubbleWithAButtonStaysWhereItCanBeTappedWhileItsPointIsInSight) {
  const Rect screen{{}, Camera::Main().ScreenSize()};
  const struct {
    Vec2 point;  // in world units; the view is 10 high
    bool inSight;
  } kCases[] = {
      // Clear of everything; under the bar; under the column; under both; past the left and the right edge.
      {{0, 0}, true},
      {{0, 3.9f}, true},
      {{1.6f, 2}, true},
      {{1.6f, 3.9f}, true},
      {{-2.7f, 0}, true},
      {{2.7f, -1.5f}, true},
      {{0, -2.7f}, true},
      // The point itself is under a control or out of sight: the bubble goes with it.
      {{0, 4.8f}, false},
      {{2.5f, 2}, false},
      {{0, -3.1f}, false},
      {{0, 9}, false},
      {{-4, -1.5f}, false},
  };
  for (const auto& [point, inSight] : kCases) {
    frame->position = point;
    world.RunFrame(1.f / 60);
    world.RunFrame(1.f / 60);
    const Rect bubble = BubbleOnScreen();
    const Node& node = *world.Scene().Find("bubble");
    if (!inSight) {
      EXPECT_EQ(node.position, Vec2(0, 46)) << point.x << ", " << point.y << ": it stands on its point";
      continue;
    }
    EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << point.x << ", " << point.y;
    for (const Rect& control : OverTheMap::ScreenRects()) {
      EXPECT_FALSE(control.Overlaps(bubble)) << point.x << ", " << point.y;
    }
    // It has moved no further than it had to: its point is still beside or below it.
    const Vec2 tip = Camera::Main().WorldToScreen(point);
    EXPECT_LT(std::abs(bubble.Centre().x - tip.x), bubble.Width()) << point.x << ", " << point.y;
  }
}

TEST(FreeScreen, TheSmallestMoveOutOfTheWayIsTaken) {
  const Rect screen{{0, 0}, {100, 200}};
  const std::vector<Rect> controls{{{0, 170}, {100, 200}}, {{80, 0}, {100, 170}}};
  const struct {
    Rect rect;
    std::optional<Vec2> move;
  } kCases[] = {
      {{{10, 10}, {30, 30}}, Vec2{}},           {{{10, 160}, {30, 180}}, Vec2{0, -10}},
      {{{70, 160}, {90, 180}}, Vec2{-10, -10}}, {{{-5, 10}, {15, 30}}, Vec2{5, 0}},
      {{{0, 0}, {90, 190}}, std::nullopt},
  };
  for (const auto& [rect, move] : kCases) EXPECT_EQ(MoveIntoFreeScreen(rect, screen, controls), move);
}

}  // namespace
}  // namespace zorvane
