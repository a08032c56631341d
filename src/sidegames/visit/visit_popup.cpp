/*
 * Announces a visit with a shop bell and a picture of Lulo sliding in. The popup knows nothing of
 * the map: going there is an action that the opener passes in its parameters.
 */
#include "sidegames/visit/visit_popup.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/theme/theme.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

ui::View VisitPopupView(PopupBoxLuloShop& popup) {
  const Clip arrive = Clip("Arrive").X({{0.1, 380}, {0.9, 0, Ease::Out}}).Alpha({{0.1, 0}, {0.3, 1}});
  // The inner stack breathes while the outer one slides from x 380 to 0. Fading in ends at 0.3,
  // well before she stops at 0.9.
  ui::View lulo =
      ui::Stack(ui::Icon("Mascot/Lulo_Happy", 480) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe(0.9f))) |
      ui::At(60, -90) | ui::Plays(arrive);
  return theme::Sheet({.title = Str::LuloIsHere, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPink},
                      ui::Stack(theme::Banner("SideGames/Visit", 1240, 780), lulo, theme::Sparkles({900, 520})),
                      theme::Note(Str::LuloInvites, theme::kBody.Sized(60)) | ui::Width(1200),
                      theme::Button(Str::LuloGoThere, ACTION(popup, OnClickMove), {.width = 700}));
}

}  // namespace

void PopupBoxLuloShop::Start() { AudioManager::Instance().PlaySFX("SFX/LuloShop/LS_SFX_ShopBell"); }

void PopupBoxLuloShop::OnClickMove() {
  // Runs before Dismiss, while the popup still holds its parameters. The action may be empty.
  if (param.actMoveLulo) param.actMoveLulo();
  Dismiss();
}

void RegisterVisitPopup() { RegisterPopup<PopupBoxLuloShop>(PopupBoxType::PopupBoxLuloShop, VisitPopupView); }

}  // namespace zorvane
