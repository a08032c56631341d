/*
 * Plays the flight of a found object from the map to the interface. Fly() takes a sparkle, a name
 * tag and an image from three pools, copies the object's look to the image, hides the object and
 * starts a routine. The routine lifts the image, carries it to the target, hides it and then calls
 * onLanded. Each flight has its own image and its own copy of the flight data, so flights do not
 * disturb each other.
 */
#include "hunt/list/find_flyer.h"

#include "engine/anim/tween.h"
#include "engine/draw/image.h"
#include "engine/draw/painter.h"
#include "engine/draw/shape.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/theme/palette.h"
#include "foundation/widgets/rows.h"
#include "hunt/list/world_marker.h"
#include "hunt/map/findable.h"

namespace zorvane {
namespace {

constexpr float fFindObjectUpDuration = 0.4f;
constexpr float fFindObjectUpYPos = 50;
constexpr float fFindObjectMoveDuration = 0.6f;
constexpr float kPopScale = 1.9f;
constexpr float kArcHeight = 240;

// The disc sets the object off from the crowded map.
ui::View FlyingImageView() {
  // The gold circle is drawn first and is 1.09 times as large, so its edge remains as a rim. For a
  // width of 100 the radii are 72 and about 78.5. The rim takes its alpha from the fill, so both
  // fade together.
  const auto disc = [](Painter& painter, const Rect& rect, Color fill) {
    const float radius = rect.Width() * 0.72f;
    painter.FillCircle(rect.Centre(), radius * 1.09f, theme::kGold.WithAlpha(fill.a));
    painter.FillCircle(rect.Centre(), radius, fill);
  };
  return ui::Custom(disc) | ui::Has<Image> | ui::Float;
}

// The node's longer side, in the units of `space`.
float SideOf(const Node& node, const Node& space) {
  // The map and the interface have different scales, so the size is converted through world space
  // into that of `space`.
  const Vec2 size = node.Size() * (space.WorldTransform().Inverse() * node.WorldTransform()).Scale();
  return std::max(size.x, size.y);
}

}  // namespace

void FindFlyer::Sparkle(Vec2 world) { TakeFromPool(*transSparkles, SparkleView).Get<WorldMarker>()->ShowAt(world); }

void FindFlyer::Fly(Findable& object, FindFlight flight) {
  const Vec2 world = object.GetNode().WorldPosition();
  const Node& picture = object.spriteRenderer->GetNode();
  Sparkle(world);

  auto& tag = *TakeFromPool(*transTags, NameTagView).Get<UIFindObjectDescription>();
  tag.InitData(flight.name, flight.count);
  tag.ShowAt(world);

  Node& image = TakeFromPool(*transUIFindParent, FlyingImageView);
  const float side = SideOf(picture, *transUIFindParent);
  image.Get<Image>()->SetSprite(object.spriteRenderer->GetSprite());
  image.SetSize({side, side});
  image.rotation = picture.rotation;
  object.Hide();
  StartRoutine(MoveToUIFindObject(image, world, std::move(flight)));
}

// The arguments are taken by value because the routine goes on after Fly() has returned.
Routine FindFlyer::MoveToUIFindObject(Ref<Node> image, Vec2 world, FindFlight flight) {
  const Node& space = *transUIFindParent;
  const float tilt = image->rotation;
  Color& disc = image->Get<Drawing>()->color;
  const auto setScale = [&](float scale) { image->scale = {scale, scale}; };

  // While it rises it belongs to the map, and moves with the camera.
  const std::function<void(float)> rise = [&](float progress) {
    image->position = space.ToLocal(world) + Vec2{0, fFindObjectUpYPos * progress};
    image->rotation = tilt * (1 - progress);
    disc.a = Clamp01(2 * progress);
    setScale(Lerp(1.f, kPopScale, progress));
  };
  // The delay stretches the rise instead of preceding it: with a delay of 0.3 it lasts 0.7 s.
  // OutBack runs past 1 before it settles, which is why the disc's alpha is clamped.
  co_await Tween(fFindObjectUpDuration + flight.delay, rise, Ease::OutBack);

  const Vec2 start = image->position;
  Vec2 end = start;
  float endScale = 1;
  const std::function<void(float)> move = [&](float progress) {
    // Measured anew at each step, to follow a moving target. If the target goes inactive, the last
    // end point is kept; if it never was active, the image comes back down to where it started, at
    // scale 1.
    if (flight.target && flight.target->IsActiveInWorld()) {
      end = space.ToLocal(flight.target->WorldRect().Centre());
      endScale = SideOf(*flight.target, space) / image->GetBox().size.x;
    }
    // The arc adds 0 at both ends and the full 240 halfway: 4 * 240 * 0.5 * 0.5. The disc starts
    // to fade at three quarters of the way, and the final scale is reached at half.
    image->position = Lerp(start, end, progress) + Vec2{0, 4 * kArcHeight * progress * (1 - progress)};
    disc.a = Clamp01(4 * (1 - progress));
    setScale(Lerp(kPopScale, endScale, Clamp01(2 * progress)));
  };
  co_await Tween(fFindObjectMoveDuration, move, Ease::InOut);

  image->Hide();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Pop");
  if (flight.onLanded) flight.onLanded();
}

ui::View FindFlyerView() {
  return ui::Make<FindFlyer>([](FindFlyer& flyer) {
    return ui::Stack(ui::Stack() | ui::Fill | FIELD(flyer, transSparkles),
                     ui::Stack() | ui::Fill | FIELD(flyer, transTags),
                     ui::Stack() | ui::Fill | FIELD(flyer, transUIFindParent)) |
           ui::Fill;
  });
}

}  // namespace zorvane
