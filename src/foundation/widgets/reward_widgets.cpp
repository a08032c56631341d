/*
 * Shows amounts on counters and reward cards, and flies a reward from its card to a counter.
 * UIEventGetRewardGroup runs the flight: InitData aims the emitter at the counter's icon,
 * OnEffectOn shows it, each finished particle plays the icon's clip, and the end of the effect
 * hides the emitter and refreshes the number. So InitData has to come before OnEffectOn. Live
 * counters need no flight, as they subscribe to DataManager's changes.
 */
#include "foundation/widgets/reward_widgets.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

constexpr int kFlyingOrder = 10;

ui::View Cell(ui::View picture, ui::View amount, float width) {
  // A width of 140 gives a scale of 0.5, so a picture of 85 and a height of 150; the padding does
  // not scale.
  const float scale = width / kRewardCellSize.x;
  return theme::Card(std::move(picture) | ui::Size(170 * scale), amount) | ui::Padding(12, 0, 12, 10) |
         ui::Gap(8 * scale) | ui::Size(width, kRewardCellSize.y * scale);
}

ui::View AmountLabel(float width) {
  // Scales with the card down to a readable 38: a width of 140 would give 31.
  return ui::Label("", theme::kLabel.Sized(std::max(62 * width / kRewardCellSize.x, 38.f)));
}

ui::View Counter(UITopGroupGetReward& counter, EItemClass itemClass, int itemID, const ui::Command& plus, float width) {
  counter.eItemClass = itemClass;
  counter.itemID = itemID;
  ui::View pill = theme::Pill(ItemSprite(itemClass, itemID), "", plus, width) | FIELD(counter, imgTopIcon) |
                  FIELD(counter, txTopCount);
  // FIELD has bound imgTopIcon by now. The clip given to its node here is the one that arriving
  // particles play.
  ui::HasClip(theme::Bump())(counter.imgTopIcon->GetNode());
  return pill;
}

}  // namespace

bool UITopGroupGetReward::Counts(EItemClass itemClass) {
  using enum EItemClass;
  constexpr EItemClass kCounted[] = {MiniGameCoin, MiniGameOpen,  WembelKey,  FOEnergy,   FOItem,
                                     GameCash,     TimeResetItem, GameCoupon, EventItem1, EventItem2};
  return std::find(std::begin(kCounted), std::end(kCounted), itemClass) != std::end(kCounted);
}

bool UITopGroupGetReward::HasCounter(EItemClass itemClass, int itemID) {
  using enum EItemClass;
  constexpr EItemClass kWithout[] = {Profile, Frame, EventItem3};
  // Tested first, since a picture alone would otherwise let these classes through below.
  if (std::find(std::begin(kWithout), std::end(kWithout), itemClass) != std::end(kWithout)) return false;
  return Counts(itemClass) || static_cast<bool>(ItemSprite(itemClass, itemID));
}

void UITopGroupGetReward::Start() {
  // A counter that is refreshed by hand keeps a text it already has, which
  // UIEventGetRewardGroup::InitData may have set before Start.
  if (followsChanges || txTopCount->GetText().empty()) OnReflashCount();
  if (!followsChanges) return;
  DataManager::Instance().OnReflashRewardCount.Subscribe(this, [this](EItemClass changed) {
    // Compares the class only, so a change to another itemID of the same class also refreshes this
    // counter.
    if (changed == eItemClass) OnReflashCount();
  });
}

void UITopGroupGetReward::OnReflashCount() {
  // A class without an amount leaves the text alone, so a new counter for an album piece shows
  // just its picture.
  if (!Counts(eItemClass)) return;
  const int count = DataManager::GetShownCount(eItemClass, itemID);
  const bool isEnergy = eItemClass == EItemClass::FOEnergy;
  txTopCount->SetText(isEnergy ? Format("{0}/{1}", count, FirstRow<FO_ConstValue>().EnergyMaxCount)
                               : Format("{0}", count));
}

ui::View CounterView(EItemClass itemClass, int itemID) {
  return ui::Make<UITopGroupGetReward>(Counter, itemClass, itemID, ui::Command{}, 360);
}

ui::View LiveCounterView(EItemClass itemClass, int itemID, const ui::Command& plus, float width) {
  ui::View view = ui::Make<UITopGroupGetReward>(Counter, itemClass, itemID, plus, width);
  // Start reads this flag to decide whether to subscribe, so it must be set before Start runs.
  view->Get<UITopGroupGetReward>()->followsChanges = true;
  return view;
}

