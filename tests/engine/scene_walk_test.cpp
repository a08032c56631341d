#include "engine/core/scene_walk.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/core/crew.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/shape.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

class SceneWalkTest : public testing::Test {
 protected:
  Node& Add(std::string name, std::optional<int> order) {
    Node& node = world.Scene().AddChild(std::move(name));
    node.order = order;
    node.AddComponent<Image>();
    return node;
  }

  std::vector<std::string> Drawn() {
    SceneWalk::Collect(SceneWalk::Wanted::Graphics, nodes);
    std::vector<std::string> names;
    for (const PlacedNode& placed : nodes) names.push_back(placed.node->name);
    return names;
  }

  World world;
  std::vector<PlacedNode> nodes;
};

// The order found for one frame is kept for the next, so each change below must be sorted anew: the same number of
// nodes with other orders, other nodes in the same number, and nodes of one order in another tree order.
TEST_F(SceneWalkTest, TheDrawingOrderFollowsEveryChangeOfOrders) {
  Node& a = Add("a", 2);
  Node& b = Add("b", 1);
  Node& c = Add("c", std::nullopt);
  EXPECT_THAT(Drawn(), ElementsAre("c", "b", "a"));
  EXPECT_THAT(Drawn(), ElementsAre("c", "b", "a"));

  a.order = 0;
  c.order = 3;
  EXPECT_THAT(Drawn(), ElementsAre("a", "b", "c"));

  b.Destroy();
  world.RunFrame(1.f / 60);
  Add("d", -1);
  EXPECT_THAT(Drawn(), ElementsAre("d", "a", "c"));

  c.order = 0;
  EXPECT_THAT(Drawn(), ElementsAre("d", "a", "c"));
  c.SetSiblingIndex(0);
  EXPECT_THAT(Drawn(), ElementsAre("d", "c", "a"));
  c.order = 4;
  EXPECT_THAT(Drawn(), ElementsAre("d", "a", "c"));
}

// However many orders there are, nodes come in the order of their orders and, within one, in tree order; so also when
// nodes come and go between walks, as a map's pictures do while it pans.
TEST_F(SceneWalkTest, NodesComeByOrderAndThenInTreeOrder) {
  std::mt19937 random(7);
  for (const int orders : {3, 40}) {
    std::vector<Node*> added;
    for (int i = 0; i < 120; ++i) added.push_back(&Add(std::to_string(i), std::nullopt));
    for (int walk = 0; walk < 20; ++walk) {
      for (Node* node : added) {
        const int pick = static_cast<int>(random() % (orders + 1));
        node->order = pick == orders ? std::nullopt : std::optional<int>(pick - orders / 2);
        node->SetActive(random() % 4 != 0);
      }
      std::vector<std::pair<int, std::string>> expected;
      for (Node* node : added) {
        if (node->IsActiveSelf()) expected.emplace_back(node->order.value_or(0), node->name);
      }
      std::stable_sort(expected.begin(), expected.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<std::string> names;
      for (const auto& [order, name] : expected) names.push_back(name);
      ASSERT_EQ(Drawn(), names) << orders << " orders, walk " << walk;
    }
    for (Node* node : added) node->Destroy();
    world.RunFrame(1.f / 60);
  }
}

// A map's many pictures are walked on several threads, but for those with children of their own, and a child may have
// many in turn: what is in sight is listed as on one thread, in the same order and placed alike. Among them are
// pictures out of sight, hidden, see-through, turned and tinted, and nodes that draw nothing.
TEST_F(SceneWalkTest, SharedOutTheWalkListsWhatItListsOnOneThread) {
  std::mt19937 random(3);
  Camera::Main().SetWindowSize({540, 960});
  const float size = std::exchange(Camera::Main().size, 1500);
  Node& map = world.Scene().AddChild("map");
  const auto scatter = [&](Node& parent, int count, int depth) {
    for (int i = 0; i < count; ++i) {
      Node& node = parent.AddChild(std::to_string(depth) + "." + std::to_string(i));
      node.position = {static_cast<float>(random() % 4000) - 2000, static_cast<float>(random() % 4000) - 2000};
      node.SetSize({static_cast<float>(10 + random() % 300), static_cast<float>(10 + random() % 300)});
      node.rotation = random() % 5 == 0 ? static_cast<float>(random() % 360) : 0;
      node.tint = Rgb(0xFFFFFF, random() % 8 == 0 ? 0.f : 1.f);
      node.alpha = random() % 9 == 0 ? 0.f : 1.f;
      if (random() % 6 == 0) node.order = static_cast<int>(random() % 3);
      if (random() % 10 != 0) node.AddComponent<Image>();
      if (random() % 8 == 0) node.AddComponent<Shape>(ShapeStyle{});
      if (random() % 8 == 0) node.AddComponent<Drawing>([](Painter&, const Rect&, Color) {});
      if (random() % 7 == 0) node.SetActive(false);
    }
  };
  scatter(map, 900, 0);
  for (int i = 0; i < 900; i += 37) scatter(*map.Find(std::string("0.") + std::to_string(i)), 3, 1);
  scatter(*map.Find("0.5"), 400, 2);

  Crew crew(3);
  std::vector<PlacedNode> alone;
  std::vector<PlacedNode> shared;
  SceneWalk::Collect(SceneWalk::Wanted::InSight, alone);
  SceneWalk::Collect(SceneWalk::Wanted::InSight, shared, &crew);
  Camera::Main().size = size;
  ASSERT_GT(alone.size(), 100u);
  ASSERT_LT(alone.size(), 1000u);
  ASSERT_EQ(shared.size(), alone.size());
  // Those with a drawing that may read anything are drawn on the main thread.
  EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](const PlacedNode& p) { return p.drawnOnAnyThread; }));
  EXPECT_FALSE(std::all_of(alone.begin(), alone.end(), [](const PlacedNode& p) { return p.drawnOnAnyThread; }));
  for (std::size_t i = 0; i < alone.size(); ++i) {
    const PlacedNode& a = alone[i];
    const PlacedNode& b = shared[i];
    ASSERT_EQ(b.node, a.node) << i;
    EXPECT_TRUE(b.toScreen.xAxis == a.toScreen.xAxis && b.toScreen.yAxis == a.toScreen.yAxis &&
                b.toScreen.origin == a.toScreen.origin && b.rect == a.rect && b.clip == a.clip && b.tint == a.tint &&
                b.restScale == a.restScale && b.order == a.order)
        << a.node->name;
  }
}

}  // namespace
}  // namespace zorvane
