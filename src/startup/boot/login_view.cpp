/*
 * Builds the boot screen as one tree of views and ties it to a LoginManager. FIELD fills the
 * references of the component, and ACTION leads button clicks back to its methods. The captions
 * start empty, because DressScreen and the later boot steps write them in the player's language.
 * The panels start hidden until the boot has a question or a message. A text or node that loses
 * its FIELD leaves a reference unset that the boot code uses without a check.
 */
#include "foundation/theme/theme.h"
#include "foundation/widgets/waiting_dots.h"
#include "startup/boot/login_manager.h"
#include "startup/boot/patch_info.h"

namespace zorvane {
namespace {

// The height follows from the width, so 300 gives 201. The phase sets each cloud at another point
// of the same drift, which keeps them from moving in step.
ui::View Cloud(float width, Vec2 place, float phase) {
  return ui::Picture("Scenery/cloud", width, width * 0.67f) | ui::At(place) | ui::Plays(theme::Drift(30, 7, phase));
}

ui::View Title(LoginManager& login) {
  // Only Korean has lettering of its own. DressScreen leaves the picture below in place for the
  // other languages.
  login.loginTitleImages = {{ELanguage::KR, "Boot/Title_KR"}};
  return ui::Stack(ui::Icon("Mascot/Wembel", 400) | ui::At(330, 260) | ui::Rotate(-8) | ui::Plays(theme::Bob(14, 1.8f)),
                   ui::Picture("Boot/Title", 1440, 444) | FIELD(login, imgLoginTitle),
                   ui::Label("", theme::kOutlined.Sized(76)) | ui::At(0, -290) | FIELD(login, txTagline)) |
         ui::At(0, 780) | ui::Plays(theme::PopIn());
}

// objWorking covers the dots alone, so hiding it leaves the progress or failure text on screen.
ui::View Status(LoginManager& login) {
  return ui::Column(WaitingDots() | FIELD(login, objWorking),
                    ui::Label("", theme::kOutlined.Sized(56)) | FIELD(login, txResourcePatch)) |
         ui::Gap(12) | ui::At(0, 280);
}

// DressScreen decides by language whether this is visible.
ui::View LegalNotice(LoginManager& login) {
  return ui::Label("", theme::kBody.Sized(42)) | ui::Width(1340) | ui::Anchor(ui::kBottom) | ui::Margin(0, 90) |
         FIELD(login, objTaiwanLegal);
}

// Needs no LoginManager, since PatchInfo has its own fields. Long console text wraps and is cut
// off at the edge of a strip 400 units high.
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

ui::View Message() { return theme::Note("", theme::kBody.Sized(64)) | ui::MinSize(0, 200); }

// Shared by the panels. Each caller adds its own FIELD for the caption, so that DressScreen can
// reach every one of them.
ui::View QuitButton(LoginManager& login) { return theme::Button("", ACTION(login, OnClickGameEnd), {theme::kBlue}); }

// The common frame of the panels. Hidden is set here, on the same outer node that the caller binds
// to its Popup field, so a single Show from ShowPanel reveals the whole panel.
ui::View Panel(Sprite mascot, Sprite picture, ui::View message, ui::View buttons) {
  return theme::Sheet({.mascot = mascot, .width = 1360},
                      ui::Stack(theme::Rays(520), ui::Icon(picture, 300) | ui::Plays(theme::Bob())) | ui::Size(420),
                      message, buttons) |
         ui::Hidden;
}

ui::View DownloadPanel(LoginManager& login) {
  // One button bound to two fields, as a node and as the text that takes its caption.
  ui::View download = theme::Button("", ACTION(login, OnClickDownload)) | FIELD(login, btResourcesDownload) |
                      FIELD(login, txBtResourcesYes);
  return Panel("Mascot/Lulo_Happy", "Icon/package", Message() | FIELD(login, txResourcesDesc),
               theme::ButtonRow(QuitButton(login) | FIELD(login, txBtResourcesNo), download)) |
         FIELD(login, PopupResource);
}

ui::View UpdatePanel(LoginManager& login) {
  ui::View update = theme::Button("", ACTION(login, OnClickStoreLink)) | FIELD(login, txBtUpdateYes);
  return Panel("Mascot/Tazzel", "Icon/rocket", Message() | FIELD(login, txUpdateDesc),
               theme::ButtonRow(QuitButton(login) | FIELD(login, txBtUpdateNo), update)) |
         FIELD(login, PopupUpdate);
}

// Quitting is the only choice, as the boot routine has already ended when this is shown.
ui::View FailurePanel(LoginManager& login) {
  return Panel("Mascot/Grumbo_Sad", "Icon/hammer-and-wrench", Message() | FIELD(login, txFailureDesc),
               QuitButton(login) | FIELD(login, txBtFailureQuit)) |
         FIELD(login, PopupFailure);
}

}  // namespace

// Later children of the stack lie over earlier ones, so the scenery comes first and the panels
// last. The time fetcher sits on the root, which is not hidden with any panel.
ui::View LoginView(LoginManager& login) {
  return ui::Stack(theme::Sky(Rgb(0x55B4F2), Rgb(0xD5F3F5)), Cloud(460, {-640, 1200}, 0), Cloud(340, {660, 300}, 0.4f),
                   Cloud(300, {-600, 240}, 0.7f), ui::Picture("Boot/Town", 1620, 1500) | ui::Anchor(ui::kBottom),
                   ui::Picture("Boot/Cast", 1400, 486) | ui::Origin(ui::kBottom) | ui::At(0, -1190) |
                       ui::Plays(theme::Breathe()),
                   Title(login), Status(login), LegalNotice(login), BuildInfo(), DownloadPanel(login),
                   UpdatePanel(login), FailurePanel(login)) |
         ui::Fill | ui::Has<ServerTimeFetcher> | FIELD(login, serverTimeFetcher);
}

}  // namespace zorvane
