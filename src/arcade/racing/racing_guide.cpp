/*
 * Draws the racing game's opening scene and the pictures of its guide pages. The guide pictures
 * share one painted road, and each adds its own cars, items and looping movements on top. The
 * opening is a single clip that moves several named parts in turn and ends with an event; a
 * second, very short clip ends with the same event. Nothing here reads the state of a race: the
 * views are fixed scenes.
 */
#include "arcade/racing/racing_guide.h"

#include "arcade/frame/play_widgets.h"
#include "arcade/racing/road_chunk.h"
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/guide_book.h"
#include "strings/arcade.h"
#include "strings/racing.h"

namespace zorvane {
namespace {

// White goes down first, then the coloured middle, which leaves two rows of squares, 90 units,
// free at the top and at the bottom. Dark squares then fill every other place in those rows.
void PaintChequeredBand(Painter& painter, const Rect& rect, Color color) {
  constexpr float kSquare = 45;
  painter.FillRect(rect, kWhite);
  painter.FillRect({rect.min + Vec2(0, 2 * kSquare), rect.max - Vec2(0, 2 * kSquare)},
                   {color, theme::Darker(color, 0.15f)});
  for (int column = 0; column * kSquare < rect.Width(); ++column) {
    for (const float bottom : {rect.min.y, rect.max.y - 2 * kSquare}) {
      // Odd columns are lifted by one square, which makes the pattern: column 0 sits at the edge
      // and column 1 is 45 higher. The title is 1800 wide, so exactly 40 columns fit; a width that
      // is not a multiple of 45 would let the last square stick out.
      const Vec2 corner{rect.min.x + column * kSquare, bottom + column % 2 * kSquare};
      painter.FillRect({corner, corner + Vec2(kSquare, kSquare)}, theme::kInk);
    }
  }
}

// The name is what the opening clip uses to find the bubble, so it must match one of the clip's
// tracks.
ui::View Speech(StringId words, const char* name, Vec2 place) {
  return theme::Bubble(ui::Label(Localize(words), theme::kHeading)) | ui::At(place) | ui::Name(name);
}

ui::View Car(const char* picture, float x, float y) { return ui::Picture(picture, 200, 300) | ui::At(x, y); }

// Three lanes between trees, with the page's things on them.
template <class... Things>
ui::View RoadPicture(Things&&... things) {
  // The order of painting makes the kerb: a white area 30 units larger than the road, red stripes
  // of 120 at every 240 across it, and then the road over all but the border.
  const auto paintRoad = [](Painter& painter, const Rect& rect, Color) {
    painter.FillRect(rect.Grown(30), kWhite);
    for (float y = rect.min.y; y < rect.max.y; y += 240)
      painter.FillRect({{rect.min.x - 30, y}, {rect.max.x + 30, y + 120}}, theme::kRed);
    painter.FillRect(rect, Rgb(0x6B688F));
    for (float y = rect.min.y; y < rect.max.y; y += 240) {
      // The lines split the 780 wide road into three lanes of 260, with middles at -260, 0 and
      // 260. These x values are not taken from the rectangle, so it has to be centred on 0.
      for (const float x : {-130.f, 130.f})
        painter.FillRect(Rect::Around({x, y + 100}, {14, 130}), kWhite.WithAlpha(0.7f), 7);
    }
  };
  // The page's things come last so that they lie over the road and the scenery.
  return ui::Stack(ui::Custom(paintRoad) | ui::Size(780, kGuidePictureSize.y),
                   ui::Icon("Scenery/tree-round", 240) | ui::At(-520, 280),
                   ui::Icon("Racing/FansA", 170) | ui::At(-515, 0), ui::Icon("Racing/Blossom", 240) | ui::At(520, 60),
                   ui::Icon("Racing/FansB", 170) | ui::At(515, 330), things...);
}

ui::View SteeringPicture() {
  const auto button = [](theme::Sign sign, float x) {
    return ui::Stack(theme::Symbol(sign, 120)) | ui::Size(220) | ui::At(x, -220) |
           ui::Background(InkOutlined(theme::kBlue));
  };
  // The kart leaves its lane at 0.4, is one lane to the right (260) at 0.9, stays there until 1.6
  // and is back at 2.2. It leans 14 degrees into each change and is straight again once the move
  // ends.
  const Clip swerve = Clip("Swerve")
                          .X({{0.4, 0}, {0.9, 260}, {1.6, 260}, {2.2, 0}})
                          .Rotation({{0.4, 0}, {0.6, -14}, {0.9, 0}, {1.6, 0}, {1.9, 14}, {2.2, 0}})
                          .Loop();
  // The taxi stands in the kart's lane, which gives the swerve its reason. The hand rests on the
  // right button to agree with the direction the kart takes.
  return RoadPicture(Car("Racing/Taxi", 0, 270), Car("Racing/Kart", 0, -160) | ui::Plays(swerve),
                     button(theme::Sign::Left, -470), button(theme::Sign::Right, 470),
                     TappingHand() | ui::At(450, -260));
}

ui::View FuelPicture() {
  return RoadPicture(
      ui::Stack(theme::Glow(340), ui::Icon("Racing/FuelCan", 190)) | ui::At(0, 110) | ui::Plays(theme::Pulse()),
      ui::Stack(theme::Glow(420, theme::kGold), ui::Icon("Racing/BigFuelCan", 250)) | ui::At(250, 300),
      Car("Racing/Kart", 0, -260) | ui::Plays(theme::Bob(30, 1)),
      ui::Label("+5,000", theme::kTitle.Colored(theme::kGold)) | ui::At(-230, -50) | ui::Rotate(8));
}

ui::View HazardPicture() {
  // The left lane is blocked by the truck, the cone and the sign. The collision mark sits about
  // halfway between the purple car at (210, 130) and the kart at (110, -190).
  return RoadPicture(
      ui::Picture("Racing/Truck", 210, 430) | ui::At(-260, 240), ui::Icon("Racing/Cone", 130) | ui::At(-260, -90),
      ui::Icon("Racing/WorksSign", 200) | ui::At(-260, -300), ui::Icon("Racing/Banana", 170) | ui::At(0, 290),
      Car("Racing/CarPurple", 210, 130) | ui::Rotate(14),
      Car("Racing/Kart", 110, -190) | ui::Plays(theme::Wiggle(1.2f)),
      ui::Icon("Icon/collision", 190) | ui::At(170, -30) | ui::Plays(theme::Pulse(0.15f, 0.6f)));
}

ui::View CarrotPicture() {
  const auto carrot = [](float x, float y, float phase) {
    return ui::Icon("Racing/Carrot", 160) | ui::At(x, y) | ui::Plays(theme::Sway(14, 1, phase));
  };
  // The carrots hang in three different lanes, and their phases of 0, 0.3 and 0.6 keep them from
  // swaying in step.
  return RoadPicture(ui::Picture("Racing/WembelCar", 280, 400) | ui::At(0, 240), carrot(-260, 120, 0),
                     carrot(260, 10, 0.3f), carrot(0, -110, 0.6f), Car("Racing/Kart", -250, -280),
                     theme::Sparkles({700, 500}));
}

}  // namespace

ui::View RacingIntroView() {
  // The tracks overlap so that one part enters as another leaves: the thief arrives by 0.9 and is
  // gone at 2.8, the driver comes in from 1.4 to 1.8 and leaves by 3.3, and the title crosses from
  // 3 to 4.7. Each speech bubble closes shortly before or as its speaker leaves. A track finds its
  // part by name, so renaming a view below means renaming it here.
  const Clip story = Clip("Intro")
                         .On("thief")
                         .Y({{0, -2300}, {0.9, 0, Ease::Out}, {2.1, 60}, {2.8, 1900, Ease::InBack}})
                         .On("boast")
                         .Scale({{0.7, 0}, {1, 1, Ease::OutBack}, {2, 1}, {2.15, 0}})
                         .On("driver")
                         .X({{1.4, -1300}, {1.8, 0, Ease::OutBack}, {3, 0}, {3.3, -1300, Ease::In}})
                         .On("cry")
                         .Scale({{1.7, 0}, {2, 1, Ease::OutBack}, {2.9, 1}, {3.05, 0}})
                         .On("title")
                         .X({{3, 2000}, {3.35, 0, Ease::Out}, {4.4, -40}, {4.7, -2000, Ease::In}})
                         .Event(4.7, "OnAnimEnd");
  // Skipping hides the whole scene at once and raises the same event 0.1 seconds later, so a
  // skipped opening and a finished one end in the same way.
  const Clip skip = Clip("Skip").Alpha({{0, 0}}).Event(0.1, "OnAnimEnd");
  ui::View title =
      ui::Row(ui::Icon("Mascot/Wembel_Happy", 330), ui::Label(Localize(Str::GameWembelRun), theme::kBigNumber)) |
      ui::Gap(30) | ui::Align(ui::kCentre) | ui::Size(1800, 560) | ui::Background(PaintChequeredBand, theme::kRed) |
      ui::Rotate(6) | ui::At(0, 200) | ui::Name("title");
  // The swaying picture sits inside an outer stack, and the story moves the outer one. The two
  // animations therefore work on different nodes and do not overwrite each other.
  return ui::Stack(ui::Stack(ui::Picture("Racing/WembelCar", 460, 660) | ui::Plays(theme::Sway(4, 0.5f))) |
                       ui::At(130, 250) | ui::Name("thief"),
                   Speech(Str::RacingBoast, "boast", {60, 760}),
                   ui::Icon("Mascot/Tazzel_Surprised", 720) | ui::At(-330, -800) | ui::Name("driver"),
                   Speech(Str::RacingCry, "cry", {-220, -300}), title) |
         ui::Fill | ui::Plays(story) | ui::HasClip(skip) | ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::Views RacingGuidePages() {
  // The pages are listed in the order given here: steering first, then fuel, hazards and carrots.
  // A new page needs its picture, a title and a text.
  return ui::Views::Of(
      GuidePage(SteeringPicture(), Str::RacingGuideSteer, Str::RacingGuideSteerText, kRoadsideGrass),
      GuidePage(FuelPicture(), Str::RacingGuideFuel, Str::RacingGuideFuelText, kRoadsideGrass),
      GuidePage(HazardPicture(), Str::RacingGuideHazards, Str::RacingGuideHazardsText, kRoadsideGrass),
      GuidePage(CarrotPicture(), Str::RacingGuideCarrots, Str::RacingGuideCarrotsText, kRoadsideGrass));
}

}  // namespace zorvane
