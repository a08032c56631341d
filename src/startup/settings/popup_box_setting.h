// The options window: sound, vibration, language, the cloud save, the player's id and a few links. Tapping the version
// four times within a second opens the coupon entry.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text_input.h"
#include "foundation/enums.h"
#include "foundation/popup/popup_box.h"
#include "foundation/theme/theme.h"

namespace zorvane {

struct UISettingLanguage {
  ELanguage eLanguage = ELanguage::None;
  Ref<Node> btLanguage;
  Ref<Node> btImgOn;
};

class PopupBoxSetting : public Popup<> {
 public:
  void Start() override;
  void Update() override;
  // Reloads the scene after a change of language, so that every text is fetched again.
  void Close() override;

  void OnClickBGM();
  void OnClickSFX();
  void OnClickVib();
  void OnClickLanguage(ELanguage language);
  void OnClickCopyCode();
  void OnClickContact();
  void OnClickNubbShop();
  void OnClickUpdateNews();
  void OnClickDataSave();
  void OnClickDataLoad();
  void OnClickWithdraw();
  void OnClickCoupon();
  void OnClickCouponOK();
  void OnClickCouponClose() { objCouponPopup->Hide(); }

  Ref<Node> objBGMOn;
  Ref<Node> objSFXOn;
  Ref<Node> objVibrationOn;
  std::vector<UISettingLanguage> uISettingLanguages;
  Ref<Text> txUserID;
  Ref<Node> btWithdraw;  // stays hidden
  Ref<Node> objCouponPopup;
  Ref<TextInput> txCoupon;

 private:
  void ShowChoices();
  void ListenToBackend();
  // Asks one question at a time.
  void Confirm(StringId question, StringId yes, float shade, Action onYes);
  void ShowSignInFailure(std::string message);

  ELanguage eLanguageBefore = ELanguage::None;
  bool isConfirming = false;
  int couponCnt = 0;
  float fWaitTime = 0;
};

ui::View SettingView(PopupBoxSetting& setting);

}  // namespace zorvane
