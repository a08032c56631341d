/*
 * Builds the three strips that CatchGauge switches between and binds its fields to them. LockView,
 * GaugeView and OpenView each pass a row to Strip for the common frame and mascot; CatchGaugeView
 * lays them over one another and adds the injector. The labels for the lock reason, count and
 * episode start empty, since CatchGauge writes them when it refreshes.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"
#include "lobby/chapters/catch_gauge.h"
#include "lobby/chapters/chapter_banner.h"
#include "lobby/lobby_manager.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

constexpr Vec2 kStripSize{1340, 210};
constexpr float kButtonHeight = 156;

void PaintStrip(Painter& painter, const Rect& rect, Color fill) {
  constexpr float kRadius = 84;
  painter.FillRect(rect.Moved({0, -14}), theme::kShadow, kRadius);
  painter.FillRect(rect, theme::kInk, kRadius);
  // Shrinking both the rectangle and the radius by 8 keeps the ink border equally wide round the
  // corners.
  painter.FillRect(rect.Grown(-8), fill, kRadius - 8);
}

// A cream strip with Wembel standing on its left end.
ui::View Strip(Sprite wembel, ui::View row) {
  ui::View mascot = ui::Icon(wembel, 280) | ui::Pin(ui::kLeft, 110, 30) | ui::Plays(theme::Bob(6));
  // The left padding keeps the row clear of the mascot. Of the 1340 across, 270 and 30 go to the
  // sides and 1040 remain for the row.
  return std::move(row) | ui::Gap(24) | ui::Padding(270, 0, 30, 0) | ui::Size(kStripSize.x, kStripSize.y) |
         ui::Background(PaintStrip, theme::kCream) | ui::With(std::move(mascot));
}

ui::View Heading() { return theme::Heading(Str::CatchModeLabel, theme::kLabel.Sized(56).Left()); }

ui::View Words(ui::View line) { return ui::Column(Heading() | ui::FillX, std::move(line) | ui::FillX) | ui::Grow; }

ui::View LockView(CatchGauge& gauge) {
  return Strip("Mascot/Wembel",
               ui::Row(Words(ui::Label("", theme::kSmall.Sized(52).Left()) | FIELD(gauge, txCatchLock)),
                       ui::Icon("Icon/locked", 130) | ui::Margin(30, 0))) |
         theme::Clickable(ACTION(gauge, OnClickCatchWembelLock));
}

ui::View Sparks() {
  // A burst lives for 0.5 and the next follows after 0.08, so they overlap into a steady stream
  // while fxPowerOn is shown.
  return ui::Particles({.sprite = "Item/Energy",
                        .bursts = {{0, 2}},
                        .size = 80,
                        .life = 0.5f,
                        .speed = 1500,
                        .direction = 170,
                        .spread = 40,
                        .spin = 200,
                        .repeatEvery = 0.08f});
}

ui::View GaugeView(CatchGauge& gauge) {
  ui::View caption =
      ui::Row(ui::Icon("Item/Volt", 84), ui::Label(Localize(Str::HoldToCharge), theme::kOutlined.Sized(44))) |
      ui::Gap(4);
  // A pour lasts from press to release, so both handlers are needed: without the release nothing
  // would stop it before the gauge is full, and the volts would not be saved.
  ui::View power = theme::ButtonWith(std::move(caption), {}, {theme::kBlue, 330, kButtonHeight}) | ui::Name("btPower") |
                   ui::OnPress(ACTION(gauge, OnClickPowerDown)) | ui::OnRelease(ACTION(gauge, OnClickPowerUp)) |
                   ui::With(Sparks() | ui::Pin(ui::kLeft) | ui::Hidden | FIELD(gauge, fxPowerOn));
  ui::View bar = theme::Bar(theme::kPurple, 66) | ui::FillX | FIELD(gauge, imgCatchGauge);
  // Works only after the FIELD above has bound imgCatchGauge.
  gauge.imgCatchGauge->segments = 10;
  ui::View heading =
      ui::Row(Heading() | ui::Grow, ui::Label("", theme::kSmall.Sized(50)) | FIELD(gauge, txCatchGaugeCount));
  return Strip("Mascot/Wembel_Surprised",
               ui::Row(ui::Column(std::move(heading) | ui::FillX, bar) | ui::Gap(10) | ui::Grow, power));
}

// With the bonus button showing, 1040 less buttons of 270 and 330 and two gaps of 24 leaves 392
// for the words. The strip itself starts catch mode too, with the same action as the catch button.
ui::View OpenView(CatchGauge& gauge) {
  return Strip("Mascot/Wembel_Happy",
               ui::Row(Words(ui::Label("", theme::kLabel.Sized(64).Colored(theme::kPurple).Left()) |
                             FIELD(gauge, txCatchEpisode)),
                       theme::Button(Str::BonusButton, ACTION(gauge, OnClickCatchWembelBonus),
                                     {theme::kOrange, 270, kButtonHeight}) |
                           ui::Plays(theme::Wiggle()) | FIELD(gauge, btCatchBonusStage),
                       theme::Button(Str::CatchButton, ACTION(gauge, OnClickCatchWembelStart),
                                     {theme::kPurple, 330, kButtonHeight}))) |
         theme::Clickable(ACTION(gauge, OnClickCatchWembelStart));
}

}  // namespace

ui::View CatchGaugeView(CatchGauge& gauge, LobbyManager& lobby) {
  gauge.lobby = lobby;
  // The lock stays outside this stack, so the banner's btCatchWembel covers only the gauge and the
  // entry.
  ui::View entry = ui::Stack(GaugeView(gauge) | FIELD(gauge, objCatchGaugeGroup),
                             OpenView(gauge) | FIELD(gauge, objCatchOpenGroup)) |
                   ui::Size(kStripSize.x, kStripSize.y) | FIELD(*lobby.banner, btCatchWembel);
  return ui::Stack(entry, LockView(gauge) | FIELD(gauge, btCatchLockGroup)) | ui::Has<VoltInjector> |
         FIELD(gauge, injector);
}

}  // namespace zorvane
