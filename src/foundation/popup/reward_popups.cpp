/*
 * Builds the two reward popups and ties the paying of a grant to the opening of one. Both put
 * pictures of the rewards around a chest; PopupBoxEventGetReward then runs an effect for each
 * reward towards its counter, while PopupBoxGetReward only lists them. ShowThenGrant hands the
 * grant to RewardGrants first and calls the action it gets back once the popup request has been
 * answered.
 */
#include "foundation/popup/reward_popups.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr int kColumns = 4;
constexpr int kMostRowsUnscrolled = 3;

// Where the pictures of what the chest holds lie about it, and how large.
struct Spill {
  Vec2 at;
  float size;
};
constexpr Spill kSpills[] = {{{220, -150}, 190}, {{-240, -140}, 160}, {{-290, 40}, 120}};

// `spilt` is to hold the pictures of the rewards; see SpillRewards.
ui::View Treasure(ui::View spilt) {
  return ui::Stack(theme::Rays(620), theme::Sparkles({640, 420}),
                   ui::Icon("Item/Chest", 400) | ui::Plays(theme::PopIn().Delayed(0.1f)), std::move(spilt) | ui::Fill) |
         ui::Size(700, 520);
}

// The first few kinds of reward, each once, beside the chest.
void SpillRewards(Node& spilt, const std::vector<FO_RewardData>& rewards) {
  std::vector<Sprite> shown;
  for (const FO_RewardData& reward : rewards) {
    const Sprite picture = ItemSprite(reward.RewardType1, reward.RewardType2);
    // Stops at as many pictures as kSpills has places, and skips rewards without a picture. Two
    // coin rewards and one energy reward with different pictures for coin and energy give two
    // pictures.
    if (shown.size() < std::size(kSpills) && picture && std::ranges::find(shown, picture) == shown.end()) {
      shown.push_back(picture);
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& [at, size] = kSpills[i];
    // The pictures pop in one after another, at 0.2, 0.3 and 0.4, after the chest at 0.1.
    spilt.Add(ui::Icon(shown[i], size) | ui::At(at.x, at.y) | ui::Plays(theme::PopIn().Delayed(0.2f + 0.1f * i)));
  }
}

ui::View EventGetRewardView(PopupBoxEventGetReward& popup) {
  return theme::Sheet({.title = Str::Congratulations, .mascot = "Mascot/Wembel", .confetti = true},
                      ui::Grid(kColumns) | ui::Gap(20, 8) | FIELD(popup, transTopGroup),
                      Treasure(ui::Stack() | FIELD(popup, transTreasure)),
                      ui::Grid(kColumns) | ui::Gap(28) | FIELD(popup, transRewardtGridGroup),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

ui::View GetRewardView(PopupBoxGetReward& popup) {
  return theme::Sheet({.title = Str::Rewards, .ribbon = theme::kOrange, .mascot = "Mascot/Tazzel"},
                      Treasure(ui::Stack() | FIELD(popup, transTreasure)),
                      ui::Scroll(ui::Grid(kColumns) | ui::Gap(28) | FIELD(popup, transContent)),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

std::vector<FO_RewardData> SampleRewards() {
  return {ToReward(EItemClass::MiniGameCoin, -1, 5), ToReward(EItemClass::FOEnergy, -1, 15),
          ToReward(EItemClass::GameCash, -1, 120)};
}

}  // namespace

void PopupBoxEventGetReward::Start() {
  SpillRewards(*transTreasure, param.rewardDatas);
  for (const FO_RewardData& reward : param.rewardDatas) {
    auto& widget = AddRow<UIEventGetRewardGroup>(*transRewardtGridGroup, EventRewardView());
    // Stays empty for a reward without a counter; the widget is given it either way.
    Ref<UITopGroupGetReward> counter;
    if (UITopGroupGetReward::HasCounter(reward.RewardType1, reward.RewardType2)) {
      counter = AddRow<UITopGroupGetReward>(*transTopGroup, CounterView(reward.RewardType1, reward.RewardType2));
    }
    widget.InitData(reward.RewardType1, reward.RewardType2, reward.RewardValue, counter);
    // Subscribed before the effect starts, so that the first arrival cannot be missed.
    widget.onFirstArrival.Subscribe(this, [this] { OnEffectFirstEnd(); });
    widget.OnEffectOn();
  }
}

void PopupBoxEventGetReward::OnEffectFirstEnd() {
  // Every reward's widget calls this, but only the first call passes and plays the sounds of all
  // rewards. With three rewards, the second and third calls return here.
  if (std::exchange(isAudio, true)) return;
  for (const FO_RewardData& reward : param.rewardDatas)
    AudioManager::Instance().OnSFXGetSound(reward.RewardType1, reward.RewardType2);
}

void PopupBoxGetReward::Start() {
  SpillRewards(*transTreasure, param.rewardDatas);
  for (const FO_RewardData& reward : param.rewardDatas) transContent->Add(RewardView(reward));
  // The list grows with its rows up to this height and scrolls beyond it. A cell height of 100
  // would give 3 * 100 * 1.2 = 360.
  const float tallest = kMostRowsUnscrolled * kRewardCellSize.y * 1.2f;
  transContent->Parent()->SetSize({Box::kAuto, std::min(transContent->Size().y, tallest)});
}

void ShowThenGrant(Grant grant, PopupCanvasType layer, std::function<void(Ref<Node>)> onReady) {
  // Copies the rewards before the grant is moved into Pay on the next line.
  const PopupBoxEventGetRewardParam param{.rewardDatas = grant.rewards};
  const Action shown = RewardGrants::Instance().Pay(std::move(grant));
  ShowPopup(PopupBoxType::PopupBoxEventGetReward, OnLayer(layer, param), [shown, onReady](Ref<Node> popup) {
    // Runs before onReady, and also when popup is empty because the template was not found, so the
    // grant does not depend on the popup opening. An onReady passed in here must accept an empty
    // reference.
    shown();
    if (onReady) onReady(popup);
  });
}

void RegisterRewardPopups() {
  RegisterPopup<PopupBoxEventGetReward>(PopupBoxType::PopupBoxEventGetReward, EventGetRewardView,
                                        [] { return PopupBoxEventGetRewardParam{.rewardDatas = SampleRewards()}; });
  RegisterPopup<PopupBoxGetReward>(PopupBoxType::PopupBoxGetReward, GetRewardView,
                                   [] { return PopupBoxGetRewardParam{.rewardDatas = SampleRewards()}; });
}

}  // namespace zorvane
