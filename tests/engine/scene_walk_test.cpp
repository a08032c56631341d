#include "engine/core/scene_walk.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zorvane
