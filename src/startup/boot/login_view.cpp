#include "foundation/theme/theme.h"
#include "startup/boot/login_manager.h"
#include "startup/boot/patch_info.h"

namespace zorvane {
namespace {

ui::View Cloud(float width, Vec2 place, float phase) {
  return ui::Picture("Scenery/cloud", width, width * 0.67f) | ui::At(place) | ui::Plays(theme::Drift(30, 7, phase));
}

ui::View Title(LoginManager& login) {
  login.loginTitleImages = {{ELanguage::KR, "Boot/Title_KR"}};
  return ui::Stack(ui::Icon("Mascot/Wembel", 400) | ui::At(330, 260) | ui::Rotate(-8) | ui::Plays(theme::Bob(14, 1.8f)),
                   ui::Picture("Boot/Title", 1440, 444) | FIELD(login, imgLoginTitle),
                   ui::Label("", theme::kOutlined.Sized(76)) | ui::At(0, -290) | FIELD(login, txTagline)) |
         ui::At(0, 780) | ui::Plays(theme::PopIn());
}

ui::View Status(LoginManager& login) {
  constexpr int kDots = 3;
  const auto dot = [](int i) {
    return ui::Plate(
               {.color = theme::kGold, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
           ui::Size(56) | ui::Plays(theme::Bob(14, 0.8f, -0.15f * i));
  };
  return ui::Column(ui::Row(ui::Repeat(kDots, dot)) | ui::Gap(32) | FIELD(login, objWorking),
                    ui::Label("", theme::kOutlined.Sized(56)) | FIELD(login, txResourcePatch)) |
         ui::Gap(12) | ui::At(0, 280);
}

ui::View LegalNotice(LoginManager& login) {
  return ui::Label("", theme::kBody.Sized(42)) | ui::Width(1340) | ui::Anchor(ui::kBottom) | ui::Margin(0, 90) |
         FIELD(login, objTaiwanLegal);
}

ui::View BuildInfo() {
  return ui::Make<PatchInfo>([](PatchInfo& info) {
    ui::View console =
        ui::Stack(ui::Label("", theme::kTagText.Sized(36).Left().Wrapped()) | ui::Fill | FIELD(info, txConsole)) |
        ui::FillX | ui::Height(400) | ui::Padding(24) | ui::Clipped | ui::Background({theme::kShade});
    return ui::Stack(std::move(console) | ui::Anchor(ui::kTop) | FIELD(info, ingameDebugConsole),
                     ui::Label("", theme::kSmall) | ui::Anchor(ui::kBottom) | ui::Margin(20) | FIELD(info, txVersion)) |
           ui::Fill;
  });
}

// Without a command for yes, the panel has only its quit button.
ui::View PanelView(LoginManager& login, LoginManager::Panel& panel, Sprite mascot, Sprite picture,
                   const ui::Command& yes) {
  ui::View yesButton = yes ? theme::Button("", yes) | FIELD(panel, txYes) : ui::View();
  return theme::Sheet(
             {.mascot = mascot, .width = 1360},
             ui::Stack(theme::Rays(520), ui::Icon(picture, 300) | ui::Plays(theme::Bob())) | ui::Size(420),
             theme::Note("", theme::kBody.Sized(64)) | ui::MinSize(0, 200) | FIELD(panel, txDesc),
             theme::ButtonRow(theme::Button("", ACTION(login, OnClickGameEnd), {theme::kBlue}) | FIELD(panel, txNo),
                              yesButton)) |
         ui::Hidden | FIELD(panel, root);
}

}  // namespace

ui::View LoginView(LoginManager& login) {
  return ui::Stack(
             theme::Sky(Rgb(0x55B4F2), Rgb(0xD5F3F5)), Cloud(460, {-640, 1200}, 0), Cloud(340, {660, 300}, 0.4f),
             Cloud(300, {-600, 240}, 0.7f), ui::Picture("Boot/Town", 1620, 1500) | ui::Anchor(ui::kBottom),
             ui::Picture("Boot/Cast", 1400, 486) | ui::Origin(ui::kBottom) | ui::At(0, -1190) |
                 ui::Plays(theme::Breathe()),
             Title(login), Status(login), LegalNotice(login), BuildInfo(),
             PanelView(login, login.PopupResource, "Mascot/Lulo_Happy", "Icon/package",
                       ACTION(login, OnClickDownload)) |
                 ui::Name("PopupResource"),
             PanelView(login, login.PopupUpdate, "Mascot/Tazzel", "Icon/rocket", ACTION(login, OnClickStoreLink)) |
                 ui::Name("PopupUpdate"),
             PanelView(login, login.PopupFailure, "Mascot/Grumbo_Sad", "Icon/hammer-and-wrench", {}) |
                 ui::Name("PopupFailure")) |
         ui::Fill | ui::Has<ServerTimeFetcher> | FIELD(login, serverTimeFetcher);
}

}  // namespace zorvane
