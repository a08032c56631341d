/*
 * Plays one clip that lights a candle and brings in a name, then loads the login scene. LogoView
 * builds the nodes that the clip moves, and the clip's events drive the rest: OnLit plays a sound,
 * and OnAnimEnd leads to the action that Start has set.
 */
#include "startup/boot/logo_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/scenes.h"
#include "foundation/theme/theme.h"
#include "platform/device.h"

namespace zorvane {
namespace {

constexpr float kLitAt = 0.45f;
constexpr float kLogoSeconds = 1.6f;

// Tracks find their nodes by the names given in LogoView, so the two must match. Light and name
// start together at 0.45 seconds and have settled by 0.8, which leaves half of the 1.6 seconds to
// look at them.
Clip LightingClip() {
  return Clip("Logo")
      .On("candle")
      .Scale({{0, 0}, {0.35, 1, Ease::OutBack}})
      .On("light")
      .Scale({{kLitAt, 0}, {kLitAt + 0.3, 1, Ease::OutBack}})
      .On("studio")
      .Alpha({{kLitAt, 0}, {kLitAt + 0.3, 1}})
      .Y({{kLitAt, -60}, {kLitAt + 0.35, 0, Ease::Out}})
      .Event(kLitAt, "OnLit")
      .Event(kLogoSeconds, "OnAnimEnd");
}

}  // namespace

void LogoManager::Start() {
  animLogo->InitData([] { LoadScene(ESceneType::Login); });
  Device& device = Device::Current();
  // The clip does not wait for the answer.
  if (!device.HasNotificationPermission()) device.RequestNotificationPermission();
}

ui::View LogoView(LogoManager& logo) {
  const ui::Command chime{"OnLit", &logo, [] { AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Sparkle"); }};
  ui::View flame =
      ui::Picture("Boot/Flame", 220, 290) | ui::Origin(ui::kBottom) | ui::At(0, -110) | ui::Plays(theme::Sway(6, 0.7f));
  // Glow, sparkles and flame share one node, so a single scale track brings them in together.
  ui::View light = ui::Stack(theme::Glow(1500, theme::kGold.WithAlpha(0.45f)), theme::Sparkles({900, 700}), flame);
  return ui::Stack(std::move(light) | ui::At(0, 490) | ui::Name("light"),
                   ui::Icon("Boot/Candle", 620) | ui::Origin(ui::kBottom) | ui::At(0, -190) | ui::Name("candle"),
                   ui::Label("Mofflewick", theme::kLabel.Sized(190).Colored(theme::kCream)) | ui::At(0, -380) |
                       ui::Name("studio")) |
         ui::Fill | ui::Background({.color = Rgb(0x5B4AA8), .bottom = Rgb(0x2E2148)}) | ui::Plays(LightingClip()) |
         ui::OnEvent(chime) | ui::Has<AnimEndEvent> | FIELD(logo, animLogo);
}

}  // namespace zorvane
