/*
 * Draws the pages of the three hunt guides as small looping scenes. Most lie over the same picture
 * of a town, with rings, icons and a hand placed by fixed offsets from the middle, y pointing up.
 * GuideFindPictureView builds all three books into one sheet and binds each to a field of the
 * popup, whose Start leaves just one of them active. Nothing here reads the player's records.
 */
#include "foundation/theme/theme.h"
#include "foundation/widgets/guide_book.h"
#include "hunt/popups/guide_find_picture.h"
#include "strings/common.h"
#include "strings/hunt_scene.h"

namespace zorvane {
namespace {

constexpr Color kGrass = Rgb(0xA6D670);
constexpr const char* kTeapot = "Icon/teapot";
// The ring, the teapot, the hand, the puzzle piece and the magnifier are all placed from this
// point, so they move together when it changes. If the town's picture changes, this has to follow.
constexpr Vec2 kHidingPlace{250, 20};  // beside the bush of the town's picture

// Larger than the page, so that it can be dragged about.
ui::View Town() { return ui::Stack(ui::Picture("Hunt/GuideTown", 1700, 1200)) | ui::Float; }

ui::View Ring(float size, Color color) {
  return ui::Plate({.color = kWhite.WithAlpha(0.25f), .radius = kRound, .outline = 18, .outlineColor = color}) |
         ui::Size(size) | ui::Plays(theme::Pulse(0.1f));
}

ui::View Cell(Sprite icon, const char* count) {
  return ui::Stack(ui::Icon(icon, 130)) | ui::Size(190, 180) | ui::Background({kWhite, 40}) |
         ui::With(theme::Tag(count) | ui::Pin(ui::kBottom));
}

// Four cells of 190 with three gaps of 40 are 880 wide, so the first cell's centre is at -440 + 95
// = -345. TapPicture flies the teapot to that spot, so a change to the cells, the gaps, the
// padding or the position here needs a new target there.
ui::View Strip() {
  return ui::Row(Cell(kTeapot, "0/1"), Cell("Icon/teddy-bear", "0/2"), Cell("Icon/violin", "0/1"),
                 Cell("Icon/womans-hat", "0/3")) |
         ui::Gap(40) | ui::Size(1300, 290) | ui::Padding(0, 0, 0, 40) | ui::At(0, -345) |
         ui::Background({.color = theme::kCream, .outline = 14, .outlineColor = theme::kFrame});
}

ui::View TapPicture() {
  // The clip's offsets count from where the icon stands, so the hiding place is taken off the
  // cell's position: -345 - 250 = -595 across and -325 - 20 = -345 up.
  constexpr Vec2 kToCell = Vec2{-345, -325} - kHidingPlace;
  // The teapot swells at 1.45, flies from 2 to 2.6 and shrinks to nothing by 2.75. It jumps back
  // between 3 and 3.05, while its scale is still 0, so the return is not seen; then it grows again
  // by 3.3. Keep that jump within the time at scale 0.
  const Clip fly = Clip("Fly")
                       .Scale({{1.45, 1}, {1.8, 1.8, Ease::OutBack}, {2, 1.8}, {2.6, 1}, {2.75, 0}, {3.1, 0}, {3.3, 1}})
                       .X({{2, 0}, {2.6, kToCell.x}, {3, kToCell.x}, {3.05, 0}})
                       .Y({{2, 0}, {2.6, kToCell.y, Ease::InBack}, {3, kToCell.y}, {3.05, 0}})
                       .Loop();
  return ui::Stack(Town(), Strip(), Ring(230, theme::kGold) | ui::At(kHidingPlace),
                   ui::Icon(kTeapot, 130) | ui::At(kHidingPlace) | ui::Plays(fly),
                   TappingHand() | ui::At(kHidingPlace + Vec2{30, -40}));
}

ui::View LookPicture() {
  // Starts and ends at 200, so the loop has no jump. The last key is at 2.9 and the clip lasts
  // 3.2, which gives the right end the same rest of 0.3 as the left end has from 1.3 to 1.6.
  const Clip drag = Clip("Drag").X({{0, 200}, {1.3, -200}, {1.6, -200}, {2.9, 200}}).Lasting(3.2f).Loop();
  const auto arrow = [](theme::Sign sign, float x, float y) { return theme::Symbol(sign, 130) | ui::At(x, y); };
  // The hand is attached to the town and so is dragged along with it, while the arrows are laid
  // beside it in the stack and stay still.
  return ui::Stack(Town() | ui::With(ui::Icon("Icon/backhand-index-pointing-up", 260) | ui::At(0, -120) | ui::Float) |
                       ui::Plays(drag),
                   arrow(theme::Sign::Left, -500, 0), arrow(theme::Sign::Right, 500, 0), arrow(theme::Sign::Up, 0, 370),
                   arrow(theme::Sign::Down, 0, -370));
}

// The result gets a fixed size, so the cards match whatever they show. The phase sets the tools
// bobbing out of step.
ui::View ToolCard(Sprite tool, StringId name, ui::View result, float phase) {
  return theme::Card(ui::Icon(tool, 230) | ui::Plays(theme::Bob(10, 2.4f, phase)),
                     ui::Label(Localize(name), theme::kLabel), theme::Symbol(theme::Sign::Down, 80, theme::kGold),
                     std::move(result) | ui::Size(290, 240)) |
         ui::Gap(24) | ui::Width(350);
}

// The count must not go above 4, the number of things in the list, since each index reads one.
ui::View Haul(int count) {
  static constexpr const char* kThings[] = {kTeapot, "Icon/teddy-bear", "Icon/violin", "Icon/womans-hat"};
  return ui::Grid(2, ui::Repeat(count, [](int i) { return ui::Icon(kThings[i], 112); })) | ui::Gap(8);
}

ui::View ToolsPicture() {
  ui::View marked = ui::Stack(Ring(200, theme::kAlert), ui::Icon(kTeapot, 120));
  return ui::Stack(Town() | ui::Alpha(0.6f), ui::Row(ToolCard("Item/Tool1", Str::ItemMarker, std::move(marked), 0),
                                                     ToolCard("Item/Tool2", Str::ItemUfo, Haul(4), 0.3f),
                                                     ToolCard("Item/Tool3", Str::ItemMagnet, Haul(3), 0.6f)) |
                                                 ui::Gap(theme::kGap));
}

ui::View EnergyPicture() {
  // One row reads as a cause, an arrow and its effect on the energy. The fixed widths of the cause
  // and of the label keep the three rows in line.
  const auto line = [](ui::View cause, const char* effect, Color color) {
    return theme::Card(ui::Row(std::move(cause) | ui::Size(200), theme::Symbol(theme::Sign::Right, 90, theme::kGold),
                               ui::Icon("Item/Energy", 170),
                               ui::Label(effect, theme::kOutlined.Sized(130).Colored(color)) | ui::Width(200)) |
                       ui::Gap(50)) |
           ui::Width(980);
  };
  return ui::Stack(Town() | ui::Alpha(0.6f),
                   ui::Column(line(ui::Stack(Ring(190, theme::kGold), ui::Icon(kTeapot, 120)), "-1", theme::kRed),
                              line(ui::Stack(theme::Symbol(theme::Sign::Cross, 140, theme::kAlert)), "0", theme::kBlue),
                              line(ui::Icon("Item/Clock", 170) | ui::Plays(theme::Wiggle()), "+", theme::kGreen)) |
                       ui::Gap(theme::kGap));
}

ui::View PiecePicture() {
  // The magnifier's path is counted from its own place beside the piece. It is at zero from 1.6 to
  // 3, which holds the lens there for 1.4, and its first and last keys agree, so it loops
  // smoothly.
  const Clip search = Clip("Search")
                          .X({{0, -330}, {0.8, -120}, {1.6, 0}, {3, 0}, {3.8, -330}})
                          .Y({{0, 60}, {0.8, 200}, {1.6, 0}, {3, 0}, {3.8, 60}})
                          .Loop();
  ui::View grumbo = ui::Column(theme::Bubble(ui::Icon("Item/PuzzlePiece", 130)) | ui::Plays(theme::Bob()),
                               ui::Icon("Mascot/Grumbo_Happy", 400)) |
                    ui::Gap(40) | ui::At(-370, -110);
  return ui::Stack(Town(), grumbo, Ring(240, theme::kBlue) | ui::At(kHidingPlace),
                   ui::Icon("Item/PuzzlePiece", 140) | ui::At(kHidingPlace),
                   theme::Sparkles({340, 340}) | ui::At(kHidingPlace),
                   ui::Icon("Item/Tool4", 300) | ui::At(kHidingPlace + Vec2{170, -190}) | ui::Plays(search));
}

}  // namespace

ui::View GuideFindPictureView(PopupBoxGuideFindPicture& guide) {
  const ui::Command done = ACTION(guide, OnClickClose);
  ui::View find = GuideView(done, GuidePage(TapPicture(), Str::HuntGuideTapTitle, Str::HuntGuideTapText, kGrass),
                            GuidePage(LookPicture(), Str::HuntGuideLookTitle, Str::HuntGuideLookText, kGrass),
                            GuidePage(ToolsPicture(), Str::HuntGuideToolsTitle, Str::HuntGuideToolsText));
  ui::View energy = GuideView(done, GuidePage(EnergyPicture(), Str::HuntGuideEnergyTitle, Str::HuntGuideEnergyText));
  ui::View piece =
      GuideView(done, GuidePage(PiecePicture(), Str::HuntGuidePieceTitle, Str::HuntGuidePieceText, kGrass));
  return theme::Sheet({.title = Str::HowToPlay, .close = done, .ribbon = theme::kBlue, .mascot = "Mascot/Grumbo"},
                      std::move(find) | FIELD(guide, objItemGuide), std::move(energy) | FIELD(guide, objItemEnergy),
                      std::move(piece) | FIELD(guide, objPuzzleItemGuide));
}

}  // namespace zorvane
