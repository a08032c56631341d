/*
 * Throws dice for a spot, tests it and repeats until one passes or the tries run out. A try starts
 * beside a standing sprite or anywhere in the zone, then meets checks that run from cheap to
 * costly: ground and clouds, room among earlier places, the overlap measured by the scene, and
 * last a drawing of the object and of what stands before it. A spot that passes goes into `taken`,
 * which narrows later calls, so the outcome depends on the seed and on the order of the requests.
 */
#include "bake/maps/hider.h"

namespace zorvane::bake::maps {
namespace {

constexpr int kTries = 6000;
// After this many tries an object no longer insists on being tucked away or spread out.
constexpr int kChoosyTries = 1200;
constexpr double kMostVisibleWhenTucked = 0.9;
constexpr double kMostInFront = 0.25;
constexpr double kMostTilt = 22;
constexpr double kLeastScreenWidth = 44;
// Clouds overhang their area, and the buttons of the screen lie over the edges of the map.
constexpr double kAreaMargin = 150;
constexpr double kTopMargin = 340;
constexpr double kBottomMargin = 280;
constexpr Point kCornerButtons{240, 900};

bool IsClouded(const Rect& rect, const Sprites& clouds) {
  // One point per cloud is tested, the one in `rect` nearest to the cloud's centre.
  return std::any_of(clouds.begin(), clouds.end(),
                     [&](const Sprite& cloud) { return cloud.Covers(rect.Nearest(cloud.pose.centre)); });
}

}  // namespace

Hider::Hider(const Scene& scene, const Land& land, Gallery& gallery, const Rect& bounds, std::vector<Rect> keptClear,
             std::uint32_t seed)
    : scene(scene),
      land(land),
      gallery(gallery),
      reachable{bounds.left, bounds.top + kTopMargin, bounds.right, bounds.bottom - kBottomMargin},
      keptClear(std::move(keptClear)),
      dice(seed) {
  // Blocks 240 wide and 900 high in both upper corners, which HasRoom then treats like the rects
  // passed in.
  for (const double left : {bounds.left, bounds.right - kCornerButtons.x}) {
    this->keptClear.push_back({left, bounds.top, left + kCornerButtons.x, bounds.top + kCornerButtons.y});
  }
}

Point Hider::Beside(const Sprite& screen, double size) {
  // For a screen 200 wide and an object of 60 this is 20 to 100 plus 6 to 24, so 26 to 124 from
  // the screen's middle.
  const double reach = dice.Between(0.1, 0.5) * screen.pose.size.x + dice.Between(0.1, 0.4) * size;
  // The foot is 3 to 34 higher up than the screen's. Hide takes it as the depth, so the object
  // comes to lie behind the screen.
  return {screen.pose.centre.x + (dice.Chance(0.5) ? reach : -reach), screen.foot.y - dice.Between(3, 34)};
}

// The scene's grid is quick, but too coarse for fences, nets and stems, so a likely place is checked on real pixels.
double Hider::PixelsShowing(const Sprite& object) {
  Canvas alone(object.pose.Bounds(), kPixelsPerUnit);
  Canvas inFront(object.pose.Bounds(), kPixelsPerUnit);
  gallery.Draw(object, alone);
  for (const Sprite& sprite : scene.All()) {
    if (!sprite.flat && sprite.depth > object.depth) gallery.Draw(sprite, inFront);
  }
  const std::vector<std::uint32_t>& shape = alone.Pixels().pixels;
  const std::vector<std::uint32_t>& screen = inFront.Pixels().pixels;
  double whole = 0;
  double hidden = 0;
  for (std::size_t index = 0; index < shape.size(); ++index) {
    // The top byte is the alpha, so soft edges count in part: a solid object pixel under a cover
    // of alpha 51 adds 255 to `whole` and 51 to `hidden`.
    whole += shape[index] >> 24;
    hidden += (shape[index] >> 24) * (screen[index] >> 24) / 255.0;
  }
  return 1 - hidden / whole;
}

bool Hider::HasRoom(const Sprite& object, int quest, double spread) const {
  const Rect outline = object.pose.Bounds();
  const auto isInTheWay = [&](const std::pair<int, Pose>& other) {
    return outline.Overlaps(Rect::Around(other.second.centre, other.second.size)) ||
           (other.first == quest && Distance(other.second.centre, object.pose.centre) < spread);
  };
  return std::none_of(keptClear.begin(), keptClear.end(), [&](const Rect& rect) { return rect.Overlaps(outline); }) &&
         std::none_of(taken.begin(), taken.end(), isInTheWay);
}

std::optional<Sprite> Hider::Hide(const Request& request) {
  const Rect zone = request.area.Grown(-kAreaMargin).Within(reachable);
  std::vector<const Sprite*> screens;
  for (const Sprite& sprite : scene.All()) {
    const bool stands = sprite.shadow > 0 && sprite.motion.kind.empty();
    if (stands && sprite.pose.size.x >= kLeastScreenWidth && zone.Contains(sprite.foot)) screens.push_back(&sprite);
  }
  const Box& box = request.art->drawing.viewBox;
  // Scaled so that the longer side is the requested size: a box of 200 by 100 at size 60 becomes
  // 60 by 30.
  const Point size = Point{box.width, box.height} * (request.size / std::max(box.width, box.height));
  // Picking from an empty list would divide by zero, so without screens the object is never sly.
  const bool isSly = !screens.empty() && dice.Chance(request.slyness);

  for (int attempt = 0; attempt < kTries; ++attempt) {
    const bool isChoosy = attempt < kChoosyTries;
    const bool isTucked = isSly && isChoosy;
    const Point foot = isTucked ? Beside(*dice.Pick(screens), request.size) : dice.In(zone);
    // The centre lies 44% of the height above the foot, so an upright object 100 high reaches 6
    // below it.
    const Pose pose{foot - Point{0, size.y * 0.44}, size, dice.Between(-kMostTilt, kMostTilt), false};
    const Sprite object{.art = request.art, .pose = pose, .foot = foot, .depth = foot.y};
    if (!zone.Contains(pose.centre) || land.IsWet(foot) || IsClouded(pose.Bounds(), request.clouds)) continue;
    if (!HasRoom(object, request.quest, isChoosy ? request.spread : 0)) continue;
    const Scene::Overlap overlap = scene.Measure({object});
    const double visible = overlap.VisibleShare();
    if (visible < kLeastVisible || (isTucked && visible > kMostVisibleWhenTucked)) continue;
    if (overlap.inFront > kMostInFront * overlap.area) continue;
    if (PixelsShowing(object) < kLeastVisible) continue;
    taken.emplace_back(request.quest, pose);
    return object;
  }
  return std::nullopt;
}

}  // namespace zorvane::bake::maps
