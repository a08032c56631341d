/*
 * Lays out the rocket stage, the photo that develops over it, and the guide page. The viewfinder
 * and the photo both draw the passing band from the PhotoFrame limits, so what the player sees
 * matches what OnClickStopRocket judges. The clips also drive the game: the end event of the photo
 * clip leads to ResultWait, and that of the ready clip starts the next launch wait. Moving an
 * event or renaming a clip's target therefore affects play as well as looks.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/widgets/guide_book.h"
#include "foundation/widgets/round_marks.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/game_rules.h"
#include "sidegames/games/rocket_game.h"
#include "strings/common.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

using Rocket = PopupBoxLuloShopCarrotRocket;

constexpr const char* kStage = "SideGames/RocketStage";
// Heights grow upwards: the rocket climbs from -470, crosses the viewfinder's middle at 590 after
// 1060 units, and stops at 1800 if nobody takes the photo.
constexpr Vec2 kPad{0, -470};
constexpr Vec2 kAimPlace{0, 590};
constexpr Vec2 kOutOfSight{0, 1800};
constexpr Vec2 kAimSize{820, 640};
// The game reads the widths of both boxes to scale its judgement, and BandView is given the same
// two widths here. Changing either size therefore changes the scale of the photo.
constexpr Vec2 kPhotoSize{780, 720};

// Placed by its window, which is what a photo must catch.
ui::View CarrotView(ui::View flame) {
  return ui::Stack(flame, ui::Picture("SideGames/CarrotRocket", 320, 560) | ui::Float);
}

ui::View FlameView() {
  // The origin is at the top, so the pulse stretches the flame downwards and its upper end stays
  // against the rocket.
  return ui::Picture("SideGames/Flame", 170, 300) | ui::Float | ui::Origin(ui::kTop) | ui::At(0, -190) |
         ui::Plays(theme::Pulse(0.2f, 0.12f));
}

// The heights that pass, on something that shows them `ratio` times smaller than the photo does.
ui::View BandView(float width, float ratio) {
  constexpr float kMiddle = (PhotoFrame::fPosYMin + PhotoFrame::fPosYMax) / 2;
  return ui::Plate({.color = theme::kGreen.WithAlpha(0.6f), .radius = 24, .outline = 9, .outlineColor = kWhite}) |
         ui::Size(width, (PhotoFrame::fPosYMax - PhotoFrame::fPosYMin) / ratio) | ui::At(0, kMiddle / ratio);
}

void PaintViewfinder(Painter& painter, const Rect& rect, Color color) {
  constexpr float kArm = 0.18f;
  painter.FillRect(rect, color.WithAlpha(0.16f), 16);
  // The wide dark strokes go down before the narrower coloured ones, leaving a rim of 7 on each
  // side. Finishing the dark pass first keeps it from covering coloured arms where they meet.
  for (const auto& [paint, width] : {std::pair{theme::kInk, 34.f}, std::pair{color, 20.f}}) {
    for (const Vec2 corner : {ui::kTopLeft, ui::kTopRight, ui::kBottomLeft, ui::kBottomRight}) {
      // The absolute difference points each arm inwards from either side: a corner at 0 gives 0.18
      // and one at 1 gives 0.82.
      painter.Line(rect.At(corner), rect.At({std::abs(corner.x - kArm), corner.y}), paint, width);
      painter.Line(rect.At(corner), rect.At({corner.x, std::abs(corner.y - kArm)}), paint, width);
    }
  }
}

ui::View ViewfinderView() {
  return ui::Stack(BandView(kAimSize.x - 70, PhotoFrame::Ratio(kPhotoSize.x, kAimSize.x)),
                   ui::Plate({theme::kAlert, kRound}) | ui::Size(44) | ui::Pin(ui::kTopRight, -70, -70) |
                       ui::Plays(theme::Blink(0.8f))) |
         ui::Size(kAimSize.x, kAimSize.y) | ui::Background(PaintViewfinder);
}

ui::View StampView(StringId word, Color color) {
  // Invisible until 0.45, just after the print has reached full size at 0.4, then shrinks from 2.5
  // to 1 as if pressed onto the paper.
  const Clip stamp = Clip("Stamp").Scale({{0.45, 2.5}, {0.6, 1, Ease::In}}).Alpha({{0.45, 0}, {0.55, 1}});
  return theme::Heading(word, theme::kOutlined.Sized(120).Colored(color)) | ui::Rotate(3) | ui::Plays(stamp);
}

ui::View PhotoView(Rocket& rocket) {
  // The flash fades while the print swings in beneath it. The event at 1.1 comes after the stamp
  // has landed at 0.6 and lets the round go on; without it ResultWait would not be called. The
  // names "flash" and "print" must match the nodes named below.
  const Clip develop = Clip("Develop")
                           .On("flash")
                           .Alpha({{0, 0.9}, {0.3, 0}})
                           .On("print")
                           .Scale({{0.12, 0}, {0.4, 1, Ease::OutBack}})
                           .Rotation({{0.12, 20}, {0.4, -5}})
                           .Event(1.1f, "OnAnimEnd");
  // The game moves only the rocket's height inside this picture. Clipping keeps a rocket that was
  // far from the viewfinder from being drawn outside the photo.
  ui::View picture = ui::Stack(ui::Icon("SideGames/Puff", 260) | ui::At(-240, 220),
                               ui::Icon("SideGames/Puff", 200) | ui::At(260, -240), BandView(kPhotoSize.x - 40, 1),
                               CarrotView(FlameView()) | ui::Scale(1.1f) | FIELD(rocket, imgPictureInRocket)) |
                     ui::Size(kPhotoSize.x, kPhotoSize.y) | ui::Clipped |
                     ui::Background({.color = Rgb(0x6CC6F5), .bottom = Rgb(0xCDEFFF)}) | FIELD(rocket, rectPicture);
  ui::View caption = ui::Stack(StampView(Str::RocketNiceShot, theme::kGreen) | FIELD(rocket, imgClear),
                               StampView(Str::Success, theme::kGold) | FIELD(rocket, imgSuccess),
                               StampView(Str::RocketMissed, theme::kRed) | FIELD(rocket, imgMiss)) |
                     ui::Size(kPhotoSize.x, 210);
  ui::View print =
      ui::Column(picture, caption) | ui::Padding(50, 50, 50, 10) |
      ui::Background({.color = kWhite, .radius = 24, .outline = theme::kOutline, .outlineColor = theme::kInk});
  // Lies behind the print and is switched on for good photos only, including the last.
  ui::View pass =
      ui::Stack(theme::Rays(1900, theme::kGold), theme::StarBurstEffect(800)) | FIELD(rocket, CheckSlotGroup);
  return ui::Stack(ui::Stack(pass, print) | ui::At(0, 380) | ui::Name("print"),
                   ui::Plate({kWhite}) | ui::Fill | ui::Name("flash")) |
         ui::Fill | ui::Plays(develop) | ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View StageView(Rocket& rocket) {
  ui::View smoke = ui::Particles({.sprite = "SideGames/Puff",
                                  .bursts = {{0, 10}, {0.12f, 8}},
                                  .size = 280,
                                  .life = 1.3f,
                                  .speed = 1300,
                                  .spread = 200,
                                  .spin = 60});
  // The rocket, the viewfinder and the two markers share one parent, so their positions can be
  // compared and copied directly. The markers are empty stacks that only hold a place. The rocket
  // gets no place here, because PutRocketBack copies the first marker's.
  return ui::Stack(Actor("Mascot/Grumbo", 420, {-510, -830}) | FIELD(rocket, imgHost),
                   ui::Picture("SideGames/Tripod", 200, 340) | ui::At(-270, -690),
                   ViewfinderView() | ui::At(kAimPlace) | FIELD(rocket, imgAim),
                   ui::Stack() | ui::At(kPad) | FIELD(rocket, transRocketFirstPos),
                   ui::Stack() | ui::At(kOutOfSight) | FIELD(rocket, transRocketEndPos),
                   CarrotView(FlameView() | FIELD(rocket, Fx_Fire)) | FIELD(rocket, imgRocket),
                   std::move(smoke) | ui::At(kPad - Vec2{0, 270}) | FIELD(rocket, fx_RocketSmoke));
}

std::vector<Clip> Clips() {
  // Only the ready clip raises OnAnimEnd, at 0.6, after the rocket has grown back by 0.4. The
  // launch clip just squeezes the rocket and has no event, so it cannot start another launch wait.
  return {Clip(Rocket::kReadyClip).On("imgRocket").Scale({{0, 0}, {0.4, 1, Ease::OutBack}}).Event(0.6f, "OnAnimEnd"),
          Clip(Rocket::kLaunchClip).On("imgRocket").ScaleX({{0, 1}, {0.1, 0.85}, {0.35, 1}})};
}

ui::View GuidePicture() {
  constexpr float kScale = 0.72f;
  // The rocket rises into the viewfinder by 0.6, holds there until 1.7 so the right moment can be
  // seen, and leaves by 2.2 before the loop repeats.
  const Clip pass = Clip("Pass").Y({{0, -800}, {0.6, 0, Ease::Linear}, {1.7, 0}, {2.2, 700, Ease::Linear}}).Loop();
  return ui::Stack(
      GuideBackdrop(kStage, 100), ViewfinderView() | ui::Scale(kScale) | ui::At(-180, 80),
      CarrotView(FlameView()) | ui::Scale(kScale) | ui::At(-180, 95) | ui::Plays(pass),
      ui::Stack(ui::Icon("Icon/camera-with-flash", 200)) | ui::Size(280) | ui::At(370, -130) |
          ui::Background(
              {.color = theme::kOrange, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}),
      TappingHand() | ui::At(420, -210));
}

}  // namespace

ui::View RocketGameView(Rocket& rocket) {
  return SideGameView(rocket, {.title = Str::SideGameRocket,
                               .color = theme::kOrange,
                               .introClip = "LuloShop_CarrotRocket_Intro",
                               .clips = Clips(),
                               .backdrop = StageBackdrop(kStage),
                               .stage = StageView(rocket),
                               .status = RoundMarksView(rocket.objClears, Rocket::kRounds),
                               .controls = TimingButton(Str::RocketSnap, ACTION(rocket, OnClickStopRocket),
                                                        theme::kOrange, "Icon/camera"),
                               .front = PhotoView(rocket) | FIELD(rocket, ResultGroup),
                               .guidePicture = GuidePicture(),
                               .guideHeading = Str::RocketGameHeading,
                               .guideText = Str::RocketGameText});
}

}  // namespace zorvane
