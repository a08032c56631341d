// The figures of the spy game, shared by its doors, its intro and its guide. Each is placed to stand in a doorway
// around its parent's middle.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

inline constexpr Vec2 kSpyDoorSize{500, 620};
inline constexpr Vec2 kCaptorPlace{36, 10};
inline constexpr Vec2 kHostagePlace{-50, -100};

// `part` is a state's name, or "Hat".
ui::View SpyPicture(bool isRed, const char* part);
ui::View HostagePicture();
ui::View InnocentPicture(const char* mascot);
// Its lid is the node "lid".
ui::View BoxPicture();
ui::View DoorwayPicture();
ui::View CrosshairPicture(float size);

ui::Views SpyGuidePages();

}  // namespace zorvane
