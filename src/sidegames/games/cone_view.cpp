/*
 * Builds the cone game's screen from ui views and hands it to SideGameView as one description. As
 * they are built, the views bind their nodes to fields of the game and of its answer cards, and
 * through these the game later moves, shows and fills them. The icons for the flyer, the cards and
 * the reveal start without a picture. The guide's picture binds no field and runs on its own
 * looping clip.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/widgets/guide_book.h"
#include "foundation/widgets/round_marks.h"
#include "sidegames/frame/side_game_view.h"
#include "sidegames/games/cone_game.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

using Cone = PopupBoxLuloShopCone;

constexpr const char* kStage = "SideGames/ConeStage";
// The flight goes from kDrumTop up to here, 790 units. The hat's origin is placed on the same
// point as the flight's end, so a shrinking hat keeps its opening where the object arrives.
constexpr Vec2 kHatMouth{0, 320};
constexpr Vec2 kDrumTop{0, -470};
constexpr float kCardSize = 400;
constexpr float kCardGap = 50;

void PaintLight(Painter& painter, const Rect&, Color color) {
  const Vec2 beam[] = {{-170, 0}, {-300, -Cone::kLightLength}, {300, -Cone::kLightLength}, {170, 0}};
  painter.FillPolygon(beam, {color.WithAlpha(0.7f), color.WithAlpha(0.2f)});
}

// Its origin is the middle of the hat's opening.
ui::View HatView() {
  // The box is twice the light's length because the beam hangs from its middle: 1240 high, it
  // reaches 620 down, just to the beam's lower edge.
  return ui::Stack(ui::Custom(PaintLight, Rgb(0xD5F4FF)) | ui::Size(2 * Cone::kLightLength) | ui::Float,
                   ui::Picture("SideGames/ConeHat", 600, 560) | ui::Float | ui::At(0, 200));
}

ui::View SparkView() { return ui::Icon("Ui/Twinkle", 130) | ui::Tint(theme::kGold) | ui::Plays(theme::Spin(0.8f)); }

ui::View RevealView(Cone& cone) {
  // Starting 360 above its place at y -60, the picture comes from about the height of the hat's
  // opening at 320. It stays at full size from 0.22 to 0.5, and the event waits until 0.65, when
  // the scale has reached 0.
  const Clip reveal = Clip("Reveal")
                          .Scale({{0, 0.2}, {0.22, 1, Ease::OutBack}, {0.5, 1}, {0.65, 0, Ease::InBack}})
                          .Y({{0, 360}, {0.22, 0, Ease::Out}})
                          .Event(0.65f, "OnActiveFalse");
  return ui::Stack(theme::Rays(1100, theme::kGold), theme::Glow(800), theme::StarBurstEffect(480),
                   ui::Icon({}, 420) | FIELD(cone, imgSuccessFO)) |
         ui::At(0, -60) | ui::Plays(reveal) | ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View StageView(Cone& cone) {
  const Clip gulp = Clip("Gulp").ScaleX({{0, 1}, {0.07, 1.1}, {0.25, 1}});
  return ui::Stack(
      Actor("Mascot/Wembel", 440, {-510, -700}) | FIELD(cone, imgHost), Actor("Icon/rabbit", 260, {530, -700}),
      ui::Stack(theme::Sparkles({900, 700})) | ui::At(0, 420),
      ui::Stack() | ui::At(kDrumTop) | FIELD(cone, transFirstPos),
      ui::Stack() | ui::At(kHatMouth) | FIELD(cone, transEndPos),
      HatView() | ui::At(kHatMouth) | ui::HasClip(gulp) | FIELD(cone, imgConeHat),
      ui::Stack(SparkView(), ui::Icon({}, 290) | FIELD(cone, imgMoveFO)) | ui::Hidden | FIELD(cone, objFlyer),
      RevealView(cone) | FIELD(cone, SuccessGroup));
}

ui::View CardView(LuloShopConeButton& card) {
  ui::View mark = ui::Plate({.radius = 60, .outline = 22}) | ui::Fill | ui::Float | ui::Hidden | FIELD(card, objSelect);
  return theme::ButtonWith(ui::Icon({}, 270) | FIELD(card, imgFO), ACTION(card, OnClickAnswerSelect),
                           {theme::kCream, kCardSize, kCardSize}) |
         ui::With(std::move(mark)) | ui::HasClip(theme::Bump(0.12f)) | ui::HasClip(theme::Shake());
}

ui::View CardsView(Cone& cone) {
  const auto back = [](int) {
    return ui::Stack(theme::Heading("?", theme::kBigNumber)) | ui::Size(kCardSize) |
           ui::Background(
               {.color = theme::kPurple, .radius = 67, .outline = theme::kOutline, .outlineColor = theme::kInk});
  };
  const auto card = [&](int i) { return ui::Make<LuloShopConeButton>(CardView) | ITEM(cone, luloShopConeButtons, i); };
  const Clip flip = Clip("Flip").ScaleY({{0, 0}, {0.15, 1, Ease::OutBack}});
  // Backs and cards share size and gap, so a card that is shown lies exactly over its back: both
  // rows are 3 * 400 + 2 * 50 = 1300 wide. Hiding btSelectGroup is enough to bring the question
  // marks back.
  return ui::Stack(ui::Row(ui::Repeat(ObjectDeck::kChoices, back)) | ui::Gap(kCardGap),
                   ui::Row(ui::Repeat(ObjectDeck::kChoices, card)) | ui::Gap(kCardGap) | ui::Plays(flip) | ui::Hidden |
                       FIELD(cone, btSelectGroup));
}

ui::View GuidePicture() {
  constexpr const char* kThings[] = {"Icon/teddy-bear", "Icon/teapot", "Icon/guitar"};
  const auto card = [&](int i) {
    return ui::Stack(ui::Icon(kThings[i], 150)) | ui::Size(220) |
           ui::Background({.color = theme::kCream,
                           .radius = 44,
                           .outline = 12,
                           .outlineColor = i == 1 ? theme::kGreen : theme::kInk});
  };
  // The object lands at 0.75 and rests in the hat until the loop starts over at 1.2. It is
  // kThings[1], the one whose card has the green outline and the hand on it.
  const Clip fly = Clip("Fly").Y({{0, -300}, {0.75, 0, Ease::Linear}, {1, 0}}).Lasting(1.2f).Loop();
  return ui::Stack(GuideBackdrop(kStage, 150), HatView() | ui::At(0, 170) | ui::Scale(0.56f),
                   ui::Icon(kThings[1], 170) | ui::At(0, 170) | ui::Plays(fly),
                   Actor("Mascot/Wembel", 300, {-370, -160}),
                   ui::Row(ui::Repeat(std::size(kThings), card)) | ui::Gap(theme::kGap) | ui::At(0, -310),
                   TappingHand() | ui::At(60, -320));
}

}  // namespace

ui::View ConeGameView(Cone& cone) {
  // The clip aims at "imgConeHat", the name of the field that StageView binds the hat to, so the
  // two have to be renamed together. Its track is rotation, which leaves the scale to ScaleHat.
  return SideGameView(
      cone,
      {.title = Str::SideGameCone,
       .color = theme::kPurple,
       .introClip = "LuloShop_ConeHat_Play",
       .clips = {Clip(Cone::kNextClip).On("imgConeHat").Rotation({{0, 0}, {0.08, 7}, {0.2, -5}, {0.32, 0}})},
       .backdrop = StageBackdrop(kStage),
       .stage = StageView(cone),
       .status = ui::Column(TimeGaugeView(1300) | FIELD(cone, gauge), RoundMarksView(cone.objClears, Cone::kRounds)),
       .controls = CardsView(cone),
       .guidePicture = GuidePicture(),
       .guideHeading = Str::ConeGameHeading,
       .guideText = Str::ConeGameText});
}

}  // namespace zorvane
