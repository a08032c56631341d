// The frame of the speech bubbles that stand on a chapter's map. It keeps them readable at every zoom, and out from
// under the controls that stand over the map.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Bubbles are drawn above the map and its clouds.
inline constexpr int kMapBubbleOrder = 150;
// The camera's size when it goes to a bubble.
inline constexpr float kBubbleZoom = 8;

// A canvas for the world, whose position is the point that its bubbles' tails touch.
ui::View MapBubbleFrame(ui::Views bubbles);
// Stands a bubble on the frame's point. One that takes taps, wherever any of it would show, moves as little as it can
// to stand whole within the screen and clear of every control; one that would not show at all stays on its point.
void StandsOnPoint(Node& bubble);
// The same, but it moves into sight wherever its point is.
void StandsInSight(Node& bubble);

// Marks a group of controls over the map. Bubbles keep out from under its rectangle.
class OverTheMap : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Of those that are shown, in screen pixels.
  static std::vector<Rect> ScreenRects();

  // The group's plate goes on below it to the window's bottom edge, over the room left for a banner.
  bool toTheBottom = false;
};
// The same, for a group whose plate goes on to the window's bottom edge.
void OverTheMapToTheBottom(Node& node);

// Where a rectangle may go: the smallest move that takes it within `screen` and clear of every one of `controls`, or
// none when there is no such move near it.
std::optional<Vec2> MoveIntoFreeScreen(const Rect& rect, const Rect& screen, const std::vector<Rect>& controls);

}  // namespace zorvane
