// Small signs and decorations. Rays, glows and particles float: they take no room, and lie around their parent's
// middle.
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/caption.h"
#include "foundation/theme/palette.h"

namespace zorvane::theme {

enum class Sign { Cross, Plus, Check, Left, Right, Up, Down, Pause, Star, Twinkle };

// A white sign with an ink edge, as on a round button.
ui::View Symbol(Sign sign, float size, Color color = kWhite);

// A dark pill with a short text, as under an icon: "2/4", "04:32".
ui::View Tag(Caption caption, Color color = kInk, Sprite icon = {});
// A round badge with a number. Pin it to a corner.
ui::View Badge(Caption caption, Color color = kPurple, float size = 84);
// The "!" that asks for attention, pinned to its parent's top right corner.
ui::View RedDot(float size = 72);
// The green tick of something done.
ui::View CheckMark(float size = 84);
// A jagged sticker: "-60%", a level.
ui::View Starburst(Caption caption, Color color = kRed, float size = 190);

ui::View Rays(float diameter, Color color = kGold.WithAlpha(0.55f));
ui::View Glow(float diameter, Color color = kWhite.WithAlpha(0.8f));
// Stars that twinkle for ever within an area.
ui::View Sparkles(Vec2 area, Color color = kGold);
// Both burst whenever they are shown.
ui::View Confetti();
ui::View StarBurstEffect(float reach = 260, Color color = kGold);

// Fills the screen with a blend and slowly turning rays: the backdrop of a scene.
ui::View Sky(Color top, Color bottom);

}  // namespace zorvane::theme
