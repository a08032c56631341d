#include "foundation/reward_grants.h"

#include "foundation/data_manager.h"
#include "foundation/save/save_manager.h"

namespace zorvane {

struct RewardGrants::Debt {
  Grant grant;
  std::weak_ptr<void> trigger;  // lives as long as someone can still report the showing
  bool isShown = false;
};

void RewardGrants::Awake() {
  World::Current().onSceneLoaded.Subscribe(this, [this] { PayWhere([](const Debt& debt) { return !debt.isShown; }); });
}

void RewardGrants::LateUpdate() {
  PayWhere([](const Debt& debt) { return !debt.isShown && debt.trigger.expired(); });
}

Action RewardGrants::Owe(Grant grant) {
  const auto debt = std::make_shared<Debt>(Debt{std::move(grant)});
  const auto trigger = std::make_shared<std::shared_ptr<Debt>>(debt);
  debt->trigger = trigger;
  debts.push_back(debt);
  return Guard([this, trigger] {
    const std::shared_ptr<Debt> shown = *trigger;
    if (!std::exchange(shown->isShown, true)) AfterReal(shown->grant.delay, [this, shown] { Pay(shown); });
  });
}

void RewardGrants::PayAll() {
  // Paying one reward may promise another.
  while (!debts.empty()) Pay(debts.front());
}

void RewardGrants::PayWhere(bool (*isDue)(const Debt&)) {
  for (const std::shared_ptr<Debt>& debt : std::vector(debts)) {
    if (isDue(*debt)) Pay(debt);
  }
}

void RewardGrants::Pay(std::shared_ptr<Debt> debt) {
  if (std::erase(debts, debt) == 0) return;
  for (const FO_RewardData& reward : debt->grant.rewards) DataManager::Instance().SaveRewardItem(reward);
  if (debt->grant.then) debt->grant.then();
  SaveAll();
}

}  // namespace zorvane
