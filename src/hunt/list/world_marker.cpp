/*
 * Keeps canvas nodes over points of the world and builds the brief animations shown there. ShowAt
 * stores the point, and LateUpdate converts it anew into the parent's coordinates, so the marker
 * follows when the camera moves. The miss, name and sparkle views all go through OneShotView,
 * whose event at the end of the clip hides them.
 */
#include "hunt/list/world_marker.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

void WorldMarker::ShowAt(Vec2 world) {
  vecWorldPos = world;
  Show();
  // Places the marker at once, so that it is not seen where it stood the last time.
  LateUpdate();
}

void WorldMarker::LateUpdate() {
  Node& node = GetNode();
  node.position = node.Parent()->ToLocal(vecWorldPos);
  if (!staysOnScreen) return;
  // Positions count from the middle: a tag 400 wide on a canvas of 1000 may move 300 either way.
  // One wider than the canvas gets no room and stays centred.
  const float room = std::max(kCanvasSize.x - node.Size().x, 0.f) / 2;
  node.position.x = std::clamp(node.position.x, -room, room);
}

void UIFindObjectDescription::InitData(std::string strName, std::string strCount) {
  txItemName->SetText(std::move(strName));
  txCount->SetText(std::move(strCount));
}

ui::View OneShotView(ui::View content, Clip clip) {
  // The event is set at the length the clip has now, so the clip must be complete before it is
  // passed in.
  clip.Event(clip.length, "OnActiveFalse");
  return ui::Stack(content) | ui::Float | ui::Plays(clip) | ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View MissMarkerView() {
  const Clip clip = Clip("Miss")
                        .Scale({{0, 0.2}, {0.18, 1, Ease::OutBack}})
                        .Rotation({{0.15, 0}, {0.23, 12}, {0.33, -10}, {0.43, 5}, {0.5, 0}})
                        .Alpha({{0.55, 1}, {0.8, 0}});
  return OneShotView(theme::Symbol(theme::Sign::Cross, 150, theme::kAlert), clip) | ui::Has<UIFindFailObject>;
}

ui::View NameTagView() {
  constexpr float kAboveFind = 290;
  // The tag rises from 200 to 290 as it pops up, then drifts on to 320 and fades over the last 0.3
  // seconds.
  const Clip clip = Clip("NameTag")
                        .Scale({{0, 0.3}, {0.25, 1, Ease::OutBack}})
                        .Y({{0, kAboveFind - 90}, {0.25, kAboveFind, Ease::Out}, {1.4, kAboveFind + 30}})
                        .Alpha({{1.1, 1}, {1.4, 0}});
  return ui::Make<UIFindObjectDescription>([&](UIFindObjectDescription& tag) {
    tag.staysOnScreen = true;
    ui::View line = ui::Row(ui::Label("", theme::kLabel) | FIELD(tag, txItemName),
                            theme::Tag("", theme::Darker(theme::kGreen, 0.15f)) | FIELD(tag, txCount));
    return OneShotView(theme::Bubble(std::move(line) | ui::Gap(20)) | ui::Margin(20, 0), clip);
  });
}

ui::View SparkleView() {
  // The tracks end at 0.6 seconds; the longer duration puts off the hiding and gives the star
  // burst more time.
  const Clip clip = Clip("Sparkle")
                        .On("ring")
                        .Scale({{0, 0.2}, {0.45, 1, Ease::Out}})
                        .Alpha({{0.15, 1}, {0.45, 0}})
                        .On("glow")
                        .Alpha({{0.3, 1}, {0.6, 0}})
                        .Lasting(0.75f);
  ui::View ring = ui::Plate({.color = kClear, .radius = kRound, .outline = 18, .outlineColor = kWhite}) | ui::Size(420);
  return OneShotView(ui::Stack(theme::Glow(480, theme::Lighter(theme::kGold, 0.6f)) | ui::Name("glow"),
                               std::move(ring) | ui::Name("ring"), theme::StarBurstEffect(300)),
                     clip) |
         ui::Has<WorldMarker>;
}

}  // namespace zorvane
