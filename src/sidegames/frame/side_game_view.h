// The screen that all side games share: a full-screen stage, the guide in front of it, and the banners of the start,
// the win and the loss. Places on a stage are canvas units from the middle of the screen.
#pragma once

#include <vector>

#include "foundation/theme/theme.h"
#include "sidegames/frame/side_game.h"

namespace zorvane {

struct SideGameLook {
  StringId title;
  Color color;
  const char* introClip;    // the name of the clip that brings the parts in
  std::vector<Clip> clips;  // the play group's other clips
  ui::View backdrop;        // behind the guide too
  ui::View stage;
  ui::View status;    // comes in from the top
  ui::View controls;  // come in from the bottom
  ui::View front;     // over all of them
  ui::View guidePicture;
  StringId guideHeading;
  StringId guideText;
};

ui::View SideGameView(SideGame& game, SideGameLook look);

// A picture of the whole stage.
ui::View StageBackdrop(Sprite picture);
// The part of it around that height, for the guide's picture.
ui::View GuideBackdrop(Sprite picture, float y);
// A mascot that stands on the point and breathes. FIELD finds its Image.
ui::View Actor(Sprite mascot, float size, Vec2 feet);
// The wide button of a game of timing. It acts as the finger lands, not when it lifts.
ui::View TimingButton(StringId caption, const ui::Command& command, Color color, Sprite icon = {});

}  // namespace zorvane
