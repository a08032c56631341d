/*
 * Draws the story intro and the guide's four pictures from the game's own block sprites, cell size
 * and board frame, so they follow the look of the play. Blocks turns small text sketches into
 * views; the pictures lay these on a cut-down board and move some with looping clips. In the
 * intro, Thrown gives each shape its own flight, while one story clip moves the named children and
 * raises OnAnimEnd last. Positions are counted in cells around a middle, so a sketch and its
 * offset must agree for blocks to meet the grid.
 */
#include "arcade/wemtris/wemtris_guide.h"

#include <initializer_list>
#include <string_view>

#include "arcade/frame/play_widgets.h"
#include "arcade/wemtris/wemtris_board.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/guide_book.h"
#include "strings/arcade.h"
#include "strings/wemtris.h"

namespace zorvane {
namespace {

using Colour = EWemtrisBlock;
using Sketch = std::initializer_list<std::string_view>;

constexpr Color kGuideGround = Rgb(0x8A68D0);

// Blocks from a sketch whose rows run from the top down and whose digits are colours.
ui::View Blocks(Sketch rows) {
  // A digit is the value of an EWemtrisBlock, so only 1 to 6 have a sprite, and a dot leaves a
  // gap. Each row is centred by its own length: rows of unequal length would not line up.
  ui::View blocks = ui::Stack();
  // Rows are counted from the middle, upwards. Four rows start at 1.5 and end at -1.5; eight
  // columns run from -3.5 to 3.5.
  float y = (rows.size() - 1) / 2.f;
  for (const std::string_view row : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x] == '.') continue;
      blocks->Add(ui::Icon(BlockSprite(static_cast<Colour>(row[x] - '0')), kWemtrisCell) |
                  ui::At(Vec2(x - (row.size() - 1) / 2.f, y) * kWemtrisCell));
    }
    --y;
  }
  return blocks;
}

// The bottom four rows of a board.
ui::View SmallBoard(ui::View content) {
  return BoardFrameView(wemtris::kSide, 4, std::move(content)) | ui::Float | ui::Scale(0.74f);
}

// The piece's place is in the board's grid: centred on (84, -168), its three columns are the
// fourth to sixth and its rows the lower two. There it fills the two gaps of the bottom row. The
// clip moves it relative to that place, from 620 below, and holds it there from 1.2 to 2.4 before
// the loop.
ui::View DragPicture() {
  const Clip drag = Clip("Drag").Y({{0.4, -620}, {1.2, 0}, {2.4, 0}}).Scale({{0.2, 0.55}, {0.45, 1}}).Loop(0.3f);
  return SmallBoard(ui::Stack(Blocks({"........", "11......", "1.....33", "6655..43"}),
                              Blocks({"222", ".22"}) | ui::With(TappingHand() | ui::Float | ui::At(0, -130)) |
                                  ui::At(84, -168) | ui::Plays(drag))) |
         ui::At(0, 140);
}

ui::View LinePicture() {
  // The clip ends on the values it began with, so the loop shows no jump. Between 1.7 and 2.1 the
  // row is gone.
  const Clip vanish = Clip("Vanish")
                          .Alpha({{1.4, 1}, {1.7, 0}, {2.1, 0}, {2.3, 1}})
                          .ScaleY({{1.2, 1}, {1.4, 1.2}, {1.7, 0.4}, {2.1, 0.4}, {2.3, 1}})
                          .Loop();
  // The moving row lies half a cell below the middle, which is the third row, left empty in the
  // sketch for it. The blocks around it stay where they are.
  return SmallBoard(ui::Stack(Blocks({"..4.....", "1.44..3.", "........", "55.2.133"}),
                              Blocks({"66666666"}) | ui::At(0, -84) | ui::Plays(vanish),
                              theme::Sparkles({1300, 300}, kWhite)));
}

ui::View ComboPicture() {
  // The mascot's picture and sway are those of the Combo face, so the page shows what the player
  // will meet in play.
  return ui::Stack(theme::Rays(1100),
                   ui::Icon("Mascot/Nubb_Happy", 440) | ui::At(0, -170) | ui::Plays(theme::Sway(7, 0.8f)),
                   ui::Icon("Icon/fire", 220) | ui::At(-330, -200), ui::Icon("Icon/fire", 220) | ui::At(330, -200),
                   ui::Label(Localize(Str::WemtrisCombo, 3), theme::kBigNumber) | ui::At(0, 230) | ui::Rotate(7) |
                       ui::Plays(theme::Pulse()));
}

