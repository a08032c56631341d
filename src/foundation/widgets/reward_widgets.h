// The widgets that show rewards and what the player owns. They only read the player's state.
#pragma once

#include "engine/anim/particle_emitter.h"
#include "engine/ui/view.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

// The counter of one currency or tool.
class UITopGroupGetReward : public Component {
 public:
  // Whether the player has an amount of that class that a counter could show.
  static bool Counts(EItemClass itemClass);
  // Whether a reward flies to a counter: one of every class but profile pictures, frames and the third event item,
  // that has an amount or at least a picture to show, such as an album piece.
  static bool HasCounter(EItemClass itemClass, int itemID);

  void Start() override;
  void OnReflashCount();

  EItemClass eItemClass{};
  int itemID = -1;
  bool followsChanges = false;  // else it is refreshed by hand, when a flying reward arrives
  Ref<Image> imgTopIcon;
  Ref<Text> txTopCount;
};

// A counter for rewards to fly to.
ui::View CounterView(EItemClass itemClass, int itemID = -1);
// A counter that keeps itself up to date, with a plus if given a command.
ui::View LiveCounterView(EItemClass itemClass, int itemID = -1, const ui::Command& plus = {}, float width = 360);

// A reward's picture and amount.
class UIRewardGroup : public Component {
 public:
  void InitData(const FO_RewardData& reward);

  Ref<Image> imgItem;
  Ref<Text> txCount;
};

inline constexpr Vec2 kRewardCellSize{280, 300};

// On a white card; `width` scales it. Without a reward it waits for InitData.
ui::View RewardView(const FO_RewardData& reward = {}, float width = kRewardCellSize.x);
// Side by side without a card, for a line of a list.
ui::View InlineRewardView(const FO_RewardData& reward = {}, float height = 100);

// A reward card from which the reward flies to its counter.
class UIEventGetRewardGroup : public Component {
 public:
  // Without a counter nothing flies.
  void InitData(EItemClass itemClass, int type2, int amount, Ref<UITopGroupGetReward> counter);
  void OnEffectOn();
  void OnEffectEnd();

  void Awake() override;

  Ref<Image> imgItem;
  Ref<Text> txItemNameCount;
  Ref<ParticleEmitter> fx_Get;
  Subject<> onFirstArrival;

 private:
  Ref<UITopGroupGetReward> uITopGroupGetReward;
  EItemClass rewardType1{};
  int rewardType2 = -1;
};

ui::View EventRewardView(float width = kRewardCellSize.x);

// An amount, up to 20, dealt into four quick bursts.
std::vector<Burst> RewardBursts(int amount);
// A hidden emitter of flying rewards. Give it a sprite, bursts and a target, then show it.
ui::View FlyingRewardView();

}  // namespace zorvane
