/*
 * Builds and runs the two account popups, and registers them together with the settings popup. The
 * save check fills its texts from its param on Start, then passes the player's choice to the
 * backend and closes. The consent popup shows two clauses, each with its own tick and a button
 * that opens the full text, and reports agreement through the param's subject. TosText ties the
 * consent popup's texts to their places in kTosTexts.
 */
#include "startup/settings/account_popups.h"

#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "startup/settings/popup_box_setting.h"
#include "strings/common.h"
#include "strings/online.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

// Starts at 1, and the order must match kTosTexts: kTitle is 1 and reads slot 0, kAgree is 6 and
// reads slot 5.
enum TosText { kTitle = 1, kDesc, kTerms, kPrivacy, kCancel, kAgree };

constexpr StringId kTosTexts[] = {Str::TosTitle,   Str::TosDescription, Str::TosTerms,
                                  Str::TosPrivacy, Str::Cancel,         Str::TosAgree};

// Start supplies the description and the label of the OK button, which are empty here because they
// depend on the direction of the copy.
ui::View SaveCheckView(PopupBoxSaveCheck& popup) {
  const auto place = [](Sprite icon, StringId name) {
    return ui::Column(ui::Stack(ui::Icon(icon, 220)) | ui::Size(300) | ui::Background({Rgb(0xDDF0FF), kRound}),
                      theme::Tag(name)) |
           ui::Gap(-20);
  };
  const auto arrow = [](int i) {
    // Each arrow's pulse is shifted by a further -0.2, giving 0, -0.2 and -0.4, so that the three
    // do not beat together.
    return theme::Symbol(theme::Sign::Right, 84, theme::kGold) | ui::Plays(theme::Pulse(0.2f, 1, -0.2f * i));
  };
  return theme::Sheet(
      {.title = Str::SettingCloud, .ribbon = theme::kBlue, .mascot = "Mascot/Brindlow_Surprised", .width = 1340},
      ui::Row(place("Settings/Device", Str::ThisDevice), ui::Row(ui::Repeat(3, arrow)) | FIELD(popup, objDirection),
              place("Settings/Cloud", Str::TheCloud)) |
          ui::Gap(50),
      theme::Note("", theme::kBody.Sized(60)) | ui::Margin(0, 30) | FIELD(popup, txDesc),
      theme::ButtonRow(theme::Button(Str::Cancel, ACTION(popup, OnClickClose), {theme::kBlue}),
                       theme::Button("", ACTION(popup, OnClickOK)) | FIELD(popup, txBtYes)));
}

// One row of the consent: a box to tick, the text and a button to read more. The mark is passed in
// by the caller, which has already bound it to a field of the popup, and starts hidden, so the
// clause opens unticked.
ui::View Clause(ui::View text, ui::View mark, const ui::Command& toggle, const ui::Command& read) {
  ui::View box = ui::Stack(std::move(mark) | ui::Hidden) | ui::Size(110) | ui::Background({theme::kWell, kRound}) |
                 theme::Clickable(toggle);
  return theme::Card(
             ui::Row(box, std::move(text) | ui::Grow, theme::RoundButton(theme::Sign::Right, read, theme::kBlue, 120)) |
             ui::Gap(32) | ui::FillX) |
         ui::Padding(36, 30, 36, 46) | ui::FillX;
}

