/*
 * Builds both cloud animations from one function, in which two mirrored banks slide along x
 * between closed and apart. WipeThen adds the closing view hidden, hands it the callback and then
 * shows it.
 */
#include "foundation/widgets/scene_wipe.h"

#include "engine/core/world.h"

namespace zorvane {
namespace {

constexpr int kWipeOrder = 400;
constexpr float kWipeSeconds = 0.55f;
constexpr Vec2 kBankSize{1500, 3000};
// A bank is 1500 wide, so with its middle at 260 it reaches 490 past the centre, and the closed
// pair overlaps by 980.
constexpr float kClosedX = 260;  // of a bank's middle
constexpr float kTravel = 1360;

ui::View Wipe(float from, float to, const char* name) {
  // Only the opening clip ends at a positive x, so only that one asks to be deactivated after its
  // end event.
  const Clip clip = Clip(name)
                        .On("left")
                        .X({{0, -from}, {kWipeSeconds, -to}})
                        .On("right")
                        .X({{0, from}, {kWipeSeconds, to}})
                        .Event(kWipeSeconds, "OnAnimEnd")
                        .Event(kWipeSeconds, to > 0 ? "OnActiveFalse" : "");
  const auto bank = [] { return ui::Picture("Ui/CloudBank", kBankSize.x, kBankSize.y); };
  ui::View banks = ui::Stack(bank() | ui::At(-kClosedX, 0) | ui::Name("left"),
                             bank() | ui::At(kClosedX, 0) | ui::FlipX | ui::Name("right"));
  return ui::ScreenCanvas(std::move(banks) | ui::Blocks, kWipeOrder) | ui::Plays(clip) | ui::Has<AnimEndEvent> |
         ui::Has<UnscaledAnimation> | ui::Name("SceneWipe");
}

}  // namespace

ui::View WipeCloseView() { return Wipe(kTravel, 0, "Close") | ui::Hidden; }
ui::View WipeOpenView() { return Wipe(0, kTravel, "Open"); }

void WipeThen(Action covered) {
  Node& wipe = World::Current().Scene().Add(WipeCloseView());
  // Set while the view is still hidden, so the callback is in place before the clip plays.
  wipe.Get<AnimEndEvent>()->InitData(std::move(covered));
  wipe.Show();
}

}  // namespace zorvane
