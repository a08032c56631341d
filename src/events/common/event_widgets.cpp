#include "events/common/event_widgets.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {

ui::View EventBannerOf(Sprite picture, float height, ui::Views children) {
  return ui::Stack(theme::Banner(picture, kSheetInnerWidth, height), children) | ui::Size(kSheetInnerWidth, height);
}

ui::View Actor(Sprite figure, float size, float x, float phase) {
  return ui::Icon(figure, size) | ui::Anchor(ui::kBottom) | ui::Pivot(ui::kBottom) | ui::At(x, 26) |
         ui::Plays(theme::Breathe(2, phase));
}

ui::View Speech(theme::Caption words, float width) {
  return theme::Bubble(theme::Note(words, theme::kBody.Sized(50))) | ui::Width(width) | ui::Plays(theme::Bob(6));
}

ui::View CountdownView() { return theme::Tag("", theme::kInk, "Item/Clock"); }

ui::View Padlock(float size) { return ui::Icon("Icon/locked", size); }

void ClaimRow::ShowState(ClaimState state) {
  btGet->SetActive(state == ClaimState::Ready);
  imgGetCheck->SetActive(state == ClaimState::Claimed);
  imgLock->SetActive(state == ClaimState::Locked);
}

void ClaimRow::Celebrate() {
  ShowState(ClaimState::Claimed);
  fxClaimed->Show();
}

ui::View ClaimControls(ClaimRow& row, const ui::Command& claim, float width, float height) {
  return ui::Stack(
             theme::Button(Str::Claim, claim, {.width = width, .height = height}) | ui::Hidden | FIELD(row, btGet),
             theme::CheckMark(height * 0.85f) | ui::Plays(theme::PopIn()) | ui::Hidden | FIELD(row, imgGetCheck),
             Padlock(height * 0.7f) | ui::Alpha(0.8f) | ui::Hidden | FIELD(row, imgLock),
             theme::StarBurstEffect() | ui::Hidden | FIELD(row, fxClaimed)) |
         ui::Size(width, height);
}

void GrantWithSound(const FO_RewardData& reward) {
  DataManager::Instance().SaveRewardItem(reward);
  AudioManager::Instance().OnSFXGetSound(reward.RewardType1, reward.RewardType2);
}

}  // namespace zorvane
