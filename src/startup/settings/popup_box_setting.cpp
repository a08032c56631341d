/*
 * Runs the settings popup: the sound, vibration and language choices, the links, the account
 * actions and the hidden coupon entry. A choice is written to its manager or to the user, and
 * ShowChoices then redraws the switches from there, so the popup keeps no copy of them. Account
 * actions go through Confirm to the backend, whose answers come back through the subjects that
 * ListenToBackend subscribes to. Start has to note the language first, because Close compares
 * against it.
 */
#include "startup/settings/popup_box_setting.h"

#include <cctype>

#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/list_extras.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/theme/buttons.h"
#include "foundation/user_manager.h"
#include "foundation/vibration_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "startup/backend_manager.h"
#include "startup/settings/account_popups.h"
#include "strings/common.h"
#include "strings/online.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

// For the two cloud questions; the question about deleting the account passes 0 instead.
constexpr float kCloudQuestionShade = 0.3f;
constexpr int kCouponTaps = 4;
constexpr float kCouponTapSeconds = 1;
constexpr int kCouponCash = 100;
constexpr int kCouponFrame = 13;

std::string LowerCase(std::string text) {
  // The cast matters: std::tolower is undefined for a negative value, which a plain char can hold
  // for bytes outside ASCII.
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
  return text;
}

// The localized opening, 17 line breaks as room for the player's message, then a block of facts
// about the user, the build and the device.
std::string SupportMailBody() {
  constexpr int kLinesToWriteOn = 17;
  const Device& device = Device::Current();
  return Localize(Str::SupportMailBody) + "\n***********************" + std::string(kLinesToWriteOn, '\n') +
         Format(
             "\n*********** Info ************\nUserID: {0}\nClientVersion: {1}\ndeviceModel: {2}\noperatingSystem: {3}"
             "\nOS: Android\n*********************************",
             User().userGamerID, device.GetSettings().appVersion, device.Model(), device.OperatingSystem());
}

// Answers the subject that fires when the message is closed.
Subject<int> ShowMessage(std::string text, StringId button, PopupCanvasType layer = PopupCanvasType::Popup_Bottom) {
  // Callers subscribe to the returned subject after the popup is already up, so it must share its
  // listeners with the one inside the message.
  const PopupBoxYesParam message{.Desc = std::move(text), .btYesName = Localize(button)};
  ShowPopup(PopupBoxType::PopupBoxYes, OnLayer(layer, message));
  return message.subjectYes;
}

// It needs no settings popup: once the account is gone, the device's data must follow.
void OnAccountDeleted(bool isDeleted) {
  if (!isDeleted) {
    ShowMessage(Localize(Str::DeleteAccountFailed), Str::Ok);
    return;
  }
  const std::string farewell = Localize(Str::DeleteAccountDone);
  // Subscribed under the user, not under a popup, so the quit does not depend on the settings
  // popup still being there.
  ShowMessage(farewell, Str::CloseGame).Subscribe(&User(), [] { World::Current().RequestQuit(); });
  // The texts are localized and the message is shown before the data goes, so they do not depend
  // on anything deleted here. After a failed deletion the early return above leaves the device's
  // data untouched.
  Device::Current().Prefs().DeleteAll();
  SaveManager::Instance().DeleteAllDataSync();
}

}  // namespace

void PopupBoxSetting::Start() {
  eLanguageBefore = User().eLanguage();
  txUserID->SetText(User().userGamerID);
  txCoupon->onSubmit.Subscribe(this, [this] { OnClickCouponOK(); });
  ShowChoices();
  ListenToBackend();
}

void PopupBoxSetting::Close() {
  const std::optional<ESceneType> scene = CurrentScene();
  // Reloads the current scene so that it is built in the new language. Only the language at the
  // start and the one at the end count: changing it and changing back loads nothing. None means
  // that there is no starting language to compare with.
  if (scene && eLanguageBefore != ELanguage::None && User().eLanguage() != eLanguageBefore) LoadScene(*scene);
}

// The audio flags say mute while the switches say on, hence the negation for sound and music but
// not for vibration.
void PopupBoxSetting::ShowChoices() {
  objBGMOn->SetActive(!AudioManager::Instance().IsBgmMute());
  objSFXOn->SetActive(!AudioManager::Instance().IsSfxMute());
  objVibrationOn->SetActive(VibrationManager::Instance().isVibration);
  for (const UISettingLanguage& entry : uISettingLanguages) {
    const bool isChosen = entry.eLanguage == User().eLanguage();
    entry.btImgOn->SetActive(isChosen);
    theme::SetButtonColor(*entry.btLanguage, isChosen ? theme::kOrange : theme::kWell);
  }
}

void PopupBoxSetting::OnClickBGM() {
  AudioManager& audio = AudioManager::Instance();
  // The flag is turned over first, so that VolumeChange already works with the new state.
  audio.SetBgmMute(!audio.IsBgmMute());
  audio.VolumeChange();
  ShowChoices();
}

void PopupBoxSetting::OnClickSFX() {
  AudioManager& audio = AudioManager::Instance();
  audio.SetSfxMute(!audio.IsSfxMute());
  audio.VolumeChange();
  ShowChoices();
}

void PopupBoxSetting::OnClickVib() {
  VibrationManager& vibration = VibrationManager::Instance();
  vibration.isVibration = !vibration.isVibration;
  ShowChoices();
}

// Only the choice and its highlight change at once; the scene behind the popup waits for Close.
void PopupBoxSetting::OnClickLanguage(ELanguage language) {
  User().eLanguage(language);
  ShowChoices();
}

void PopupBoxSetting::OnClickCopyCode() {
  Device::Current().CopyToClipboard(User().userGamerID);
  ShowNotice(Localize(Str::PlayerIdCopied));
}