ui::View EndPicture() {
  // No row of this sketch has two gaps side by side, so the two-by-two square wiggling above it
  // truly fits nowhere. Keep that so when changing the sketch.
  return ui::Stack(SmallBoard(Blocks({"11.33.46", "1.5.3.44", ".55266.3", "44.2.113"})) | ui::At(0, 140),
                   Blocks({"55", "55"}) | ui::Scale(0.6f) | ui::At(-130, -320) | ui::Plays(theme::Wiggle(1.2f)),
                   ui::Icon("Mascot/Nubb_Sad", 270) | ui::At(170, -310));
}

// Thrown from Wembel's place, it lands at `place` that many seconds in.
ui::View Thrown(Sketch shape, Vec2 place, float seconds) {
  // The clip's offsets count from the landing place, so the start is converted. All shapes thus
  // leave from one point wherever they land: for (504, -476) the start is (-74, 1036).
  const Vec2 from = Vec2(430, 560) - place;
  // Steady sideways motion with a quick rise and a faster fall makes the arc. The flight lasts 0.6
  // s and is delayed by the rest, so `seconds` must be at least 0.6; a landing at 1.1 sets out at
  // 0.5.
  const Clip flight = Clip("Throw")
                          .X({{0, from.x}, {0.6, 0, Ease::Linear}})
                          .Y({{0, from.y}, {0.2, from.y + 220, Ease::Out}, {0.6, 0, Ease::In}})
                          .Scale({{0, 0}, {0.2, 1}})
                          .Rotation({{0, -270}, {0.6, 0, Ease::Out}})
                          .Delayed(seconds - 0.6f);
  return Blocks(shape) | ui::At(place) | ui::Plays(flight);
}

}  // namespace

ui::View WemtrisIntroView() {
  constexpr float kRowY = -560;
  // Each On() must match a ui::Name below. The title waits for 2.5, after the last shape has
  // landed at 2.3, and the end event leaves it standing for 1.5 s.
  const Clip story = Clip("Intro")
                         .On("wembel")
                         .X({{0.2, 900}, {0.6, 0, Ease::OutBack}})
                         .On("plea")
                         .Scale({{1.5, 0}, {1.8, 1, Ease::OutBack}})
                         .On("title")
                         .Scale({{2.5, 0}, {2.9, 1, Ease::OutBack}})
                         .Event(4.4, "OnAnimEnd");
  // Cells from the middle of the lowest row. That row's blocks reach 84 below kRowY, exactly the
  // top edge of the plate.
  const auto at = [](float x, float y) { return Vec2(x * kWemtrisCell, kRowY + y * kWemtrisCell); };
  // The five shapes interlock: together they fill the two lower rows, eight cells each, with two
  // cells left over on top. Moving one opens a gap or makes blocks overlap.
  return ui::Stack(ui::Plate(InkOutlined(theme::kFrame, 40)) | ui::Size(1480, 80) | ui::At(0, kRowY - 124),
                   ui::Stack(theme::Rays(1300), ui::Label(Localize(Str::GameWemtris), theme::kBigNumber.Sized(250))) |
                       ui::At(0, 1020) | ui::Name("title"),
                   Thrown({"1..", "111"}, at(-2.5f, 0.5f), 1.1f), Thrown({"66", "66"}, at(3, 0.5f), 1.4f),
                   Thrown({".5.", "555"}, at(0.5f, 0.5f), 1.7f), Thrown({"333"}, at(-1.5f, 1), 2),
                   Thrown({"44", "4."}, at(2, 1.5f), 2.3f),
                   ui::Stack(theme::Glow(900), ui::Icon("Mascot/Wembel_Happy", 520) | ui::Plays(theme::Sway(9, 0.6f))) |
                       ui::At(430, 480) | ui::Name("wembel"),
                   ui::Icon("Mascot/Nubb_Surprised", 440) | ui::At(-400, -90) | ui::Plays(theme::Bob(16, 0.6f)),
                   theme::Bubble(ui::Label(Localize(Str::WemtrisPlea), theme::kHeading)) | ui::At(-360, 280) |
                       ui::Name("plea")) |
         ui::Fill | ui::Plays(story) | ui::Has<AnimEndEvent>;
}

ui::Views WemtrisGuidePages() {
  return ui::Views::Of(GuidePage(DragPicture(), Str::WemtrisGuideDrag, Str::WemtrisGuideDragText, kGuideGround),
                       GuidePage(LinePicture(), Str::WemtrisGuideLines, Str::WemtrisGuideLinesText, kGuideGround),
                       GuidePage(ComboPicture(), Str::WemtrisGuideCombo, Str::WemtrisGuideComboText, kGuideGround),
                       GuidePage(EndPicture(), Str::WemtrisGuideEnd, Str::WemtrisGuideEndText, kGuideGround));
}

}  // namespace zorvane
