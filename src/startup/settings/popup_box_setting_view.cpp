/*
 * Builds the node tree of the options window. Small builders for a button, a titled section and a
 * switch card are combined into blocks, and SettingView stacks the blocks in one sheet. FIELD
 * hands the created nodes to the members of PopupBoxSetting and ACTION ties taps to its handlers,
 * so the popup can use those members only once the view is built. The player's id and the chosen
 * language are not filled in here.
 */
#include "platform/device.h"
#include "startup/settings/popup_box_setting.h"
#include "strings/common.h"
#include "strings/online.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

constexpr float kRowButtonHeight = 150;

// Each is named in itself, so that it can be found from any other.
constexpr std::pair<ELanguage, const char*> kLanguages[] = {
    {ELanguage::KR, "한국어"}, {ELanguage::EN, "English"}, {ELanguage::ZH_Hant, "繁體中文"}};

// The width comes from the row: kAuto and Grow let the buttons share it, while the height is fixed
// so that they line up. Without an icon the default is an empty Sprite.
ui::View RowButton(theme::Caption caption, const ui::Command& command, Color color, Sprite icon = {}) {
  return theme::Button(caption, command, {color, Box::kAuto, kRowButtonHeight, icon}) | ui::Grow;
}

ui::View Title(Sprite icon, StringId name) {
  return ui::Row(ui::Icon(icon, 72), theme::Note(name, theme::kLabel.Sized(58).Left()) | ui::Grow) | ui::Gap(18) |
         ui::FillX;
}

// The gap of 24 is put on the content here, which is why Languages and Cloud pass a row or column
// without one.
ui::View Section(ui::View title, ui::View content) {
  return theme::Card(title, std::move(content) | ui::Gap(24) | ui::FillX) | ui::Gap(20) | ui::Padding(36, 26, 36, 56) |
         ui::FillX;
}

ui::View Option(Sprite icon, StringId name, ui::View toggle) {
  return theme::Card(ui::Icon(icon, 130), theme::Note(name, theme::kLabel), std::move(toggle) | ui::Margin(0, 4)) |
         ui::Grow;
}

ui::View Options(PopupBoxSetting& setting) {
  return ui::Row(Option("Settings/Music", Str::SettingMusic,
                        theme::Switch(ACTION(setting, OnClickBGM), FIELD(setting, objBGMOn))),
                 Option("Settings/Sound", Str::SettingSound,
                        theme::Switch(ACTION(setting, OnClickSFX), FIELD(setting, objSFXOn))),
                 Option("Settings/Vibration", Str::SettingVibration,
                        theme::Switch(ACTION(setting, OnClickVib), FIELD(setting, objVibrationOn)))) |
         ui::Gap(24) | ui::FillX;
}

// Adds one entry per language to uISettingLanguages, so a second run on the same popup would leave
// six entries instead of three. Each button passes its own language to the handler. A check mark
// is built for each language, and which one shows is not decided here.
ui::View Languages(PopupBoxSetting& setting) {
  ui::View row = ui::Row();
  for (const auto& choice : kLanguages) {
    const ELanguage language = choice.first;
    UISettingLanguage& entry = setting.uISettingLanguages.emplace_back(UISettingLanguage{language});
    row->Add(RowButton(choice.second, ACTION(setting, OnClickLanguage, language), theme::kWell) |
             FIELD(entry, btLanguage) |
             ui::With(theme::CheckMark(76) | ui::Pin(ui::kTopRight, -18, -10) | ui::Plays(theme::PopIn()) |
                      FIELD(entry, btImgOn)));
  }
  return Section(Title("Settings/Language", Str::SettingLanguage), std::move(row));
}

