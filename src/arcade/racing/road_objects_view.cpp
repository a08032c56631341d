/*
 * Builds the hidden nodes for everything that stands or drives on the road, from traffic to cones.
 * Each of the functions at the end stores its type or id in the new component, hands the picture
 * to `Thing` and, except for the bonus car, adds a trigger with `Touchable`. RoadSpawner later
 * finds free cars, trucks and markers by that stored type or id, so it has to match the picture.
 */
#include "arcade/racing/road_layout.h"
#include "arcade/racing/road_objects.h"
#include "foundation/theme/theme.h"
#include "strings/racing.h"

namespace zorvane {
namespace {

// The object's node, hidden, with its picture in hundredths of a world unit.
ui::View Thing(RoadObject& object, ui::View picture) {
  // The picture hangs on a canvas of its own below the node, so it can be sized in hundredths
  // while the node and its collider stay in world units: a picture 170 wide is 1.7 units.
  ui::View art = ui::WorldCanvas(std::move(picture), road::kArtUnit) | FIELD(object, art);
  return ui::View(std::make_unique<Node>()) | ui::With(std::move(art)) | ui::Hidden;
}

// Hazards are a little smaller than they look, and things to take a little larger.
ui::Modifier Touchable(Vec2 size, const char* tag = "") {
  // Captures by value, because the modifier runs after this function has returned. Of the tag only
  // the pointer is copied, so its text has to outlive the modifier.
  return ui::Modifier([=](Node& node) {
    node.tag = tag;
    node.AddComponent<BoxCollider>(size).isTrigger = true;
  });
}

const char* PictureOf(EWRCarType type) {
  switch (type) {
    case EWRCarType::Blue:
      return "Racing/CarBlue";
    case EWRCarType::Purple:
      return "Racing/CarPurple";
    case EWRCarType::Yellow:
      return "Racing/Taxi";
    // Yellow2x lands here.
    default:
      return "Racing/Bus";
  }
}

ui::View ItemPicture(EWRItemType type) {
  const auto glowing = [](const char* picture, float size, Color glow) {
    // The glow is 1.8 times as wide as the picture, so a can of 140 gets one of 252. Only the icon
    // sways.
    return ui::Stack(theme::Glow(size * 1.8f, glow.WithAlpha(0.7f)),
                     ui::Icon(picture, size) | ui::Plays(theme::Sway(9, 0.7f)));
  };
  switch (type) {
    case EWRItemType::Fuel:
      return glowing("Racing/FuelCan", 140, theme::kCream);
    case EWRItemType::BigFuel:
      return glowing("Racing/BigFuelCan", 190, theme::kGold);
    case EWRItemType::Point:
      return glowing("Racing/Carrot", 130, theme::kCream);
    // PlusPoint lands here.
    default:
      return glowing("Racing/GoldCarrot", 145, theme::kGold);
  }
}

// Knocked far enough ahead to stay in sight while the road rushes on.
Clip KnockedAway(const char* name, float sideways) {
  // These moves are played on the picture, so 1500 means 15 world units ahead in half a second.
  // The spin goes against the side: 500 to the right turns by -500. Fading starts at 0.35 and ends
  // with the movement.
  return Clip(name)
      .X({{0, 0}, {0.5, sideways, Ease::Out}})
      .Y({{0, 0}, {0.5, 1500, Ease::Out}})
      .Rotation({{0, 0}, {0.5, sideways > 0 ? -500 : 500, Ease::Linear}})
      .Scale({{0, 1}, {0.25, 1.5}, {0.5, 1}})
      .Alpha({{0.35, 1}, {0.5, 0}});
}

}  // namespace

ui::View TrafficCarView(EWRCarType type) {
  return ui::Make<WR_CarObject>([=](WR_CarObject& car) {
    car.eWRCarType = type;
    // The long car's picture is 4.8 units long and its collider 4.3; RoadSpawner's `kLongestCar`
    // repeats that 4.3, so change the two together.
    return Thing(car, ui::Picture(PictureOf(type), 170, car.IsLong() ? 480 : 270)) |
           Touchable({1.2f, car.IsLong() ? 4.3f : 2.2f}, road::kCarTag) | ui::Name("objCarInses");
  });
}

ui::View ItemView(EWRItemType type) {
  return ui::Make<WR_ItemObject>([=](WR_ItemObject& item) {
    item.eItemType = type;
    // Every item gets the same square, though the pictures run from 130 to 190.
    return Thing(item, ItemPicture(type)) | Touchable({1.5f, 1.5f}, road::kItemTag);
  });
}

ui::View WembelCarView() {
  return ui::Make<WR_WembelCar>([](WR_WembelCar& car) {
    // Scale is zero at both ends, so the bubble shows only in between: it pops up in 0.3 seconds,
    // holds until 1.8 and has shrunk away at 2.
    const Clip taunt = Clip("Taunt").Scale({{0, 0}, {0.3, 1, Ease::OutBack}, {1.8, 1}, {2, 0, Ease::InBack}});
    ui::View bubble = theme::Bubble(ui::Label(Localize(Str::RacingTaunt), theme::kLabel.Sized(48))) | ui::Float |
                      ui::Size(460, 120) | ui::At(0, 270) | ui::Plays(taunt) | FIELD(car, animBubble);
    // Gets no `Touchable`, so no collider is added here. The bubble is stacked beside the swaying
    // picture and does not sway with it.
    return Thing(car, ui::Stack(ui::Picture("Racing/WembelCar", 230, 330) | ui::Plays(theme::Sway(3, 0.6f)), bubble));
  });
}

ui::View BananaView() {
  return ui::Make<WR_DamageObject>([](WR_DamageObject& banana) {
    return Thing(banana, ui::Icon("Racing/Banana", 140)) | Touchable({0.8f, 0.7f});
  });
}

ui::View DumpTruckView(EWRObstacleType type) {
  return ui::Make<WR_ObstacleObject>([=](WR_ObstacleObject& truck) {
    truck.eObstacleType = type;
    // Captures by reference, which holds because it is called only before the surrounding lambda
    // returns.
    const auto parked = [&](ui::View picture, Vec2 size) {
      ui::View view =
          Thing(truck, std::move(picture)) | Touchable(size, road::kFrontWallTag) | ui::Name("obstacleObjects");
      // Set on the outer node, the one that carries the collider, and not on the picture below it.
      view->layer = road::kObstacleLayer;
      return view;
    };
    switch (type) {
      case EWRObstacleType::H_DumpTruck:
        // Rotating turns only the picture, so the collider is given as already turned: wide and
        // short for a truck drawn 190 by 400.
        return parked(ui::Picture("Racing/TruckRed", 190, 400) | ui::Rotate(90), {3.6f, 1.9f});
      case EWRObstacleType::V_DumpTruck:
        return parked(ui::Picture("Racing/Truck", 190, 400), {1.5f, 4.2f});
      // The turn, the shift of 1.1 units to the left and the slide all act on the picture. The
      // collider stays with the node from the start, whatever the slide shows.
      default:
        // It backs in from the roadside, so that only its load is in the lane.
        return parked(ui::Picture("Racing/TruckGreen", 190, 400) | ui::Rotate(62) | ui::At(-110, 50) |
                          ui::Plays(theme::SlideIn(-240, 120, 0.3f)),
                      {1.5f, 2});
    }
  });
}

ui::View MarkerView(int id) {
  return ui::Make<WR_PhysicsObstacle>([=](WR_PhysicsObstacle& marker) {
    marker.id = id;
    // Unpacked by position: the order in `kAnimNames` decides which name gets which direction, and
    // it must hold exactly three.
    const auto& [left, right, forward] = WR_PhysicsObstacle::kAnimNames;
    ui::View picture =
        id == WR_PhysicsObstacle::kSign ? ui::Icon("Racing/WorksSign", 190) : ui::Icon("Racing/Cone", 120);
    // The clips are only made available here, not played. `animObstacle` is bound to the picture,
    // so playing one leaves the node and its collider where they are.
    return Thing(marker, std::move(picture) | ui::HasClip(KnockedAway(left, -500)) |
                             ui::HasClip(KnockedAway(right, 500)) | ui::HasClip(KnockedAway(forward, 40)) |
                             FIELD(marker, animObstacle)) |
           Touchable({0.8f, 0.8f}) | ui::Name("objphysicsObstaclesInses");
  });
}

}  // namespace zorvane
