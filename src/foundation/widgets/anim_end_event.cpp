#include "foundation/widgets/anim_end_event.h"

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "platform/log.h"

namespace zorvane {

void AnimEndEvent::OnAnimEnd() {
  // A copy, since the callback may set the next one.
  if (const Action done = actDone) done();
}

void AnimEndEvent::Awake() {
  const Animator* animator = GetNode().Get<Animator>();
  if (!animator) return LogError("{0} has an AnimEndEvent but no clips.", GetNode().name);
  animator->On(this, "OnAnimEnd", [this] { OnAnimEnd(); });
  animator->On(this, "OnActiveFalse", [this] { OnActiveFalse(); });
}

}  // namespace zorvane