// The id label starts empty and gets its text through txUserID. Grow gives it the space that the
// caption and the copy button leave.
ui::View Cloud(PopupBoxSetting& setting) {
  ui::View id = ui::Row(theme::Note(Str::PlayerId, theme::kSmall),
                        ui::Label("", theme::kLabel.Sized(42)) | ui::Grow | FIELD(setting, txUserID),
                        theme::Button(Str::CopyId, ACTION(setting, OnClickCopyCode), {theme::kTeal, 220, 104})) |
                ui::Gap(20) | ui::Padding(32, 12, 16, 22) | ui::FillX | ui::Background({theme::kCream, 36});
  // The account button is built and bound although it is hidden, so btWithdraw refers to a real
  // node.
  ui::View buttons =
      ui::Row(RowButton(Str::CloudSave, ACTION(setting, OnClickDataSave), theme::kGreen, "Settings/CloudSave"),
              RowButton(Str::CloudLoad, ACTION(setting, OnClickDataLoad), theme::kBlue, "Settings/CloudLoad"),
              RowButton(Str::DeleteAccountConfirm, ACTION(setting, OnClickWithdraw), theme::kRed) | ui::Hidden |
                  FIELD(setting, btWithdraw)) |
      ui::Gap(24) | ui::FillX;
  return Section(Title("Settings/Cloud", Str::SettingCloud), ui::Column(id, buttons));
}

// Clickable is applied to the finished row, so a tap anywhere on the banner counts; the arrow at
// its end is only a picture.
ui::View Merchandise(PopupBoxSetting& setting) {
  ui::View words = ui::Column(ui::Label(Localize(Str::MerchandiseTitle), theme::kOutlined),
                              ui::Label(Localize(Str::MerchandiseHint), theme::kOutlined.Sized(44))) |
                   ui::Grow;
  return ui::Row(ui::Icon("Mascot/Nubb_Happy", 170) | ui::Plays(theme::Sway()), words,
                 ui::Icon("Settings/Merchandise", 150), theme::Symbol(theme::Sign::Right, 64)) |
         ui::Gap(20) | ui::Padding(40, 0) | ui::Height(220) | ui::FillX |
         ui::Background({.color = theme::Lighter(theme::kPink, 0.2f),
                         .radius = 52,
                         .bottom = theme::kPink,
                         .outline = theme::kOutline,
                         .outlineColor = theme::kInk}) |
         theme::Clickable(ACTION(setting, OnClickNubbShop));
}

ui::View Version(PopupBoxSetting& setting) {
  ui::View label = theme::Note(Format("v{0}", Device::Current().GetSettings().appVersion), theme::kSmall) |
                   ui::Size(400, 130) | ui::OnClick(ACTION(setting, OnClickCoupon));
  // The Button exists only after OnClick has been applied above. With showsPress off, a tap on the
  // version gives no visible sign.
  label->Get<Button>()->showsPress = false;
  return label;
}

// Built together with the window and hidden, not created on demand, so opening and closing it only
// shows and hides the same nodes.
ui::View CouponPanel(PopupBoxSetting& setting) {
  return theme::Sheet({.title = Str::CouponTitle,
                       .close = ACTION(setting, OnClickCouponClose),
                       .ribbon = theme::kPink,
                       .width = 1240},
                      ui::Stack(theme::Rays(460), ui::Icon("Item/Coupon", 280) | ui::Plays(theme::Sway())),
                      theme::InputField(Str::CouponPlaceholder) | FIELD(setting, txCoupon),
                      theme::Button(Str::Ok, ACTION(setting, OnClickCouponOK))) |
         ui::Hidden | FIELD(setting, objCouponPopup);
}

}  // namespace

// The coupon panel is attached with ui::With, outside the sheet's list of blocks, so it is not
// laid out as one more row. C++ leaves the order in which the blocks are built open, so no block
// may rely on a member that another one fills.
ui::View SettingView(PopupBoxSetting& setting) {
  ui::View links =
      ui::Row(RowButton(Str::SettingNews, ACTION(setting, OnClickUpdateNews), theme::kPurple, "Settings/News"),
              RowButton(Str::SettingContact, ACTION(setting, OnClickContact), theme::kPurple, "Settings/Contact")) |
      ui::Gap(24) | ui::FillX;
  return theme::Sheet({.title = Str::Settings,
                       .close = ACTION(setting, OnClickClose),
                       .ribbon = theme::kBlue,
                       .mascot = "Mascot/Brindlow"},
                      Options(setting), Languages(setting), Cloud(setting), links, Merchandise(setting),
                      Version(setting)) |
         ui::With(CouponPanel(setting));
}

}  // namespace zorvane
