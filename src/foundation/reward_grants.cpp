/*
 * Pays a reward at once and holds back its visible effects. Pay collects them in a Sight on the
 * unseen list, and the Action it returns starts the delay that ends in Show. LateUpdate and scene
 * loads show a Sight whose Action has not been called.
 */
#include "foundation/reward_grants.h"

#include "foundation/data_manager.h"
#include "foundation/save/save_manager.h"

namespace zorvane {

struct RewardGrants::Sight {
  std::vector<FO_RewardData> rewards;
  std::vector<Action> effects;  // what the grants would have shown at once
  Action then;
  double delay = 0;
  std::weak_ptr<void> trigger;  // lives as long as someone can still report the showing
  bool isShown = false;
};

void RewardGrants::Awake() {
  World::Current().onSceneLoaded.Subscribe(this,
                                           [this] { ShowWhere([](const Sight& sight) { return !sight.isShown; }); });
}

void RewardGrants::LateUpdate() {
  ShowWhere([](const Sight& sight) { return !sight.isShown && sight.trigger.expired(); });
}

Action RewardGrants::Pay(Grant grant) {
  const auto sight = std::make_shared<Sight>(
      Sight{.rewards = std::move(grant.rewards), .then = std::move(grant.then), .delay = grant.delay});
  for (const FO_RewardData& reward : sight->rewards) DataManager::Instance().SaveRewardItem(reward, &sight->effects);
  SaveAll();

  // Once Pay returns, only the Action holds this trigger, so when its last copy is dropped the
  // weak pointer in the Sight expires and LateUpdate shows the payment.
  const auto trigger = std::make_shared<std::shared_ptr<Sight>>(sight);
  sight->trigger = trigger;
  unseen.push_back(sight);
  return Guard([this, trigger] {
    const std::shared_ptr<Sight> shown = *trigger;
    if (!std::exchange(shown->isShown, true)) AfterReal(shown->delay, [this, shown] { Show(shown); });
  });
}

int RewardGrants::Unseen(EItemClass itemClass, int type2) const {
  int amount = 0;
  for (const std::shared_ptr<Sight>& sight : unseen) {
    for (const FO_RewardData& reward : sight->rewards) {
      const bool isTool = itemClass == EItemClass::FOItem;
      if (reward.RewardType1 == itemClass && (!isTool || reward.RewardType2 == type2)) amount += reward.RewardValue;
    }
  }
  return amount;
}

void RewardGrants::ShowWhere(bool (*isDue)(const Sight&)) {
  // Goes through a copy, because Show erases from unseen and an effect may pay another grant.
  for (const std::shared_ptr<Sight>& sight : std::vector(unseen)) {
    if (isDue(*sight)) Show(sight);
  }
}

void RewardGrants::Show(std::shared_ptr<Sight> sight) {
  // A second Show of the same Sight finds nothing to erase, so its effects run once.
  if (std::erase(unseen, sight) == 0) return;
  for (const Action& effect : sight->effects) effect();
  if (sight->then) sight->then();
}

}  // namespace zorvane
