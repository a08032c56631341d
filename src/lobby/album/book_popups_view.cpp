/*
 * Lays out the three book popups and registers them. For each one RegisterBook pairs a popup type
 * with a sheet function, and WithBoard runs that function inside a new ClaimBoard. The sheet binds
 * its texts and pictures to the popup and its piece cells to the board, so the popup's Start can
 * fill the former and pass the book on to the latter.
 */
#include "foundation/theme/theme.h"
#include "lobby/album/book_popups.h"
#include "strings/collections.h"

namespace zorvane {
namespace {

constexpr float kSheetWidth = 1500;
constexpr int kTrayColumns = 6;
// Six cells of 202 and five gaps of 16 take 1292, which fits the sheet's width of 1500.
constexpr Vec2 kTrayCell{202, 214};
constexpr Vec2 kStampCell{200, 200};
constexpr theme::ButtonStyle kPlayButton{.width = 820, .height = 170};

// Joins a popup to a board that `build` writes the whole view for.
template <class Owner, class Build>
ui::View WithBoard(Owner& popup, Build build) {
  // The popup's `board` field is bound only after `build` has returned, so a sheet must use the
  // board it is handed and not popup.board. The claim effects are added to the finished sheet
  // here, so no sheet adds its own.
  return ui::Make<ClaimBoard>(
             [&](ClaimBoard& board) { return build(popup, board) | ui::With(ClaimEffectsView(board)); }) |
         FIELD(popup, board);
}

// The title differs by popup, so the caller passes the binder for the field that the ribbon's text
// goes to.
template <class Owner>
theme::SheetOptions BookSheet(Owner& popup, Color ribbon, const ui::FieldBinder& title) {
  return {.close = ACTION(popup, OnClickClose), .ribbon = ribbon, .width = kSheetWidth, .titleField = title};
}

// The hint stands above the grid. Each cell gets the book's type and its own index, by which the
// board can tell the pieces apart.
ui::View Tray(ClaimBoard& board, EAlbumType type, ui::View hint) {
  const auto cell = [&](int index) { return PieceCellView(board, type, index, kTrayCell); };
  return theme::Well(hint, ui::Grid(kTrayColumns, ui::Repeat(kJigsawPieces, cell)) | ui::Gap(16, 22)) | ui::FillX;
}

// What finishing the book earns, with a button that tells more.
ui::View RewardCard(ui::View picture, ui::View name, ui::View description, const ui::Command& more) {
  // The words grow into whatever width the picture and the round button leave.
  return theme::Card(ui::Row(picture, ui::Column(name, description) | ui::Gap(4) | ui::Align(ui::kLeft) | ui::Grow,
                             theme::RoundButton("Icon/wrapped-gift", more, theme::kPurple)) |
                     ui::Gap(28) | ui::FillX | ui::Height(200)) |
         ui::FillX;
}

// Takes a caption because the recipe's name is a fixed string, while the album's starts empty and
// is written by ShowBonusGame.
ui::View RewardName(theme::Caption name) {
  return theme::Heading(name, theme::kLabel.Sized(60).Colored(theme::kPurple).Left());
}
ui::View RewardDescription() { return theme::Note("", theme::kBody.Sized(46).Left()); }

ui::View AlbumSheet(PopupBoxPuzzleAlbum& popup, ClaimBoard& board) {
  // The picture is bound both as the group and as the image, so switching the group off hides just
  // the picture; the game's name has a field of its own.
  return theme::Sheet(BookSheet(popup, theme::kBlue, FIELD(popup, txAlbumName)), JigsawView(board),
                      Tray(board, EAlbumType::Puzzle, theme::Note("", theme::kLabel) | FIELD(popup, txGuide)),
                      RewardCard(ui::Picture({}, 300, 200) | FIELD(popup, objMapimgGroup) | FIELD(popup, imgMapimg),
                                 RewardName("") | FIELD(popup, txGameName),
                                 RewardDescription() | FIELD(popup, txReward), ACTION(popup, OnClickGuide)),
                      theme::Button(Str::GoFindPieces, ACTION(popup, OnClickChapter), kPlayButton));
}

ui::View RecipeSheet(PopupBoxPuzzleRecipe& popup, ClaimBoard& board) {
  // The frame comes second and has the same size, so it is drawn over the profile picture.
  ui::View prize =
      ui::Stack(ui::Icon({}, 200) | FIELD(popup, imgRewardProfile), ui::Icon({}, 200) | FIELD(popup, imgRewardFrame));
  // Unlike the album's, this play button is bound to a field, because Start greys it while catch
  // mode cannot be entered.
  return theme::Sheet(
      BookSheet(popup, theme::kPink, FIELD(popup, txAlbumName)), JigsawView(board),
      Tray(board, EAlbumType::Recipe, theme::Note(Str::RecipeBookGuide, theme::kLabel)),
      RewardCard(std::move(prize), RewardName(Str::RecipeRewardTitle), RewardDescription() | FIELD(popup, txReward),
                 ACTION(popup, OnClickReward)),
      theme::Button(Str::GoCatchWembels, ACTION(popup, OnClickChapter), kPlayButton) | FIELD(popup, btChapter));
}

// `index` joins the mission to its piece: the cell in this line must show the same stamp that
// Start writes into uiStampBases at that index. The bar gives both the gauge and the count.
ui::View MissionLine(UIStampBase& line, ClaimBoard& board, int index) {
  ui::View words = ui::Column(theme::Heading("", theme::kLabel.Sized(58).Left()) | FIELD(line, txStampBookName),
                              theme::Note("", theme::kSmall.Sized(46).Left()) | FIELD(line, txStampMission)) |
                   ui::Align(ui::kLeft) | ui::Grow;
  return ui::Row(words,
                 theme::Bar(theme::kTeal, 70, "") | ui::Width(340) | FIELD(line, imgGauge) | FIELD(line, txCount),
                 PieceCellView(board, EAlbumType::Stamp, index, kStampCell)) |
         ui::Gap(24) | ui::Padding(40, 0, 0, 0) | ui::FillX |
         ui::Background({Lerp(theme::kCream, theme::kWell, 0.45f), 44});
}

ui::View StampSheet(PopupBoxPuzzleStamp& popup, ClaimBoard& board) {
  // Every stamp appears twice, on the picture of the page and in its mission line. Both are made
  // with the same index and the same board.
  const auto place = [&](int index) { return StampPlaceView(board, index); };
  // ITEM stores the line at its index in uiStampBases. Start dereferences kStampsPerBook entries,
  // so the number of lines repeated below must not be lower.
  const auto line = [&](int index) {
    return ui::Make<UIStampBase>(MissionLine, board, index) | ITEM(popup, uiStampBases, index);
  };
  ui::View page = ui::Stack(ui::Picture("Stamp/Page", 1348, 930),
                            ui::Grid(3, ui::Repeat(kStampsPerBook, place)) | ui::Gap(50, 16) | ui::At(0, -40),
                            ui::Label("", theme::kHeading.Colored(Rgb(0x9A6A3C))) | ui::Width(760) | ui::At(0, 366) |
                                FIELD(popup, txCoverTitle));
  return theme::Sheet(BookSheet(popup, theme::kTeal, FIELD(popup, txStampBookName)), page,
                      ui::Column(ui::Repeat(kStampsPerBook, line)) | ui::Gap(16) | ui::FillX);
}

// Owner is deduced from the sheet function, which ties the popup class to its layout at compile
// time.
template <class Owner>
void RegisterBook(PopupBoxType type, ui::View (*sheet)(Owner&, ClaimBoard&)) {
  // The sheet's pointer is captured by value, since the builder is used after this function has
  // returned. The last argument makes a default parameter record, which opens chapter 1 or stamp
  // book 1.
  RegisterPopup<Owner>(
      type, [sheet](Owner& popup) { return WithBoard(popup, sheet); }, [] { return typename Owner::Param{}; });
}

}  // namespace

void RegisterBookPopups() {
  RegisterBook(PopupBoxType::PopupBoxPuzzleAlbum, AlbumSheet);
  RegisterBook(PopupBoxType::PopupBoxPuzzleRecipe, RecipeSheet);
  RegisterBook(PopupBoxType::PopupBoxPuzzleStamp, StampSheet);
}

}  // namespace zorvane
