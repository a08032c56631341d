/*
 * Stops game time while the popup is open and leads on from there. Continue just closes it, the
 * guide opens on a layer of its own choosing, and Exit first asks a yes-or-no question.
 */
#include "arcade/frame/pause_popup.h"

#include "arcade/frame/arcade_column.h"
#include "arcade/frame/first_guide.h"
#include "engine/core/time.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/theme/theme.h"
#include "startup/ads_manager.h"
#include "strings/arcade.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr float kQuestionBackdrop = 0.85f;
constexpr float kButtonWidth = 820;

ui::View PauseView(PopupBoxWRPause& pause) {
  ui::View picture =
      ui::Stack(ui::Plate({Rgb(0xD4ECFF), kRound}) | ui::Size(480),
                ui::Icon({}, 400) | FIELD(pause, imgHost) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe()),
                ui::Icon("Icon/teacup-without-handle", 170) | ui::At(270, -160),
                ui::Icon("Icon/zzz", 130) | ui::At(250, 160) | ui::Plays(theme::Bob()));
  return theme::Sheet(
      {.title = Str::Pause, .close = ACTION(pause, OnClickClose), .ribbon = theme::kBlue, .width = 1160}, picture,
      theme::Note(Str::ArcadeTakeABreak),
      theme::Button(Str::Continue, ACTION(pause, OnClickClose), {theme::kGreen, kButtonWidth}),
      theme::Button(Str::HowToPlay, ACTION(pause, OnClickGuide), {theme::kBlue, kButtonWidth}),
      theme::Button(Str::Exit, ACTION(pause, OnClickExit), {theme::kRed, kButtonWidth}));
}

}  // namespace

void PopupBoxWRPause::Start() {
  // Close sets the scale to 1, not to what it was before, so a game that runs at another speed has
  // to set that again in actClose.
  Time::SetScale(0);
  imgHost->SetSprite(ColumnOf(param.pack).happyHost);
}

void PopupBoxWRPause::Close() {
  Time::SetScale(1);
  if (param.actClose) param.actClose();
}

// No closing action goes along, so closing the guide leaves the time scale at 0 and the game still
// stands.
void PopupBoxWRPause::OnClickGuide() { ShowFirstGuide(param.pack, PopupCanvasType::Popup_Middle); }

void PopupBoxWRPause::OnClickExit() {
  // The exchange returns the old value: the first press gets false and goes on, a second gets true
  // and stops here. Only the answer No clears the flag, so after Yes no further question can open.
  if (std::exchange(isAsking, true)) return;
  PopupBoxYesNoParam question{
      .Desc = Localize(Str::LeaveGameQuestion), .btYesName = Localize(Str::Exit), .btNoName = Localize(Str::Cancel)};
  question.NoTouchAlpha = kQuestionBackdrop;
  question.subjectNo.Subscribe(this, [this] { isAsking = false; });
  question.subjectYes.Subscribe(this, [this] {
    AdsManager::Instance().BannerAdDestory();
    // The exit action runs before this popup is dismissed.
    if (param.actExit) param.actExit();
    Dismiss();
  });
  ShowPopup(PopupBoxType::PopupBoxYesNo, OnLayer(PopupCanvasType::Popup_Middle, question));
}

void RegisterPausePopup() { RegisterPopup<PopupBoxWRPause>(PopupBoxType::PopupBoxWRPause, PauseView); }

}  // namespace zorvane