void UIRewardGroup::InitData(const FO_RewardData& reward) {
  imgItem->SetSprite(ItemSprite(reward.RewardType1, reward.RewardType2));
  txCount->SetNumber(reward.RewardValue);
}

ui::View RewardView(const FO_RewardData& reward, float width) {
  return ui::Make<UIRewardGroup>([&](UIRewardGroup& group) {
    ui::View cell = Cell(ui::Picture({}) | FIELD(group, imgItem), AmountLabel(width) | FIELD(group, txCount), width);
    // Comes after the cell is built, because InitData writes to the image and text that FIELD
    // binds there.
    group.InitData(reward);
    return cell;
  });
}

ui::View InlineRewardView(const FO_RewardData& reward, float height) {
  return ui::Make<UIRewardGroup>([&](UIRewardGroup& group) {
    ui::View line = ui::Row(ui::Icon({}, height) | FIELD(group, imgItem),
                            ui::Label("", theme::kLabel.Sized(height * 0.56f)) | FIELD(group, txCount));
    group.InitData(reward);
    return std::move(line) | ui::Gap(10);
  });
}

void UIEventGetRewardGroup::Awake() {
  fx_Get->onFirstFinished.Subscribe(this, [this] { onFirstArrival.Fire(); });
  // The counter is looked up at each arrival, since InitData may have set another one, or none, by
  // then.
  fx_Get->onParticleFinished.Subscribe(this, [this] {
    if (uITopGroupGetReward) uITopGroupGetReward->imgTopIcon->GetNode().Get<Animator>()->Play();
  });
  fx_Get->onFinished.Subscribe(this, [this] { OnEffectEnd(); });
}

void UIEventGetRewardGroup::InitData(EItemClass itemClass, int type2, int amount, Ref<UITopGroupGetReward> counter) {
  rewardType1 = itemClass;
  rewardType2 = type2;
  uITopGroupGetReward = counter;
  const Sprite icon = ItemSprite(itemClass, type2);
  imgItem->SetSprite(icon);
  txItemNameCount->SetNumber(amount);
  // Also ends a flight still under way when the card is given its next reward.
  fx_Get->Hide();
  if (!counter) return;

  // Class and id go in before OnReflashCount, which reads both to find the amount.
  counter->eItemClass = itemClass;
  counter->itemID = type2;
  counter->Show();
  counter->imgTopIcon->SetSprite(icon);
  counter->OnReflashCount();
  fx_Get->style.sprite = icon;
  fx_Get->style.bursts = RewardBursts(amount);
  fx_Get->target = counter->imgTopIcon->GetNode();
}

// With a null counter this keeps the emitter hidden.
void UIEventGetRewardGroup::OnEffectOn() { fx_Get->SetActive(static_cast<bool>(uITopGroupGetReward)); }

void UIEventGetRewardGroup::OnEffectEnd() {
  fx_Get->Hide();
  if (!uITopGroupGetReward) return;
  AudioManager::Instance().OnSFXGetSound(rewardType1, rewardType2);
  // Reads the amount again, after the first reading in InitData, so that a change shows once the
  // reward has landed.
  uITopGroupGetReward->OnReflashCount();
}

ui::View EventRewardView(float width) {
  return ui::Make<UIEventGetRewardGroup>([&](UIEventGetRewardGroup& group) {
    return Cell(ui::Picture({}) | FIELD(group, imgItem), AmountLabel(width) | FIELD(group, txItemNameCount), width) |
           ui::With(FlyingRewardView() | FIELD(group, fx_Get));
  });
}

std::vector<Burst> RewardBursts(int amount) {
  constexpr int kBursts = 4;
  constexpr int kMostParticles = 20;
  constexpr float kBurstGap = 0.05f;
  const int count = std::clamp(amount, 0, kMostParticles);
  std::vector<Burst> bursts;
  // The first bursts take the remainder: 7 becomes 2, 2, 2 and 1, at 0, 0.05, 0.1 and 0.15. An
  // amount of 50 is cut to 20, so 5 each, and zero or less gives four empty bursts.
  for (int i = 0; i < kBursts; ++i) bursts.push_back({i * kBurstGap, count / kBursts + (i < count % kBursts)});
  return bursts;
}

// They scatter upwards, towards the counters, and so never over the amount that is written below their picture.
ui::View FlyingRewardView() {
  return ui::Particles({.size = 130, .life = 1.2f, .speed = 1100, .direction = 90, .spread = 160, .drag = 5}) |
         ui::Order(kFlyingOrder) | ui::Hidden;
}

}  // namespace zorvane
