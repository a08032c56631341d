/*
 * Checks point and ray queries, the holding back of bodies and the reports of contacts. Tests
 * place tagged colliders, move nodes by hand and run one fixed step per frame. A recorder on the
 * car turns contacts into words, and each step hands them over and empties the list, so an
 * expectation covers that step alone. Stepping reads the recorder, so the car has to be placed
 * first; the queries are asked without running a frame.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Component, public ContactListener {
 public:
  void OnCollisionEnter(Collider& other) override { heard.push_back("hit " + other.Tag()); }
  void OnCollisionExit(Collider& other) override { heard.push_back("left " + other.Tag()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("out " + other.Tag()); }
  void OnTriggerEnter(Collider& other) override {
    heard.push_back("in " + other.Tag());
    // Destroys the other collider in the middle of its own report; its exit is still expected, in
    // the same step and with its tag readable.
    if (other.Tag() == "item") other.GetNode().Destroy();
  }

  std::vector<std::string> heard;
};

class PhysicsTest : public testing::Test {
 protected:
  template <class T, class... Args>
  T& Place(std::string tag, Vec2 position, Args... args) {
    Node& node = world.Scene().AddChild();
    node.tag = std::move(tag);
    node.position = position;
    return node.AddComponent<T>(args...);
  }

  Node& PlaceCar() {
    Node& car = Place<Body>("car", {}).GetNode();
    // The collider sits on a child, while body and recorder are on the parent, so contacts have to
    // reach the parent's listener.
    car.AddChild().AddComponent<BoxCollider>(Vec2{1, 2});
    recorder = car.AddComponent<Recorder>();
    Step();
    return car;
  }

  std::vector<std::string> Step() {
    world.RunFrame(Time::kFixedStep);
    return std::exchange(recorder->heard, {});
  }

  static std::string TagsAt(Vec2 point) {
    std::string tags;
    for (const Ref<Collider>& collider : physics::CollidersAt(point)) tags += collider->Tag();
    return tags;
  }

  World world;
  Ref<Recorder> recorder;
};

TEST_F(PhysicsTest, PointQueriesFollowShapeTransformAndActiveState) {
  Node& box = Place<BoxCollider>("B", {0, 0}, Vec2{2, 1}).GetNode();
  box.rotation = 45;
  box.scale = {-2, 1};
  Place<CapsuleCollider>("C", {10, 0}, Vec2{2, 6}, Vec2{0, 1});
  Place<PolygonCollider>("P", {20, 0}, std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
  CircleCollider& circle = Place<CircleCollider>("O", {1, 1}, 1.f);

  // The order of tags counts: the collider with the nearer centre comes first. {0.9, 0.9} is 0.14
  // from O's centre and 1.27 from B's, so "OB". {10.9, 3.9} is beside the capsule's round end, and
  // {22, 3} in the polygon's notch.
  const std::pair<Vec2, const char*> cases[] = {
      {{-1.3, -1.3}, "B"}, {{1, -1}, ""},     {{0.9, 0.9}, "OB"}, {{0.4, 0.4}, "BO"}, {{1.9, 1.9}, ""},
      {{10, 3.9}, "C"},    {{10.9, 3.9}, ""}, {{10, -2.1}, ""},   {{20.5, 1}, "P"},   {{22, 3}, ""},
  };
  for (const auto& [point, tags] : cases) EXPECT_EQ(TagsAt(point), tags) << point.x << ", " << point.y;

  circle.size *= 2;
  EXPECT_EQ(TagsAt({1.9, 1.9}), "O");
  circle.SetEnabled(false);
  box.Hide();
  EXPECT_EQ(TagsAt({0.9, 0.9}), "");
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayer) {
  Place<BoxCollider>("wall", {0, 6}, Vec2{4, 2}).GetNode().layer = "Obstacles";
  Place<CapsuleCollider>("cone", {0, 3}, Vec2{4, 2});
  EXPECT_FLOAT_EQ(physics::Raycast({}, {0, 5}, 7)->distance, 2);
  // Meets the round end, centred at {1, 3} with radius 1: 0.6 to the side leaves 0.8 in height, so
  // 3 - 0.8 = 2.2.
  EXPECT_NEAR(physics::Raycast({1.6, 0}, {0, 1}, 7)->distance, 2.2, 1e-4);
  EXPECT_EQ(physics::Raycast({}, {0, 1}, 7, "Obstacles")->point, Vec2(0, 5));
  EXPECT_EQ(physics::Raycast({0, 6}, {}, 0)->collider->Tag(), "wall");
  EXPECT_FALSE(physics::Raycast({}, {0, 1}, 4.9f, "Obstacles"));
  EXPECT_FALSE(physics::Raycast({}, {0, -1}, 100));
}

TEST_F(PhysicsTest, AThinWallHoldsABodyHoweverHardItIsDriven) {
  Node& car = PlaceCar();
  Place<BoxCollider>("side", {3, 0}, Vec2{0.1, 100});
  // Jumps right past the wall in one step, and is still stopped at its near face: 2.95 less half
  // the car's width is 2.45.
  car.position += {10, 1};
  EXPECT_THAT(Step(), ElementsAre("hit side"));
  for (float push : {0.2f, 0.f, 5.f}) {
    car.position.x += push;
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_NEAR(Distance(car.position, {2.45, 1}), 0, 1e-3);
  }
  car.position.x -= 0.1f;
  EXPECT_THAT(Step(), ElementsAre("left side"));
  car.Get<Body>()->Teleport({10, 0});
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_EQ(car.position, Vec2(10, 0));
}

TEST_F(PhysicsTest, AFrozenAxisIsNotPushedAndAHiddenWallLetsGo) {
  Node& car = PlaceCar();
  car.Get<Body>()->freezeY = true;
  // Reaches down to y = 0.7, 0.3 into the car, whose way out is the frozen axis: the hit is
  // reported but the car stays.
  BoxCollider& front = Place<BoxCollider>("front", {0, 1.7}, Vec2{4, 2});
  EXPECT_THAT(Step(), ElementsAre("hit front"));
  EXPECT_EQ(car.position, Vec2());
  front.Hide();
  EXPECT_THAT(Step(), ElementsAre("left front"));
}

TEST_F(PhysicsTest, TriggersReportBothSidesAndMayBeDestroyedByTheListener) {
  Node& car = PlaceCar();
  // The car's corner {0.5, 1} is 1.13 from the centre, outside the radius of 1, though the
  // bounding boxes overlap.
  CircleCollider& zone = Place<CircleCollider>("zone", {1.3, 1.8}, 1.f);
  zone.isTrigger = true;
  const Recorder& zoneRecorder = zone.GetNode().AddComponent<Recorder>();
  EXPECT_THAT(Step(), IsEmpty());  // Only their bounds overlap.

  zone.GetNode().position = {};
  Place<BoxCollider>("item", {}, Vec2{0.1, 0.1}).isTrigger = true;
  EXPECT_THAT(Step(), ElementsAre("in zone", "in item", "out item"));
  EXPECT_EQ(car.position, Vec2());
  car.position.x = 5;
  EXPECT_THAT(Step(), ElementsAre("out zone"));
  // The zone hears the car's child, which holds the collider and was given no tag.
  EXPECT_THAT(zoneRecorder.heard, ElementsAre("in ", "out "));
}

}  // namespace
}  // namespace zorvane
