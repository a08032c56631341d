/*
 * Builds the popup with the push question and stores the player's answer. The No and Yes buttons
 * of the view call the popup's click handlers, which both end in Answer; that writes two flags to
 * the user and closes the popup.
 */
#include "startup/boot/popup_box_push_notification.h"

#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {

// isPushPopup is set for a No as well: it marks the question as answered, while isPush holds the
// answer itself. Both are written before Dismiss, so code that runs on closing finds them set.
void PopupBoxPushNotification::Answer(bool wanted) {
  User().isPushPopup = true;
  User().isPush = wanted;
  Dismiss();
}

ui::View PushNotificationView(PopupBoxPushNotification& popup) {
  ui::View picture = ui::Stack(
      theme::Rays(600), ui::Icon("Icon/bell", 340) | ui::Plays(theme::Wiggle(1.6f)),
      ui::Icon("Icon/wrapped-gift", 190) | ui::At(-340, -80) | ui::Rotate(12) | ui::Plays(theme::Bob()),
      ui::Icon("Icon/world-map", 190) | ui::At(340, -80) | ui::Rotate(-12) | ui::Plays(theme::Bob(12, 2.4f, 0.5f)),
      theme::Sparkles({800, 420}));
  return theme::Sheet({.title = Str::PushTitle, .ribbon = theme::kBlue, .mascot = "Mascot/Tazzel", .width = 1340},
                      std::move(picture) | ui::Height(520), theme::Note(Str::PushQuestion, theme::kBody.Sized(66)),
                      theme::Note(Str::PushHint, theme::kSmall),
                      theme::ButtonRow(theme::Button(Str::No, ACTION(popup, OnClickNo), {theme::kBlue}),
                                       theme::Button(Str::Yes, ACTION(popup, OnClickYes))));
}

}  // namespace zorvane
