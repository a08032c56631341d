/*
 * Builds the parts that the event popups share and drives those that change: countdown tags, list
 * scrolling and claim rows. ClaimControls stacks a button, tick, padlock and star burst, all
 * hidden and tied to a ClaimRow; ShowState then picks among the first three, and Celebrate adds
 * the burst. A row does not remember whether its reward was claimed, so its user must keep that
 * record and set the state from it.
 */
#include "events/common/event_widgets.h"

#include "engine/anim/tween.h"
#include "engine/draw/painter.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/countdown.h"
#include "foundation/data_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {
namespace {

// Draws bubble and tail twice, first enlarged in ink and then at true size in the fill. The ink is
// left as an outline around both, and no line crosses the place where they join.
void PaintSpeech(Painter& painter, const Rect& rect, Color fill) {
  const Vec2 root = rect.At({0, 0.45});
  const auto layer = [&](float grow, Color color) {
    // With no growth the tail runs from 8 inside the edge to a tip 44 outside it. The tip grows
    // 2.4 times as far out as the body, since a sharp corner needs more than the plain margin to
    // keep its outline as thick.
    const Vec2 tail[] = {root + Vec2{8, 26 + grow}, root + Vec2{-44 - grow * 2.4f, -34 - grow * 1.2f},
                         root + Vec2{8, -26 - grow}};
    painter.FillRect(rect.Grown(grow), color, 44 + grow);
    painter.FillPolygon(tail, color);
  };
  layer(theme::kOutline, theme::kInk);
  layer(0, fill);
}

}  // namespace

ui::View EventBannerOf(Sprite picture, float height, ui::Views children) {
  return ui::Stack(theme::Banner(picture, kSheetInnerWidth, height), children) | ui::Size(kSheetInnerWidth, height);
}

ui::View Actor(Sprite figure, float size, float x, float phase) {
  return ui::Icon(figure, size) | ui::Anchor(ui::kBottom) | ui::Pivot(ui::kBottom) | ui::At(x, 26) |
         ui::Plays(theme::Breathe(2, phase));
}

ui::View Speech(theme::Caption words, float width, ui::View picture) {
  return ui::Row(picture, theme::Note(words, theme::kBody.Sized(50)) | ui::Grow) | ui::Gap(20) | ui::Padding(36, 26) |
         ui::Width(width) | ui::Background(PaintSpeech, kWhite) | ui::Plays(theme::Bob(6));
}

ui::View RewardPicture(const FO_RewardData& reward, float size) {
  return ui::Icon(ItemSprite(reward.RewardType1, reward.RewardType2), size);
}

ui::View RewardAmount(const FO_RewardData& reward, float textSize) {
  return ui::Label(Format("{0}", reward.RewardValue), theme::kLabel.Sized(textSize));
}

ui::View StackedRewardView(const FO_RewardData& reward, float size) {
  return ui::Column(RewardPicture(reward, size), RewardAmount(reward, size * 0.4f)) | ui::Width(size + 16);
}

ui::View CountdownView() { return theme::Tag("", theme::kInk, "Item/Clock"); }

void ShowCountdown(Text& label, DateTime end) { ShowCountdown(label, end, CountdownText(end)); }

void ShowCountdown(Text& label, DateTime end, const std::string& text) {
  label.SetText(text);
  // The alpha goes on the parent, so that the rest of the tag vanishes along with the text. The
  // label must therefore have a parent.
  label.GetNode().Parent()->alpha = IsEndInSight(end) ? 1 : 0;
}

ui::View Padlock(float size) { return ui::Icon("Icon/locked", size); }

// Takes 0.3 s and 0.005 s more for each number, so entry 40 takes 0.5 s. The starting offset is
// read when this is called.
Routine GlideToEntry(Ref<ScrollView> list, int number, float offset) {
  constexpr float kSeconds = 0.3f;
  constexpr float kSecondsPerEntry = 0.005f;
  // The curve is slow at both ends by itself, hence the linear tween below. On the way from 0 to
  // 800, a quarter of the time gives 0.15625 of the distance, an offset of 125.
  const auto glide = [list, from = list->Offset(), offset](float t) {
    list->SetOffset(Lerp(from, offset, t * t * (3 - 2 * t)));
  };
  return Tween(kSeconds + kSecondsPerEntry * number, glide, Ease::Linear, Clock::Real);
}

// Sets all three controls every time, so a row can go from any state to any other with no more
// than one of them on. The star burst is left as it is.
void ClaimRow::ShowState(ClaimState state) {
  btGet->SetActive(state == ClaimState::Ready);
  imgGetCheck->SetActive(state == ClaimState::Claimed);
  imgLock->SetActive(state == ClaimState::Locked);
}

void ClaimRow::Celebrate() {
  ShowState(ClaimState::Claimed);
  fxClaimed->Show();
}

// Tick and padlock are scaled from the button's height: at 120 they measure 102 and 84. Nothing is
// seen until ShowState is called.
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