ui::View TosView(PopupBoxToS& popup) {
  const auto text = PopupBoxToS::GetString;
  return theme::Sheet(
      {.title = text(kTitle), .ribbon = theme::kTeal, .mascot = "Mascot/Grumbo", .titleField = FIELD(popup, txTitle)},
      ui::Stack(theme::Rays(480), ui::Icon("Item/Recipe", 280)), theme::Note(text(kDesc)) | ui::Name("txDesc"),
      Clause(theme::Note(text(kTerms), theme::kBody.Left()) | ui::Name("txTerms"),
             theme::CheckMark(110) | FIELD(popup, imgCheckTerms), ACTION(popup, OnClickCheckTerms),
             ACTION(popup, OnClickTos)),
      Clause(theme::Note(text(kPrivacy), theme::kBody.Left()) | ui::Name("txPrivacy"),
             theme::CheckMark(110) | FIELD(popup, imgCheckPrivacy), ACTION(popup, OnClickCheckPrivacy),
             ACTION(popup, OnClickPrivacy)),
      theme::ButtonRow(
          theme::Button(text(kCancel), ACTION(popup, OnClickClose), {theme::kBlue, 420}) | ui::Name("txCancel"),
          theme::Button(text(kAgree), ACTION(popup, OnClickAllAccess), {theme::kGreen, 760}) | ui::Name("txAgree")));
}

}  // namespace

void PopupBoxSaveCheck::Start() {
  txDesc->SetText(Localize(param.isSave ? Str::AccountHasSaveOverwrite : Str::AccountHasSaveLoad));
  txBtYes->SetText(Localize(param.isSave ? Str::CloudSave : Str::CloudLoad));
  // The row is drawn pointing right, from the device to the cloud, which suits saving. For loading
  // it is turned half round and points from the cloud to the device.
  objDirection->rotation = param.isSave ? 0 : 180;
}

// Google needs the idToken that came with the param; the Apple call takes none. Both get the
// settings popup's node. Another login type makes no backend call, and the popup still closes.
void PopupBoxSaveCheck::OnClickSave() {
  BackendManager& backend = BackendManager::Instance();
  if (param.eLoginType == ELoginType::Apple) backend.SaveWithExistingAppleAccount(param.objSettingPopup);
  if (param.eLoginType == ELoginType::Google)
    backend.SaveWithExistingGoogleAccount(param.idToken, param.objSettingPopup);
  Dismiss();
}

// The counterpart of OnClickSave with the same choice by login type, but it goes on with the user
// that the account already has.
void PopupBoxSaveCheck::OnClickLoad() {
  BackendManager& backend = BackendManager::Instance();
  if (param.eLoginType == ELoginType::Apple) backend.ProceedWithExistingAppleAccount(param.objSettingPopup);
  if (param.eLoginType == ELoginType::Google)
    backend.ProceedWithExistingGoogleAccount(param.idToken, param.objSettingPopup);
  Dismiss();
}

std::string PopupBoxToS::GetString(int index) {
  // The check keeps the subtraction below within the array: 0 and 7 give an empty text instead of
  // reading outside it.
  if (index < kTitle || index > kAgree) return "";
  return Localize(kTosTexts[index - kTitle]);
}

void PopupBoxToS::OnClickTos() { Device::Current().OpenUrl(Device::Current().GetSettings().termsUrl); }
void PopupBoxToS::OnClickPrivacy() { Device::Current().OpenUrl(Device::Current().GetSettings().privacyUrl); }

// Agrees to both clauses in one press, so both marks are shown whatever the player had ticked.
// isTos is set before the subject fires, so a listener that reads it already finds the consent.
void PopupBoxToS::OnClickAllAccess() {
  imgCheckTerms->Show();
  imgCheckPrivacy->Show();
  User().isTos = true;
  param.subAccess.Fire(0);
  Dismiss();
  LogInfo("isTos: {0}", static_cast<bool>(User().isTos));
}

void RegisterSettingsPopups() {
  RegisterPopup<PopupBoxSetting>(PopupBoxType::PopupBoxSetting, SettingView);
  // The last argument builds a param with isSave on and the login type left at None; with that
  // param, OK closes the popup without a backend call.
  RegisterPopup<PopupBoxSaveCheck>(PopupBoxType::PopupBoxSaveCheck, SaveCheckView,
                                   [] { return PopupBoxSaveCheckParam{.isSave = true}; });
  RegisterPopup<PopupBoxToS>(PopupBoxType::PopupBoxToS, TosView, [] { return PopupBoxTosParam(); });
}

}  // namespace zorvane
