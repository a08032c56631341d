/*
 * Builds the plain dialogs, the short notice and the loading popup, and registers each under its
 * type. A view function lays out empty widgets and ties them to the dialog's fields; Start or
 * InitData then fills them from the record. The loading popup is steered from UserManager, which
 * keeps the wish, the opening state and the open popup apart, because opening finishes later, in a
 * callback.
 */
#include "foundation/popup/dialogs.h"

#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/waiting_dots.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr double kNoticeSeconds = 2;
constexpr double kLongestLoading = 10;
constexpr float kDialogWidth = 1300;

ui::View Message() { return theme::Note("", theme::kBody.Sized(66)) | ui::MinSize(0, 260); }

ui::View YesView(PopupBoxYes& dialog) {
  return theme::Sheet(
      {.title = Str::Notice, .ribbon = theme::kBlue, .mascot = "Mascot/Grumbo", .width = kDialogWidth},
      Message() | FIELD(dialog, desc),
      theme::Button("", ACTION(dialog, OnClickClose)) | FIELD(dialog, btYes) | FIELD(dialog, btYesName));
}

ui::View YesNoView(PopupBoxYesNo& dialog) {
  return theme::Sheet(
      {.title = Str::Notice, .ribbon = theme::kBlue, .mascot = "Mascot/Grumbo", .width = kDialogWidth},
      Message() | FIELD(dialog, desc),
      theme::ButtonRow(
          theme::Button("", ACTION(dialog, OnClickNo), {theme::kBlue}) | FIELD(dialog, btNo) | FIELD(dialog, txNoName),
          theme::Button("", ACTION(dialog, OnClickYes)) | FIELD(dialog, btYes) | FIELD(dialog, txYesName)));
}

// Holds both ways to go on, an ad or cash. Both buttons call OnClickYes, and Start leaves only one
// of them visible.
ui::View YesNoAdsView(PopupBoxYesNoADS& dialog) {
  const auto choice = [&](Sprite icon, theme::Caption caption) {
    return theme::Button(caption, ACTION(dialog, OnClickYes), {.icon = icon});
  };
  return theme::Sheet(
      {.title = Str::Continue, .ribbon = theme::kPurple, .mascot = "Mascot/Nubb", .width = kDialogWidth},
      Message() | FIELD(dialog, txTitle),
      theme::ButtonRow(theme::Button(Str::No, ACTION(dialog, OnClickNo), {theme::kBlue}) | FIELD(dialog, btNo),
                       choice(theme::kAdIcon, Str::WatchAd) | FIELD(dialog, btADS) | FIELD(dialog, btADSYes),
                       choice(ItemSprite(EItemClass::GameCash), Str::Yes) | FIELD(dialog, btCash) |
                           FIELD(dialog, btNubbYes) | FIELD(dialog, txPrice)));
}

ui::View NoticeView(PopupBoxNotifiObjects& notice) {
  // The fade ends at two seconds, the moment at which InitData's countdown dismisses the notice.
  // Both use kNoticeSeconds, so they change together.
  const Clip showAndFade = theme::PopIn().Alpha({{0, 0}, {0.1, 1}, {kNoticeSeconds - 0.25, 1}, {kNoticeSeconds, 0}});
  return ui::Stack(
      ui::Stack(ui::Label("", theme::kBody.Sized(60).Colored(kWhite)) | FIELD(notice, txMessage)) |
      ui::Padding(80, 44) | ui::MinSize(700, 0) | ui::Margin(90, 0) | ui::At(0, 560) | ui::Plays(showAndFade) |
      ui::Background(
          {.color = theme::kInk.WithAlpha(0.94f), .radius = 80, .outline = 6, .outlineColor = theme::kCream}));
}

ui::View LoadingView(PopupBoxLoading&) {
  return theme::Overlay(ui::Column(ui::Icon("Mascot/Wembel", 380) | ui::Plays(theme::Bob(16, 0.8f)),
                                   ui::Label(Localize(Str::Loading), theme::kOutlined), WaitingDots()) |
                        ui::Gap(48));
}

}  // namespace

void PopupBoxYes::Start() {
  desc->SetText(param.Desc);
  btYesName->SetText(param.btYesName);
}