void PopupBoxSetting::OnClickContact() {
  Device& device = Device::Current();
  // Subject and body are escaped because they stand in the query of a mailto link, where a raw '&'
  // or line break would cut the text short.
  device.OpenUrl(Format("mailto:{0}?subject={1}&body={2}", device.GetSettings().supportMail,
                        EscapeUrl(Localize(Str::SupportMailSubject)), EscapeUrl(SupportMailBody())));
}

void PopupBoxSetting::OnClickNubbShop() {
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::nubb_banner);
  Device::Current().OpenUrl(Device::Current().GetSettings().merchandiseUrl);
}

void PopupBoxSetting::OnClickUpdateNews() {
  ShowPopup(PopupBoxType::PopupBoxUpdateNews, OnLayer(PopupCanvasType::Popup_Middle));
}

// --- The account ---

void PopupBoxSetting::OnClickDataSave() {
  Confirm(Str::CloudSaveQuestion, Str::CloudSave, kCloudQuestionShade,
          [] { BackendManager::Instance().TryUploadUserDataToCloud(); });
}

void PopupBoxSetting::OnClickDataLoad() {
  Confirm(Str::CloudLoadQuestion, Str::CloudLoad, kCloudQuestionShade,
          [] { BackendManager::Instance().TryLoadUserDataFromCloud(); });
}

void PopupBoxSetting::OnClickWithdraw() {
  // OnAccountDeleted is a free function, so the answer can be handled without this popup.
  Confirm(Str::DeleteAccountQuestion, Str::DeleteAccountConfirm, 0,
          [] { BackendManager::Instance().DeleteAccountOnlyAuth(OnAccountDeleted); });
}

void PopupBoxSetting::Confirm(StringId question, StringId yes, float shade, Action onYes) {
  // The exchange tests and sets the flag in one step: the first press finds false and goes on, and
  // a second press while the question is open finds true and stops, so the dialogs do not pile up.
  if (std::exchange(isConfirming, true)) return;
  PopupBoxYesNoParam dialog{.Desc = Localize(question), .btYesName = Localize(yes), .btNoName = Localize(Str::Cancel)};
  dialog.NoTouchAlpha = shade;
  dialog.subjectNo.Subscribe(this, [this] { isConfirming = false; });
  // onYes is captured by value because the dialog answers after Confirm has returned. The flag is
  // cleared before the action runs, so the action could itself ask another question.
  dialog.subjectYes.Subscribe(this, [this, onYes] {
    isConfirming = false;
    onYes();
  });
  ShowPopup(PopupBoxType::PopupBoxYesNo, dialog);
}

// Successful links need nothing here: only a false from Google or a non-empty error from Apple
// brings up a message. OnAlreadyData means that the account already has a user, and its isSave is
// passed on to decide which way the save check copies.
void PopupBoxSetting::ListenToBackend() {
  BackendManager& backend = BackendManager::Instance();
  backend.OnLinkWithGoogle.Subscribe(this, [this](bool isLinked) {
    if (!isLinked) ShowSignInFailure(Localize(Str::GoogleSignInFailed));
  });
  backend.OnLinkWithApple.Subscribe(this, [this](const std::string& error) {
    if (!error.empty()) ShowSignInFailure(Format("{0} ({1})", Localize(Str::AppleSignInFailed), error));
  });
  backend.OnAlreadyData.Subscribe(this, [this](const std::string& idToken, ELoginType type, bool isSave) {
    const PopupBoxSaveCheckParam choice{
        .idToken = idToken, .objSettingPopup = GetNode(), .eLoginType = type, .isSave = isSave};
    ShowPopup(PopupBoxType::PopupBoxSaveCheck, OnLayer(PopupCanvasType::Popup_Middle, choice));
  });
}

void PopupBoxSetting::ShowSignInFailure(std::string message) {
  // The settings popup closes only once the player has closed the message.
  ShowMessage(std::move(message), Str::Ok, PopupCanvasType::Popup_Middle).Subscribe(this, [this] { Dismiss(); });
}

// --- The coupon ---

void PopupBoxSetting::Update() {
  // The clock runs on whether or not the player taps, and wipes the count about once a second.
  // Four taps at 0.2, 0.4, 0.6 and 0.8 seconds after a wipe open the coupon entry; taps at 0.7,
  // 0.9, 1.1 and 1.3 are split two and two and do not.
  fWaitTime += Time::Delta();
  if (fWaitTime < kCouponTapSeconds) return;
  fWaitTime = 0;
  couponCnt = 0;
}

void PopupBoxSetting::OnClickCoupon() {
  if (++couponCnt < kCouponTaps) return;
  objCouponPopup->Show();
  txCoupon->SetText("");
  txCoupon->Focus();
}

void PopupBoxSetting::OnClickCouponOK() {
  const std::string code = LowerCase(txCoupon->GetText());
  // The input is emptied before the code is compared, so after a wrong code the entry stays open
  // and blank, with no message.
  txCoupon->SetText("");
  // An empty entry is refused on its own, so it cannot match a build whose settings hold no code.
  // Both sides are in lower case, so the player's capitals make no difference.
  if (code.empty() || code != LowerCase(Device::Current().GetSettings().couponCode)) return;

  objCouponPopup->Hide();
  // The lower-case form is what gets recorded, so the same code in other capitals counts as used.
  // It is recorded before the reward is shown.
  if (!AddUnique(User().userInfo.useCoupons, code)) return ShowNotice(Localize(Str::GiftCodeUsed));
  ShowThenGrant(
      {.rewards = {ToReward(EItemClass::GameCash, -1, kCouponCash), ToReward(EItemClass::Frame, kCouponFrame, 1)}});
}

}  // namespace zorvane
