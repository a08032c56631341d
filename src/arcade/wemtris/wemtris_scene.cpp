// Builds the block puzzle's scene: the mascot and the score on top of the board, and the three slots below it.
#include "arcade/frame/first_guide.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/wemtris/wemtris_board.h"
#include "arcade/wemtris/wemtris_feedback.h"
#include "arcade/wemtris/wemtris_guide.h"
#include "arcade/wemtris/wemtris_manager.h"
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/anim_end_event.h"
#include "strings/common.h"
#include "strings/wemtris.h"

namespace zorvane {
namespace {

// Low enough for a finger under the bottom row to stay clear of the banner.
constexpr float kBoardY = 130;
constexpr float kSlotsY = -915;
constexpr float kSlotSide = 470;
constexpr float kSlotRadius = 60;
// The faces and the swap button stand 10 below this height and the score 20 above it, so one
// change moves the whole header.
constexpr float kHeaderY = 1040;

// Draws a two-colour fill and then a fixed grid of faint rounded tiles, measured from `rect.min`.
// The grid does not adapt to `rect`: tile centres reach at most 1620 units along x and 2970 along
// y.
void PaintWallpaper(Painter& painter, const Rect& rect, Color) {
  constexpr float kPitch = 270;
  constexpr int kColumns = 7;
  constexpr int kRows = 12;
  painter.FillRect(rect, {Rgb(0x5A48B4), Rgb(0x9A6FD8)});
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int row = i / kColumns;
    // Odd rows shift half a pitch to the left, like bricks, and each tile is turned 37 degrees
    // further than the one before. Tile 8 is column 1 of row 1, so its centre lies at (0.5, 1) *
    // 270 = (135, 270) from the corner, turned by 296 degrees.
    painter.SetTransform(Transform::Of(rect.min + Vec2(i % kColumns - row % 2 / 2.f, row) * kPitch, i * 37.f, {1, 1}));
    painter.FillRect(Rect::Around({}, {104, 104}), kWhite.WithAlpha(0.06f), 22);
  }
}

// The two labels are bound to different owners: the best score to the manager, the current score
// to the feedback.
ui::View ScoreBoard(WemtrisManager& game, WemtrisFeedback& feedback) {
  ui::View best = ui::Row(ui::Label(Localize(Str::Best), theme::kOutlined.Sized(56).Colored(theme::kCream)),
                          ui::Label("", theme::kOutlined.Sized(56)) | ui::Size(270, 72) | FIELD(game, txBestScore)) |
                  ui::Padding(34, 6) | ui::Background(InkOutlined(theme::kOrange)) | ui::Pin(ui::kTop);
  return ui::Stack(
             ui::Label("0", theme::kLabel.Sized(150)) | ui::Size(660, 180) | ui::At(0, -16) | FIELD(feedback, txScore),
             best) |
         ui::Size(740, 260) | ui::Background(InkOutlined(theme::kCream, 70));
}

// A wave of blocks runs up the board and away again.
ui::View LoadingWave() {
  const auto block = [](int index) {
    const wemtris::Cell cell = wemtris::CellAt(index);
    // The delay grows along the diagonal: cell (0, 0) starts at once and cell (7, 7) after 14 *
    // 0.04 = 0.56 seconds, ending at 1.21. Until its delayed first key a block holds scale 0, so
    // it waits unseen.
    const Clip wave = Clip("Wave")
                          .Scale({{0, 0}, {0.2, 1, Ease::OutBack}, {0.45, 1}, {0.65, 0, Ease::In}})
                          .Delayed((cell.x + cell.y) * 0.04f);
    return ui::Icon({}, kWemtrisCell) | ui::At(WemtrisCellOffset(cell)) | ui::Plays(wave);
  };
  // The single key keeps alpha at 1 throughout; it is there to make the clip last 1.25 seconds,
  // just longer than the last block's 1.21. Slower waves need a later key here.
  return ui::Stack(ui::Repeat(wemtris::kCellCount, block)) | Fleeting(Clip("Loading").Alpha({{1.25, 1}}));
}

ui::View Slots(WemtrisManager& game) {
  // The highlight and the holder for the piece use the same index, so entry i of `slotHighlights`
  // always belongs to entry i of `slots`.
  const auto slot = [&](int index) {
    const ShapeStyle lit{.color = Rgb(0x5A48B4), .radius = kSlotRadius, .outline = 10, .outlineColor = theme::kGold};
    return ui::Stack(ui::Plate(lit) | ui::Fill | ui::Hidden | ITEM(game, slotHighlights, index),
                     ui::Stack() | ui::Fill | ITEM(game, slots, index)) |
           ui::Size(kSlotSide) | ui::Background({Rgb(0x3A2C66, 0.35f), kSlotRadius});
  };
  return ui::Row(ui::Repeat(wemtris::kSlotCount, slot)) | ui::Gap(theme::kGap);
}

ui::View GameOver() {
  // The panel stays at scale 0 for half a second and is full size at 0.9. The event stretches the
  // clip to 2.2 seconds, which leaves the panel 1.3 seconds to be read before "OnAnimEnd" fires.
  const Clip drop = Clip("GameOver").Scale({{0.5, 0}, {0.9, 1, Ease::OutBack}}).Event(2.2, "OnAnimEnd");
  return theme::Panel(ui::Icon("Mascot/Nubb_Sad", 340),
                      theme::Heading(Str::WemtrisNoRoom, theme::kHeading.Sized(110))) |
         ui::Order(3) | ui::Plays(drop) | ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View PlayView(WemtrisManager& game, WemtrisFeedback& feedback) {
  ui::View reshuffle =
      theme::MenuButton("Icon/game-die", Str::WemtrisSwap, ACTION(game, BottomPieceSpawnBonus), theme::kGreen, 200) |
      ui::Name("btChangeBlockUse") | ui::Plays(theme::PopIn()) | ui::Hidden | FIELD(game, objChangeBlockGroup);
  // The board is bound twice, as the manager's `board` and as the feedback's `rectMainFrame`. The
  // loading wave and the game over panel share its position, so all three must move together.
  return ui::Stack(WemtrisFacesView(feedback) | ui::At(-550, kHeaderY - 10),
                   ScoreBoard(game, feedback) | ui::At(0, kHeaderY + 20),
                   std::move(reshuffle) | ui::At(560, kHeaderY - 10),
                   ui::Make<WemtrisBoard>(WemtrisBoardView) | ui::At(0, kBoardY) | FIELD(game, board) |
                       FIELD(feedback, rectMainFrame),
                   LoadingWave() | ui::At(0, kBoardY) | FIELD(game, objPlayLoadingGroup),
                   Slots(game) | ui::At(0, kSlotsY), PauseButtonView(game),
                   WemtrisShakeButtonView(feedback) | ui::Anchor(ui::kTopRight) | ui::Margin(theme::kMargin),
                   WemtrisEffectsView(feedback), GameOver() | ui::At(0, kBoardY) | FIELD(game, GameOverGroup)) |
         ui::Fill | ui::Plays(theme::FadeIn());
}

// Both tracks end at 0.4 seconds, so the ring is fully transparent when its clip ends. Halfway, at
// 0.2 seconds, it has scale 0.2 + 0.8 * 0.75 = 0.8, or 192 units, and alpha 0.45.
ui::View Ripple() {
  return ui::Plate({.color = kWhite.WithAlpha(0.2f), .radius = kRound, .outline = 12, .outlineColor = kWhite}) |
         ui::Size(240) | Fleeting(Clip("Ripple").Scale({{0, 0.2}, {0.4, 1, Ease::Out}}).Alpha({{0, 0.9}, {0.4, 0}}));
}

// The play view needs both the manager and the feedback, so the lambda carries the manager into
// the builder that receives the feedback. The play part starts hidden behind the intro.
ui::View WemtrisView(WemtrisManager& game) {
  const auto play = [&](WemtrisFeedback& feedback) { return PlayView(game, feedback); };
  return ui::Stack(WemtrisIntroView() | ui::With(SkipButtonView(game, ACTION(game, OnClickIntroSkip))) |
                       FIELD(game, objIntro) | ui::Name("animStartProduction"),
                   ui::Make<WemtrisFeedback>(play) | ui::Hidden | FIELD(game, objPlay) | FIELD(game, feedback),
                   TouchEffectsView(Ripple) | FIELD(game, transRPFxGroup)) |
         ui::Fill | ui::Background(PaintWallpaper);
}

}  // namespace

// Hands over a builder, not a finished tree: the manager and its nodes are made only when the
// lambda runs with a root.
void RegisterWemtris() {
  RegisterScene(ESceneType::Wemtris,
                [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<WemtrisManager>(WemtrisView))); });
  RegisterFirstGuide<PopupBoxWemtrisFirstGuide>(EGamePackType::Wemtris, WemtrisGuidePages);
}

}  // namespace zorvane