void PopupBoxYesNo::Start() {
  desc->SetText(param.Desc);
  txYesName->SetText(param.btYesName);
  txNoName->SetText(param.btNoName);
}

void PopupBoxYesNoADS::Start() {
  // Once the ad has been used, `adsDoneCheck` swaps the ad button for the cash button, and the
  // question changes with it.
  btADS->SetActive(!param.adsDoneCheck);
  btCash->SetActive(param.adsDoneCheck);
  txTitle->SetText(Localize(param.adsDoneCheck ? Str::ContinueForCash : Str::ContinueForAd));
  if (param.price > 0) txPrice->SetNumber(param.price);
}

void PopupBoxNotifiObjects::InitData(const std::string& text) {
  txMessage->SetText(text);
  // A further call replaces the countdown of the one before, so the newest text gets its full two
  // seconds.
  countdown.Stop();
  countdown = After(kNoticeSeconds, [this] { Dismiss(); });
}

void ShowNotice(std::string text, PopupCanvasType layer) {
  PopupBoxNotifiObjectsParam notice{.NotifiText = std::move(text)};
  // Set apart from the initializer above, because a designated initializer cannot name a member of
  // the base record.
  notice.isNoTouch = false;
  ShowPopup(PopupBoxType::PopupBoxNotifiObjects, OnLayer(layer, notice));
}

// Show and hide may come in any order and more than once; at most one loading popup is being
// opened or is open. Hiding closes an open popup at once, while for one still on its way it only
// records the wish.
void UserManager::OnLoading(bool show) {
  // A step can end before its popup has opened, so the wish is kept and read again then.
  isLoadingWanted = show;
  if (!show && popupBoxLoading) ClosePopup(popupBoxLoading);
  if (!show) return;
  // A further step of the flow that is under way: its own ten seconds begin now.
  if (popupBoxLoading) return ArmLoadingClose();
  // True while an opening is under way: a second request then returns here and does not open
  // another popup.
  if (std::exchange(isLoadingOpening, true)) return;

  ShowPopup(PopupBoxType::PopupBoxLoading, OnLayer(PopupCanvasType::Popup_Top), [this](Ref<Node> popup) {
    isLoadingOpening = false;
    popupBoxLoading = popup;
    // Show followed by hide before the popup has opened ends here: the popup arrives unwanted and
    // is closed straight away.
    if (!isLoadingWanted) OnLoading(false);
    if (popupBoxLoading) ArmLoadingClose();
  });
}

void UserManager::ArmLoadingClose() {
  // Without this, the timer of an earlier step could close the popup in the middle of a later one.
  aOnPopupBoxLoading.Stop();
  // An upper limit for a flow that never reports its end: after ten seconds the popup closes as if
  // OnLoading(false) had been called.
  aOnPopupBoxLoading = popupBoxLoading->Get<PopupBoxBase>()->AfterReal(kLongestLoading, [this] { OnLoading(false); });
}

void RegisterDialogs() {
  using Type = PopupBoxType;
  // The sample record comes from a function, so its texts are looked up when it is asked for and
  // not during registration, when the string table may still be empty.
  RegisterPopup<PopupBoxYes>(Type::PopupBoxYes, YesView, [] {
    return PopupBoxYesParam{.Desc = Localize(Str::AbilityComingSoon), .btYesName = Localize(Str::Ok)};
  });
  RegisterPopup<PopupBoxYesNo>(Type::PopupBoxYesNo, YesNoView, [] {
    return PopupBoxYesNoParam{
        .Desc = Localize(Str::ContinueForCash), .btYesName = Localize(Str::Yes), .btNoName = Localize(Str::No)};
  });
  RegisterPopup<PopupBoxYesNoADS>(Type::PopupBoxYesNoADS, YesNoAdsView);
  RegisterPopup<PopupBoxNotifiObjects>(Type::PopupBoxNotifiObjects, NoticeView, [] {
    return PopupBoxNotifiObjectsParam{{.isNoTouch = false}, Localize(Str::NotEnoughCoins)};
  });
  RegisterPopup<PopupBoxLoading>(Type::PopupBoxLoading, LoadingView);
}

}  // namespace zorvane
