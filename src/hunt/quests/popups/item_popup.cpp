// The popup that shows a quest's reward flying to its counter, or to its place among the tools.
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "hunt/quests/popups/quest_popups.h"
#include "hunt/quests/tool_strip.h"
#include "startup/ads_manager.h"
#include "strings/common.h"
#include "strings/quests.h"

namespace zorvane {

// Start shows the amount from before the reward, and the counter moves to the new amount only when
// the first flying piece lands. The counter is either a cell of the tool strip or the pill at the
// top, depending on the reward.
class PopupBoxFOGetItem : public ChainedPopup<PopupBoxFOGetItemParam> {
 public:
  void Start() override;
  void OnClickAds();

  Ref<Image> imgItem;
  Ref<Text> txItemNameCount;
  Ref<Text> txItemDesc;
  Ref<ParticleEmitter> fx_Get;
  Ref<Node> objTop;
  Ref<Image> imgTopIcon;
  Ref<Text> txTopCount;
  Ref<Node> objTools;
  std::vector<Ref<UILuloShopBottomItem>> uILuloShopBottomItems;
  Ref<Node> ExpGroup;
  Ref<Text> txExp;
  Ref<Button> btAds;

 private:
  const FO_RewardData& Reward() const { return param.rewardDataJson; }
  UILuloShopBottomItem* ToolCell() const;
  int AmountAfter() const;
  void ShowAmount(int amount);
  void OnEffectFirstEnd();
};

namespace {

// Both possible counters, the pill and the tool strip, are built here; Start leaves just one of
// them active.
ui::View ItemView(PopupBoxFOGetItem& popup) {
  ui::View prize = ui::Stack(theme::Rays(800), theme::Glow(620), theme::Sparkles({700, 420}),
                             ui::Icon({}, 380) | ui::Plays(theme::PopIn().Delayed(0.1f)) | FIELD(popup, imgItem),
                             FlyingRewardView() | FIELD(popup, fx_Get)) |
                   ui::Size(800, 480);
  ui::View exp = ui::Row(ExpIcon(110), theme::Heading("+"), theme::Heading("") | FIELD(popup, txExp)) | ui::Gap(8) |
                 ui::Padding(24, 8, 56, 8) | ui::Background({kWhite, kRound});
  ui::View counter =
      theme::Pill({}, Str::New, {}, 420) | FIELD(popup, objTop) | FIELD(popup, imgTopIcon) | FIELD(popup, txTopCount);
  return theme::Sheet({.title = Str::QuestCompleteTitle, .ribbon = theme::kOrange, .width = 1260, .confetti = true},
                      std::move(counter), prize,
                      ui::Label("", theme::kTitle.Colored(theme::kGold)) | FIELD(popup, txItemNameCount),
                      theme::Note("") | FIELD(popup, txItemDesc), std::move(exp) | FIELD(popup, ExpGroup),
                      theme::Button(Str::OnceMoreForAd, ACTION(popup, OnClickAds),
                                    {.color = theme::kPurple, .width = 760, .icon = theme::kAdIcon}) |
                          FIELD(popup, btAds),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose))) |
         ui::With(ToolStripView(popup.uILuloShopBottomItems) | FIELD(popup, objTools) | ui::Anchor(ui::kBottom) |
                  ui::Margin(0, 0, 0, 420));
}

}  // namespace

