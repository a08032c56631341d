#include "engine/core/scene_walk.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/draw/image.h"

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

}  // namespace
}  // namespace zorvane
