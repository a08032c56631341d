// Builds the racing scene: the road with its layers, and the head-up display over it.
#include "arcade/frame/effects.h"
#include "arcade/frame/first_guide.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/racing/engine_sound.h"
#include "arcade/racing/racing_guide.h"
#include "arcade/racing/road_spawner.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "arcade/racing/wr_player_manager.h"
#include "foundation/child_collider.h"
#include "foundation/theme/theme.h"
#include "strings/racing.h"

namespace zorvane {
namespace {

constexpr float kSteeringButtonSize = 300;
constexpr Vec2 kGaugeBarSize{64, 760};

// Pops up and stays for that long in all.
Clip Flash(float seconds) {
  // The pop-in takes the first 0.25 seconds and the fade the last 0.25, so Flash(1.8f) starts to
  // fade at 1.55. Below 0.5 seconds the two would overlap.
  return Clip("Flash").Scale({{0, 0.3}, {0.25, 1, Ease::OutBack}}).Alpha({{seconds - 0.25, 1}, {seconds, 0}});
}

// Hud builds this twice, plain and golden, each into its own FuelGauge. Both start hidden and take
// the same place on the screen, so only one may be shown at a time.
ui::View GaugeView(FuelGauge& gauge, bool isGolden) {
  ui::View tube =
      ui::Stack(ui::Plate({theme::kTrack, kRound}) | ui::Size(kGaugeBarSize.x, kGaugeBarSize.y),
                ui::Picture(isGolden ? "Racing/GaugeRainbow" : "Racing/GaugeFill", kGaugeBarSize.x, kGaugeBarSize.y) |
                    ui::FieldBinder(gauge.imgGaugeBar, isGolden ? "imgGaugeBar_Bonus" : "imgGaugeBar_Default") |
                    ui::Name("imgGaugeBar_Use"),
                ui::Icon(isGolden ? "Icon/glowing-star" : "Racing/GaugeMarker", 110) | ui::Float |
                    ui::FieldBinder(gauge.transGaugeImageBar,
                                    isGolden ? "transGaugeImageBar_Bonus" : "transGaugeImageBar_Default") |
                    ui::Name("transGaugeImageBar_Use")) |
      ui::Padding(22) | ui::Background(InkOutlined(isGolden ? theme::kGold : theme::kCream));
  // The binder has filled this field while `tube` was built, so this line must stay below that
  // statement.
  gauge.imgGaugeBar->fillMethod = FillMethod::Upward;
  return std::move(tube) | ui::With(isGolden ? theme::Sparkles({200, 800}, kWhite) : ui::View()) |
         ui::With(ui::Icon(isGolden ? "Racing/BigFuelCan" : "Racing/FuelCan", 160) | ui::Pin(ui::kBottom, 0, -50)) |
         ui::Anchor(ui::kTopLeft) | ui::Margin(66, 340, 0, 0) | ui::Hidden;
}

// Dial and needle have one size, so in the stack they share a centre. The number's label has a
// fixed width, so the unit beside it does not shift as digits come and go.
ui::View Speedometer(WembelRunManager& game) {
  ui::View readout =
      ui::Row(ui::Label("", theme::kTagText.Sized(62).Right()) | ui::Size(112, 70) | FIELD(game, txCarSpeed),
              ui::Label("km/h", theme::kTagText.Sized(36))) |
      ui::Gap(6) | ui::Padding(20, 4) | ui::Background({theme::kInk, kRound}) | ui::At(0, -108);
  return ui::Stack(ui::Icon("Racing/Dial", 270), ui::Icon("Racing/Needle", 270) | FIELD(game, speedNeedle), readout) |
         ui::Anchor(ui::kTopRight) | ui::Margin(24, 230, 24, 0);
}

// Both labels start empty and have fixed sizes, so the board keeps its shape as the score and the
// distance grow.
ui::View ScoreBoard(WembelRunManager& game) {
  ui::View distance = ui::Row(ui::Icon("Icon/chequered-flag", 60),
                              ui::Label("", theme::kOutlined.Sized(54)) | ui::Size(250, 66) | FIELD(game, txDistance)) |
                      ui::Padding(28, 8) | ui::Background(InkOutlined(theme::kOrange)) | ui::Pin(ui::kBottom, 0, -26);
  return ui::Stack(ui::Label("", theme::kLabel.Sized(100)) | ui::Size(560, 124) | FIELD(game, txScore), distance) |
         ui::Padding(40, 10, 40, 24) | ui::Background(InkOutlined(theme::kCream)) | ui::Anchor(ui::kTop) |
         ui::Margin(theme::kMargin);
}

ui::View SteeringButton(theme::Sign sign, const ui::Command& press, const ui::Command& release) {
  return theme::RoundButton(sign, {}, theme::kBlue, kSteeringButtonSize) | ui::OnPress(press) | ui::OnRelease(release);
}

// Each button reports both ends of a touch, true on press and false on release; without the second
// call the player manager would not learn that the finger has gone. Only the row as a whole is
// hidden and slides in. Its bottom margin keeps the buttons above the banner's room.
ui::View Steering(WembelRunManager& game, WR_PlayerManager& player) {
  return ui::Row(
             SteeringButton(theme::Sign::Left, ACTION(player, OnClickLeft, true), ACTION(player, OnClickLeft, false)) |
                 FIELD(game, btLeft),
             ui::Spacer(),
             SteeringButton(theme::Sign::Right, ACTION(player, OnClickRight, true),
                            ACTION(player, OnClickRight, false)) |
                 FIELD(game, btRight)) |
         ui::FillX | ui::Anchor(ui::kBottom) | ui::Margin(theme::kMargin, ArcadeGame::kBannerRoom + 20) |
         ui::Plays(theme::SlideIn(0, -600)) | ui::Hidden;
}

ui::View ComboBadge(WembelRunManager& game) {
  return ui::Column(ui::Stack(theme::Starburst({}, theme::kOrange, 240),
                              ui::Label("", theme::kTitle.Sized(120)) | FIELD(game, txComboCount)),
                    ui::Label(Localize(Str::RacingCombo), theme::kOutlined)) |
         ui::At(650, 520) | ui::Rotate(-8) | Fleeting(Flash(1.8f));
}

ui::View Notice(const char* icon, StringId words, Color color) {
  return ui::Row(ui::Icon(icon, 100), ui::Label(Localize(words), theme::kOutlined)) | ui::Gap(16) |
         ui::Padding(40, 12) | ui::Background(InkOutlined(color));
}

// Later children are drawn over earlier ones. The empty layer bound to the player manager comes
// first and so lies under the rest, and the pause and skip buttons come last, so the intro cannot
// cover them. The intro is one view bound to two fields of the game.
ui::View Hud(WembelRunManager& game, WR_PlayerManager& player, RoadSpawner& spawner) {
  const TextStyle countdown = theme::kBigNumber.Sized(460);
  return ui::Stack(ui::Stack() | FIELD(player, objScore),
                   ui::Make<FuelGauge>(GaugeView, false) | FIELD(game, objGaugeGroup),
                   ui::Make<FuelGauge>(GaugeView, true) | FIELD(game, objGaugeBonusGroup), Speedometer(game),
                   ScoreBoard(game), ComboBadge(game) | FIELD(game, animCombo),
                   Notice("Racing/FuelCan", Str::RacingLowFuel, theme::kAlert) | ui::At(0, 1060) |
                       ui::Plays(theme::Pulse(0.1f, 0.5f)) | ui::Hidden | FIELD(game, objFuelShortageAlert),
                   Notice("Mascot/Wembel", Str::RacingWembelAhead, theme::kPurple) | ui::At(0, -1040) |
                       Fleeting(Flash(2.5f)) | FIELD(spawner, objBounsGuide),
                   Steering(game, player) | FIELD(game, TouchControlGroup),
                   ui::Label("", countdown) | ui::At(0, 300) | ui::Plays(theme::PopIn()) | ui::Hidden |
                       FIELD(game, txStartCount),
                   ui::Label(Localize(Str::RacingGo), countdown.Sized(340).Colored(theme::kGreen)) | ui::At(0, 300) |
                       Fleeting(Flash(0.8f)) | FIELD(game, objGo),
                   RacingIntroView() | FIELD(game, animStartProduction) | FIELD(game, animendStartProduction),
                   PauseButtonView(game), SkipButtonView(game, ACTION(game, OnClickSkip)) | ui::Hidden) |
         ui::Fill;
}

// The managers and the spawner are all made before they are linked, because the links run both
// ways between the road manager and the others. Road objects are given the road manager alone and
// reach the game, the player and the spawner through it, so a link left out here shows only later,
// for instance when the car hits a banana peel or a fuel can is missed.
void BuildScene(Node& root) {
  Node& scene = root.AddChild();
  auto& game = scene.AddComponent<WembelRunManager>();
  Node& road = scene.AddChild("road");
  auto& map = road.AddComponent<WR_MapManager>();
  auto& player = road.AddComponent<WR_PlayerManager>();
  auto& spawner = road.AddComponent<RoadSpawner>();
  game.mapManager = player.mapManager = spawner.mapManager = map;
  game.playerManager = map.playerManager = player;
  map.wembelRunManager = game;
  map.spawner = spawner;
  map.engineSound = road.AddComponent<EngineSound>();

  // From the ground up. Cans lie over the traffic, which they often share a lane with.
  map.chunkLayer = road.AddChild("chunks");
  spawner.markerLayer = road.AddChild("markers");
  spawner.vehicleLayer = road.AddChild("vehicles");
  // The carrots that the bonus car throws are put into this layer too.
  spawner.itemLayer = road.AddChild("items");
  // Added after the layers, so the player's car is drawn over traffic and items.
  road.Add(PlayerCarView(player) | ui::Hidden);
  scene.Add(ui::ScreenCanvas(Hud(game, player, spawner)));
}

}  // namespace

// Only hands over functions. Nothing of the scene exists until BuildScene is called with a root
// node.
void RegisterRacing() {
  RegisterScene(ESceneType::WembelRun, BuildScene);
  RegisterFirstGuide<PopupBoxWRFirstGuide>(EGamePackType::WembelRun, RacingGuidePages);
}

}  // namespace zorvane