void PopupBoxFOGetItem::Start() {
  const FO_RewardData& reward = Reward();
  DataManager& items = DataManager::Instance();
  const Sprite icon = ItemSprite(reward.RewardType1, reward.RewardType2);
  imgItem->SetSprite(icon);
  imgTopIcon->SetSprite(icon);
  txItemNameCount->SetText(Format("<color=white>{0}</color> x{1}",
                                  items.GetItemName(reward.RewardType1, reward.RewardType2), reward.RewardValue));
  txItemDesc->SetText(items.GetItemDesc(reward.RewardType1, reward.RewardType2));
  ExpGroup->SetActive(param.iAddExp > 0);
  txExp->SetNumber(param.iAddExp);
  btAds->SetActive(param.isPreviewMode);

  // The tool strip is shown when one of its cells matches the reward, and the pill otherwise. The
  // same choice decides where the effect flies.
  const UILuloShopBottomItem* tool = ToolCell();
  objTools->SetActive(tool != nullptr);
  objTop->SetActive(tool == nullptr);
  // Taking the reward off again gives the earlier amount in both cases. With 5 owned and 3 to be
  // granted on close, AmountAfter is 8 and 5 is shown; if the 3 are already granted, 8 are owned
  // and 5 is shown as well.
  ShowAmount(AmountAfter() - reward.RewardValue);

  fx_Get->style.sprite = icon;
  fx_Get->style.bursts = RewardBursts(reward.RewardValue);
  fx_Get->target = (tool ? tool->imgItemIcon : imgTopIcon)->GetNode();
  // The first landing updates the counter, and the end of the whole effect hides the emitter. Both
  // handlers stay subscribed, so they serve the replay after an ad too.
  fx_Get->onFirstFinished.Subscribe(this, [this] { OnEffectFirstEnd(); });
  fx_Get->onFinished.Subscribe(this, [this] { fx_Get->Hide(); });
  fx_Get->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Reward");
}

// Null means that the reward has no cell in the strip. The class is compared as well as the id,
// because another kind of reward could carry the same number in RewardType2.
UILuloShopBottomItem* PopupBoxFOGetItem::ToolCell() const {
  for (const Ref<UILuloShopBottomItem>& cell : uILuloShopBottomItems) {
    if (Reward().RewardType1 == EItemClass::FOItem && cell->id == Reward().RewardType2) return cell.Get();
  }
  return nullptr;
}

// The amount the player has once the reward is in. When the grant waits for closing, the stored
// count does not include it yet, so it is added here.
int PopupBoxFOGetItem::AmountAfter() const {
  const int owned = DataManager::GetItemCount(Reward().RewardType1, Reward().RewardType2);
  return owned + (param.isGrantedOnClose ? Reward().RewardValue : 0);
}

// A tool goes to its cell, energy is written against its maximum, such as 12/30, and other
// countable rewards appear as a plain number. For anything else the pill keeps the label that
// ItemView gave it.
void PopupBoxFOGetItem::ShowAmount(int amount) {
  if (UILuloShopBottomItem* tool = ToolCell()) {
    tool->ShowCount(amount);
  } else if (Reward().RewardType1 == EItemClass::FOEnergy) {
    txTopCount->SetText(Format("{0}/{1}", amount, FirstRow<FO_ConstValue>().EnergyMaxCount));
  } else if (UITopGroupGetReward::Counts(Reward().RewardType1)) {
    txTopCount->SetNumber(amount);
  }
}

// The amount is read again at each landing, so a grant made by an ad in the meantime is included.
void PopupBoxFOGetItem::OnEffectFirstEnd() {
  AudioManager::Instance().OnSFXGetSound(Reward().RewardType1, Reward().RewardType2);
  ShowAmount(AmountAfter());
}

void PopupBoxFOGetItem::OnClickAds() {
  AdsManager::Instance().ShowRewardedAd(Guard([this] {
    if (!btAds->IsInteractable()) return;  // paid already
    btAds->SetInteractable(false);
    // The extra reward is granted and saved before the effect restarts, so closing the popup
    // during the animation does not lose it.
    DataManager::Instance().SaveRewardItem(Reward());
    SaveAll();
    // Hiding first makes the emitter start afresh, and its first landing then raises the counter.
    // If the counter stood at 8, a reward of 3 takes it to 11.
    fx_Get->Hide();
    fx_Get->Show();
  }));
}

void RegisterItemPopup() {
  RegisterPopup<PopupBoxFOGetItem>(PopupBoxType::PopupBoxFOGetItem, ItemView, [] {
    return PopupBoxFOGetItemParam{
        .rewardDataJson = ToReward(EItemClass::FOItem, 2, 3), .iAddExp = 10, .isGrantedOnClose = true};
  });
}

}  // namespace zorvane
