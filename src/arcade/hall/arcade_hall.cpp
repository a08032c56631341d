/*
 * Puts together the lobby's arcade page and registers it as the template for the arcade slot.
 * HallView stacks a backdrop, a sign and a scrolling column of game cards, and attaches the
 * component that changes the music as the page is enabled and disabled. The card order is worked
 * out when the view is built, from the game saved as played last.
 */
#include "arcade/hall/arcade_hall.h"

#include "arcade/hall/hall_popups.h"
#include "arcade/hall/ui_game_pack.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/theme/theme.h"
#include "lobby/lobby_slots.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

constexpr float kMarqueeHeight = 290;

// The hall has a tune of its own, and hands back to the lobby's when another page is chosen.
class ArcadeHall : public Component {
 public:
  void OnEnable() override { AudioManager::Instance().PlayBGM("BGM/BGM_Arcade"); }
  void OnDisable() override {
    // Disabling can also be part of the component's destruction, and in that case the lobby tune
    // is not started.
    if (!IsDestroyed()) AudioManager::Instance().PlayBGM("BGM/BGM_Lobby");
  }
};

ui::View Marquee() {
  ui::View sign = ui::Stack(ui::Picture("Arcade/Marquee", 1020, 260),
                            ui::Label(Localize(Str::ArcadeHall), theme::kBigNumber.Sized(110)) | ui::At(0, 14) |
                                ui::Plays(theme::Pulse(0.04f)),
                            ui::Icon("Icon/glowing-star", 110) | ui::At(-340, 12),
                            ui::Icon("Icon/glowing-star", 110) | ui::At(340, 12));
  return ui::Stack(sign, ui::Icon("Mascot/Tazzel", 260) | ui::At(-640, 0) | ui::Plays(theme::Bob(8))) |
         ui::Height(kMarqueeHeight);
}

ui::View Cards() {
  const EGamePackType last = User().gamePackInfo.iRecentlyGame;
  ui::Views cards;
  // Two passes over the same columns put the last played game first and keep the table's order for
  // the others. With columns A, B, C and B played last, the cards come out as B, A, C. If no
  // column matches, the first pass adds nothing and no card is marked as top.
  for (const bool isTop : {true, false}) {
    for (const ArcadeColumn& column : ArcadeColumns()) {
      if ((column.pack == last) == isTop) cards.Add(ui::Make<UIGamePack>(GamePackCardView, column.pack, isTop));
    }
  }
  return ui::Column(cards) | ui::Gap(52) | ui::Padding(0, 40, 0, 110);
}

std::unique_ptr<Node> HallView() {
  // The bottom margin is 20 less than the menu's height, so the scrolling area runs 20 units into
  // the menu's strip.
  return ui::Stack(ui::Backdrop("Arcade/Wall"), ui::Column(Marquee(), ui::Scroll(Cards()) | ui::Grow) | ui::Fill |
                                                    ui::Margin(0, kLobbyTopBarHeight, 0, kLobbyMenuHeight - 20)) |
         ui::Has<ArcadeHall>;
}

}  // namespace

void RegisterArcadeHall() {
  World::Current().RegisterTemplate(kArcadePageSlot, HallView);
  RegisterHallPopups();
}

}  // namespace zorvane
