/*
 * Lays out the dynamite game's screen, its clips and its guide, and draws the fuse. The views bind
 * their nodes to the game's fields, and the game then writes the texts, shows the hidden nodes and
 * sets the two shares that Fuse draws from. PointAt gives the curve for the cord, the bead and the
 * spark alike, which keeps the three together. The bundle and the target sign are built twice, for
 * the stage and for the guide, with a text field of their own in each.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/widgets/guide_book.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/dynamite_game.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

using Dynamite = PopupBoxLuloShopDynamite;

constexpr const char* kStage = "SideGames/DynamiteStage";
constexpr Vec2 kBundlePlace{-60, -250};
constexpr Vec2 kFuseRoot{0, 440};  // from the bundle's middle
constexpr int kOverBanners = 1;
constexpr Color kDigitColor = Rgb(0xFFE066);

ui::View TargetView(ui::View window, float scale) {
  return ui::Row(ui::Icon("Icon/bullseye", 150 * scale),
                 theme::Heading(Str::DynamiteTarget, theme::kHeading.Sized(72 * scale)), window) |
         ui::Gap(30 * scale) | ui::Padding(50 * scale, 24 * scale) |
         ui::Background(
             {.color = theme::kCream, .radius = 60 * scale, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

ui::View WindowLabel(const char* text, float scale) {
  return ui::Stack(theme::Heading(text, theme::kLabel.Sized(130 * scale).Colored(theme::Lighter(theme::kGreen)))) |
         ui::Padding(40 * scale, 10 * scale) | ui::Background({theme::kInk, 40 * scale});
}

// The digits keep to the left, so that the quick ones do not shake the slow ones.
ui::View DigitsView(const char* text) {
  return ui::Label(text, theme::kLabel.Sized(230).Colored(kDigitColor).Left()) | ui::Size(620, 290) | ui::At(30, -30);
}

ui::View BundleView(ui::View digits, ui::View glow = {}) {
  return ui::Stack(ui::Picture("SideGames/Dynamite", 900, 900), glow, digits);
}

ui::View SparkView() {
  // Two twinkles each 0.05 seconds that live 0.4 seconds keep about 16 in the air at a time,
  // enough to look like a steady spray.
  return ui::Stack(theme::Glow(300, theme::kGold),
                   ui::Particles({.sprite = "Ui/Twinkle",
                                  .colors = {theme::kGold, kWhite, theme::kOrange},
                                  .bursts = {{0, 2}},
                                  .size = 60,
                                  .life = 0.4f,
                                  .speed = 700,
                                  .gravity = 900,
                                  .repeatEvery = 0.05f}),
                   ui::Icon("Icon/collision", 120) | ui::Plays(theme::Pulse(0.4f, 0.16f)));
}

ui::View BlastView() {
  // The flash keeps growing while it fades from 0.6 to 1.2. The puffs live 1.5 seconds and so are
  // the last to go.
  const Clip blast = Clip("Blast").Scale({{0, 0.2}, {0.2, 1, Ease::OutBack}, {1.2, 1.15}}).Alpha({{0.6, 1}, {1.2, 0}});
  return ui::Stack(ui::Particles({.sprite = "SideGames/Puff",
                                  .colors = {theme::kTrack, theme::kFaintInk},
                                  .bursts = {{0, 22}},
                                  .size = 520,
                                  .life = 1.5f,
                                  .speed = 2600,
                                  .spin = 90}),
                   ui::Icon("Icon/collision", 1500) | ui::Plays(blast)) |
         ui::At(kBundlePlace) | ui::Order(kOverBanners) | ui::Hidden;
}

ui::View StageView(Dynamite& dynamite) {
  // The spark is a child of the fuse's node, so the point that PointAt returns serves as its
  // position without conversion. Moved to another parent, it would leave the cord. The fuse's root
  // lies at kFuseRoot from the middle of the bundle, and both sit in one stack, so the cord shakes
  // along with the bundle.
  ui::View cord = ui::Stack(SparkView() | ui::Float | ui::Hidden | FIELD(dynamite, objSpark)) | ui::Size(1400) |
                  ui::Float | ui::At(kFuseRoot) | ui::Has<Fuse> | FIELD(dynamite, fuse);
  // This plate goes in as the bundle's glow, between the picture and the digits, so that it blinks
  // behind the stopped time and does not cover it.
  ui::View stopped = ui::Plate({theme::kBlue.WithAlpha(0.55f), 40}) | ui::Size(690, 290) | ui::At(0, -30) |
                     ui::Plays(theme::Blink(0.3f)) | ui::Hidden | FIELD(dynamite, imgBG_Stop);
  ui::View safe = ui::Stack(theme::StarBurstEffect(420),
                            theme::Bubble(theme::Heading(Str::DynamiteSafe)) | ui::Plays(theme::PopIn()));
  return ui::Stack(
      ui::Stack(cord, BundleView(DigitsView("") | FIELD(dynamite, txTimer), std::move(stopped))) |
          ui::At(kBundlePlace) | ui::Name("bundle"),
      ui::Stack(Actor("Mascot/Nubb", 400, {}) | FIELD(dynamite, imgHost)) | ui::At(580, -760) | ui::Name("host"),
      std::move(safe) | ui::At(560, -240) | ui::Hidden | FIELD(dynamite, objSafe),
      BlastView() | FIELD(dynamite, objBlast));
}

std::vector<Clip> Clips() {
  // The names given to On must match those that StageView sets with ui::Name. The shake begins and
  // ends at -1 degree, so the loop has no jump. The success clip sends OnAnimEnd at 0.8, after the
  // host's second hop has ended at 0.72, and the game waits for that clip before it wins. The
  // blast clip sends no event, since Explode calls Lose without waiting for it.
  return {Clip(Dynamite::kTenseClip).On("bundle").Rotation({{0, -1}, {0.05, 1}, {0.1, -1}}).Loop(),
          Clip(Dynamite::kSuccessClip)
              .On("bundle")
              .ScaleY({{0, 1}, {0.15, 0.88}, {0.45, 1, Ease::OutBack}})
              .On("host")
              .Y({{0, 0}, {0.18, 130, Ease::Out}, {0.36, 0, Ease::In}, {0.54, 130, Ease::Out}, {0.72, 0, Ease::In}})
              .Event(0.8f, "OnAnimEnd"),
          Clip(Dynamite::kBlastClip)
              .On("bundle")
              .Alpha({{0, 1}, {0.1, 0}})
              .On("stage")
              .X({{0, 0}, {0.05, 50}, {0.12, -44}, {0.2, 30}, {0.3, -16}, {0.4, 0}})};
}

// The game's own target, with the fuse stopped in the middle of it.
ui::View GuidePicture(Dynamite& dynamite) {
  constexpr float kScale = 0.62f;
  return ui::Stack(
      GuideBackdrop(kStage, -100),
      TargetView(WindowLabel("", kScale) | FIELD(dynamite, txGuideTarget), kScale) | ui::At(0, 350),
      BundleView(DigitsView("") | FIELD(dynamite, txGuideTimer)) | ui::Scale(0.66f) | ui::At(-230, -130),
      ui::Stack(theme::Heading(Str::SideGameStop, theme::kTitle)) | ui::Size(400, 190) | ui::At(330, -130) |
          ui::Background({.color = theme::kRed, .radius = 60, .outline = theme::kOutline, .outlineColor = theme::kInk}),
      TappingHand() | ui::At(400, -190));
}

}  // namespace

Vec2 Fuse::PointAt(float share) {
  constexpr float kSwings = 1.35f;
  constexpr Vec2 kReach{560, 560};
  // The sine swings the cord from side to side, and the square root widens the swings away from
  // the dynamite. Share 0 gives the origin, 0.25 about (239, 185) and 1 about (453, 560). The
  // share must not be negative, or both the root and the power give NaN.
  return {kReach.x * std::sqrt(share) * std::sin(2 * kPi * kSwings * share), kReach.y * std::pow(share, 0.8f)};
}

void Fuse::Draw(Painter& painter, const Rect&) const {
  const auto stroke = [&](float from, float to, Color paint, float width) {
    constexpr float kStepsInAll = 160;
    // An empty stretch draws nothing: the burnt part while left is 1, and the cord itself once
    // left is 0.
    if (to <= from) return;
    // The number of steps follows the length, so the curve stays equally smooth as the cord gets
    // shorter: half the cord takes 81 steps, or 82 points. The 1 keeps the division below from
    // being by zero on a very short stretch.
    const int steps = 1 + static_cast<int>((to - from) * kStepsInAll);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(PointAt(Lerp(from, to, static_cast<float>(i) / steps)));
    painter.StrokePath(points, paint, width);
  };
  // First comes a thin trace where the cord has burnt, then what is left of it. The stroke of 22
  // over the one of 36 leaves a dark edge of 7 on either side.
  stroke(left, 1, theme::kShadow, 10);
  stroke(0, left, theme::kInk, 36);
  stroke(0, left, theme::kWell, 22);
  // The bead is drawn last and does not depend on left, so it stays in sight after the fire has
  // passed it.
  const Vec2 bead = PointAt(target);
  painter.FillCircle(bead, 62, theme::kInk);
  painter.FillCircle(bead, 54, theme::kGreen);
  painter.FillCircle(bead, 36, kWhite);
  painter.FillCircle(bead, 20, theme::kGreen);
}

ui::View DynamiteGameView(Dynamite& dynamite) {
  // The same window is shown by two texts, txTargetTime here and txGuideTarget in the guide, and
  // the game's SetUp has to fill in both.
  return SideGameView(dynamite,
                      {.title = Str::SideGameDynamite,
                       .color = theme::kRed,
                       .introClip = "LuloShop_Dynamaite_Play",
                       .clips = Clips(),
                       .backdrop = StageBackdrop(kStage),
                       .stage = StageView(dynamite),
                       .status = TargetView(WindowLabel("", 1) | FIELD(dynamite, txTargetTime), 1),
                       .controls = TimingButton(Str::SideGameStop, ACTION(dynamite, OnClickStop), theme::kRed),
                       .guidePicture = GuidePicture(dynamite),
                       .guideHeading = Str::DynamiteGameHeading,
                       .guideText = Str::DynamiteGameText});
}

}  // namespace zorvane
