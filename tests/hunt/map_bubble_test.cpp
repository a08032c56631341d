#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/ui/pointer_target.h"
#include "foundation/theme/panels.h"
#include "hunt/quests/map_bubble.h"
#include "platform/format.h"

namespace zorvane {
namespace {

// The hunt's frame in small: a top bar of four controls with the map between them, a column down each side below it,
// a row of tool buttons, and a tray whose plate goes on over the banner's room to the bottom; one bubble with a button.
class MapBubbles {
 public:
  MapBubbles(Vec2 window, bool worldFillsWindow) {
    Camera& camera = Camera::Main();
    camera.SetWindowSize(window);
    camera.worldFillsWindow = worldFillsWindow;
    const auto control = [](float width, float height, const char* name) {
      return ui::Stack() | ui::Size(width, height) | ui::Has<OverTheMap> | ui::Name(name);
    };
    world.Scene().Add(
        ui::ScreenCanvas(ui::Stack(ui::Row(control(150, 150, "home"), control(420, 110, "pill"), ui::Spacer(),
                                           control(150, 150, "shop"), control(150, 150, "settings")) |
                                       ui::Gap(32) | ui::FillX | ui::Anchor(ui::kTop) | ui::Margin(40),
                                   control(380, 700, "left") | ui::Anchor(ui::kTopLeft) | ui::Margin(40, 270),
                                   control(240, 900, "right") | ui::Anchor(ui::kTopRight) | ui::Margin(40, 270),
                                   control(900, 200, "tools") | ui::Anchor(ui::kBottomRight) | ui::Margin(40, 660),
                                   ui::Stack() | ui::FillX | ui::Height(372) | ui::Anchor(ui::kBottom) |
                                       ui::Margin(0, 0, 0, 400) | OverTheMapToTheBottom | ui::Name("tray"))));
    frame = &world.Scene().Add(MapBubbleFrame(ui::Views::Of(ui::Stack() | ui::Size(300, 200) |
                                                            ui::OnClick({"OnClickAccept", &world.Root(), [] {}}) |
                                                            StandsOnPoint | ui::Name("bubble"))));
    world.RunFrame(1.f / 60);
  }

  // Puts the bubble's point at a place on the screen, and lets it stand.
  void PointAt(Vec2 screen) {
    frame->position = Camera::Main().ScreenToWorld(screen);
    world.RunFrame(1.f / 60);
    world.RunFrame(1.f / 60);
  }

  Rect OnScreen(const char* name) const {
    return Camera::Main().WorldToScreenTransform().Bounds(world.Scene().Find(name)->WorldRect());
  }

  // Where it is drawn, its tail too.
  Rect Bubble() const {
    const Node& bubble = *world.Scene().Find("bubble");
    const Rect drawn{bubble.LocalRect().min - theme::kBubbleOverhang.min,
                     bubble.LocalRect().max + theme::kBubbleOverhang.max};
    return (Camera::Main().WorldToScreenTransform() * bubble.WorldTransform()).Bounds(drawn);
  }

  // What the bubble may not cover: every control, and the tray down to the window's bottom edge.
  std::vector<Rect> Covered() const {
    std::vector<Rect> rects;
    for (const char* name : {"home", "pill", "shop", "settings", "left", "right", "tools"}) {
      rects.push_back(OnScreen(name));
    }
    Rect tray = OnScreen("tray");
    tray.min.y = Camera::Main().WholeWindow().min.y;
    rects.push_back(tray);
    return rects;
  }

  World world;
  Node* frame = nullptr;
};

struct Window {
  Vec2 size;
  bool worldFillsWindow;
};
constexpr Window kWindows[] = {{{540, 960}, false}, {{1920, 1080}, true}};

// Wherever its point is, under the top bar, under a column beside the bar's pill, under the tray, past any edge: the
// bubble shows whole, where no control hides its button, or not at all.
TEST(MapBubbleTest, ABubbleWithAButtonShowsWholeAndClearOfTheControlsOrNotAtAll) {
  for (const auto& [size, fills] : kWindows) {
    MapBubbles map(size, fills);
    const Rect window = Camera::Main().WorldOnScreen();
    const std::vector<Rect> covered = map.Covered();
    constexpr int kSteps = 24;
    int shown = 0;
    for (int i = -4; i <= kSteps + 4; ++i) {
      for (int j = -4; j <= kSteps + 4; ++j) {
        const Vec2 point = window.At({static_cast<float>(i) / kSteps, static_cast<float>(j) / kSteps});
        map.PointAt(point);
        const Rect bubble = map.Bubble();
        const std::string where = Format("{0}x{1}: point at {2}, {3}", size.x, size.y, point.x, point.y);
        if (!window.Overlaps(bubble)) {
          EXPECT_EQ(map.world.Scene().Find("bubble")->position, Vec2(0, 46)) << where << ": it stands on its point";
          continue;
        }
        ++shown;
        EXPECT_TRUE(window.Contains(bubble.min) && window.Contains(bubble.max)) << where;
        for (const Rect& control : covered) EXPECT_FALSE(control.Overlaps(bubble)) << where;
      }
    }
    EXPECT_GT(shown, kSteps * kSteps / 2) << size.x << "x" << size.y;
  }
}

// A point just under the top bar, between the pill and the shop: the bubble stands there, on its point, and not
// pushed down below the bar or the columns.
TEST(MapBubbleTest, ABubbleStandsInTheMapBetweenTheTopBarsControls) {
  for (const auto& [size, fills] : kWindows) {
    MapBubbles map(size, fills);
    const Rect pill = map.OnScreen("pill");
    const Rect shop = map.OnScreen("shop");
    const Vec2 point{(pill.max.x + shop.min.x) / 2, shop.min.y + 2};
    map.PointAt(point);
    const Rect bubble = map.Bubble();
    EXPECT_GT(bubble.min.x, pill.max.x) << size.x;
    EXPECT_LT(bubble.max.x, shop.min.x) << size.x;
    EXPECT_LE(bubble.max.y, Camera::Main().WorldOnScreen().max.y) << size.x;
    EXPECT_NEAR(bubble.Centre().x, point.x, 1) << size.x << ": it moved only down";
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

// A row of controls with gaps too narrow for it, in a band no higher than the rectangle: the way out passes them all.
TEST(FreeScreen, TheWayOutMayPassAnyNumberOfControls) {
  const Rect screen{{0, 0}, {200, 10}};
  std::vector<Rect> controls;
  for (float x = 0; x < 100; x += 24) controls.push_back({{x, 0}, {x + 20, 10}});
  EXPECT_EQ(MoveIntoFreeScreen({{2, 0}, {12, 10}}, screen, controls), Vec2(114, 0));
  EXPECT_EQ(MoveIntoFreeScreen({{2, 0}, {12, 10}}, {{0, 0}, {110, 10}}, controls), std::nullopt);
}

}  // namespace
}  // namespace zorvane
