/*
 * Plays a short effect at a world point: the mascot jumps up over turning rays and a burst of
 * stars. OnEffect takes a view from the pool on this component's node, and the view's marker does
 * the placing.
 */
#include "hunt/list/find_wembel_effect_group.h"

#include "foundation/theme/theme.h"
#include "foundation/widgets/rows.h"
#include "hunt/list/world_marker.h"

namespace zorvane {
namespace {

// The last 0.4 seconds are the fade, from 2.1 to 2.5.
constexpr float kEffectSeconds = 2.5f;

ui::View EffectView() {
  const Clip clip = Clip("FindWembel")
                        .Scale({{0, 0.3}, {0.3, 1, Ease::OutBack}})
                        .Alpha({{kEffectSeconds - 0.4, 1}, {kEffectSeconds, 0}})
                        .On("wembel")
                        .Y({{0, 0}, {0.35, 220, Ease::Out}, {0.9, 60, Ease::OutBounce}});
  ui::View wembel = ui::Icon("Mascot/Wembel_Surprised", 320) | ui::Name("wembel") | ui::Plays(theme::Sway(8, 0.7f));
  return OneShotView(ui::Stack(theme::Rays(760), wembel, theme::StarBurstEffect(380)), clip) | ui::Has<WorldMarker> |
         ui::Name("objFindWembels");
}

}  // namespace

void FindWembelEffectGroup::OnEffect(Vec2 vecPos) {
  TakeFromPool(GetNode(), EffectView).Get<WorldMarker>()->ShowAt(vecPos);
}

}  // namespace zorvane
