// The road for a reward that is shown as it is paid. The reward is paid at the call, in the step that records its
// claim: the records change and every block is saved in that frame, so the claim and the reward reach the disk together
// and nothing is owed across frames. What the player sees of the payment (counters redrawn, badges, the popups that a
// grant opens, `then`) waits for the showing and its delay, or comes sooner if the showing never does: when its popup
// is dropped or the scene changes.
#pragma once

#include <memory>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct Grant {
  std::vector<FO_RewardData> rewards;
  double delay = 0.01;  // real seconds from being shown to being seen as paid
  // Runs with the rest of what is seen of the payment. Its owner may be gone by then, so Guard whatever touches a
  // component. Records belong to the call itself, not here.
  Action then;
};

class RewardGrants : public Singleton<RewardGrants> {
 public:
  // For a reward that is on screen already: its delay starts now.
  void GrantSoon(Grant grant) { Pay(std::move(grant))(); }

  // Pays now and saves every block. Call the result when the reward is shown, to start the delay. Hand it to whatever
  // does the showing (a popup's ready callback, a timer, a routine); if that drops it uncalled, the payment is shown.
  [[nodiscard]] Action Pay(Grant grant);

  // How much of a counted item has been paid but not yet shown as paid; counters on the screen leave it out.
  int Unseen(EItemClass itemClass, int type2) const;

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Sight;

  void Show(std::shared_ptr<Sight> sight);
  void ShowWhere(bool (*isDue)(const Sight&));

  std::vector<std::shared_ptr<Sight>> unseen;
};

}  // namespace zorvane
