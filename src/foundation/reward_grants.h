// The road for a reward that is shown first and granted a moment later. From the call on the reward is owed, and it is
// paid exactly once: when its time comes, or sooner if its popup never opens, the scene changes or the game quits.
// Make the call in the same step that records the claim.
#pragma once

#include <memory>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct Grant {
  std::vector<FO_RewardData> rewards;
  double delay = 0.01;  // real seconds from being shown to being paid
  // Runs after the rewards are paid and before all blocks are saved. Its owner may be gone by then: change records
  // freely, but Guard whatever touches a component.
  Action then;
};

class RewardGrants : public Singleton<RewardGrants> {
 public:
  // For a reward that is on screen already: its delay starts now.
  void GrantSoon(Grant grant) { Owe(std::move(grant))(); }

  // For a reward that is still to be shown: call the result when it is, to start the delay. Hand the result to whatever
  // does the showing (a popup's ready callback, a timer, a routine); if that drops it uncalled, the reward is paid.
  [[nodiscard]] Action Owe(Grant grant);

  // Pays everything that is owed now, oldest first.
  void PayAll();

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Debt;

  void Pay(std::shared_ptr<Debt> debt);
  void PayWhere(bool (*isDue)(const Debt&));

  std::vector<std::shared_ptr<Debt>> debts;
};

}  // namespace zorvane
