/*
 * Covers the hall with a full-screen picture while a game is about to start, then runs the
 * caller's launch action. The screen is built from a cabinet panel with a coin animation and a tip
 * card, and added to the current scene on a canvas of its own. Two timers on that canvas drive the
 * rest: one closes the clouds, the later one launches. UIGameTip picks its line when it starts.
 */
#include "arcade/hall/launch_overlay.h"

#include "engine/core/random.h"
#include "foundation/json_manager.h"
#include "foundation/tables/arcade_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/scene_wipe.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

constexpr int kOverlayOrder = 350;  // over the popups, under the clouds
// The gap between the two times, 2.5 - 1.9 = 0.6 seconds, is what the clouds have to close before
// the launch action runs. Shortening the launch time eats into it.
constexpr float kLaunchSeconds = 2.5f;
constexpr float kCloudsCloseAt = 1.9f;

ui::View TipView(UIGameTip& tip) {
  return theme::Card(ui::Row(ui::Icon("Icon/light-bulb", 140),
                             theme::Note("", theme::kBody.Sized(60)) | ui::Grow | FIELD(tip, txGuideMent)) |
                     ui::Gap(24) | ui::FillX) |
         ui::Padding(50, 36, 50, 46) | ui::Width(1380);
}

ui::View CoinSlot() {
  // The coin falls from 420 to its resting place in 0.55 seconds while its width shrinks to a
  // fifth, as if turning edge-on to the slot. It begins to fade at 0.5, just before it lands, and
  // is gone at 0.65.
  const Clip drop =
      Clip("Drop").Y({{0, 420}, {0.55, 0, Ease::In}}).ScaleX({{0, 1}, {0.55, 0.2}}).Alpha({{0.5, 1}, {0.65, 0}});
  return ui::Stack(
      ui::Plate({.color = theme::kGold, .radius = 50, .outline = 8, .outlineColor = theme::kInk}) | ui::Size(190, 230),
      ui::Plate({theme::kInk, kRound}) | ui::Size(40, 160), ui::Icon("Item/Coin", 180) | ui::Plays(drop));
}

}  // namespace

void UIGameTip::Start() {
  const std::vector<TipString>& tips = Rows<TipString>();
  // An empty table has no row to index, so the card stays up with a blank line.
  if (tips.empty()) return;
  const int allButLast = static_cast<int>(tips.size()) - 1;
  txGuideMent->SetText(Localize(StringId{tips[Random::Range(0, allButLast)].StringID}));
}

void ShowLaunchOverlay(Sprite picture, const std::string& gameName, Color color, Action launch) {
  ui::View ribbon = theme::Ribbon(gameName, color, 1300) | ui::Pin(ui::kTop);
  // The text is named while the ribbon is still held here, because the next statement moves the
  // ribbon into the cabinet.
  ribbon->GetInChildren<Text>()->GetNode().AddName("txGameName_GamePack");
  ui::View cabinet = theme::Panel(ui::Picture(picture, 1260, 840) | ui::Name("imgGamePack_GamePack"),
                                  ui::Row(CoinSlot(), ui::Label(Localize(Str::HallGetReady), theme::kLabel.Sized(120)) |
                                                          ui::Plays(theme::Blink(0.6f))) |
                                      ui::Gap(60)) |
                     ui::Padding(76, 150, 76, 100) | ui::With(std::move(ribbon)) | ui::Plays(theme::PopupScaleAnim());
  ui::View screen = ui::Stack(theme::Sky(theme::Darker(color, 0.5f), color),
                              ui::Column(cabinet, ui::Make<UIGameTip>(TipView)) | ui::Gap(110)) |
                    ui::Blocks | ui::Plays(theme::FadeIn());

  Node& overlay =
      World::Current().Scene().Add(ui::ScreenCanvas(std::move(screen), kOverlayOrder) | ui::Name("Popup_MiniGamePlay"));
  Component& timer = overlay.AddComponent<Component>();
  // The wipe gets an empty action: it only closes the clouds, and the scene change is left to the
  // second timer.
  timer.After(kCloudsCloseAt, [] { WipeThen({}); });
  timer.After(kLaunchSeconds, std::move(launch));
}

}  // namespace zorvane
