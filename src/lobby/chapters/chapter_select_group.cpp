/*
 * Builds the scrolling chapter list and fills its cards. ChapterListView makes one
 * ChapterSelectGroup per card, and CardView gives it its number and binds its widgets. Each card
 * then reads the player's records when it is enabled, and ChapterList scrolls to the current
 * chapter. A click changes nothing here: it fires OnChangedChapterLobby with the card's number and
 * leaves the rest to the listeners.
 */
#include "lobby/chapters/chapter_select_group.h"

#include "engine/ui/scroll_view.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "lobby/album/collection.h"
#include "lobby/chapters/chapter_rules.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

constexpr int kColumns = 2;
constexpr Vec2 kPictureSize{560, 420};

// Opens the list at the current chapter.
class ChapterList : public Component {
 public:
  Ref<ScrollView> scroll;

  void OnEnable() override {
    // Cards are laid out in chapter order from chapter 1, so chapter 4 is child 3. The range check
    // skips the scroll if the stored chapter has no card.
    const int index = User().userInfo.currentChapter - 1;
    if (index >= 0 && index < scroll->Content().ChildCount()) scroll->ScrollTo(scroll->Content().Child(index));
  }
};

ui::View PictureView(ChapterSelectGroup& card) {
  constexpr float kRadius = 32;
  return ui::Stack(
             ui::Plate({.color = Rgb(0x6CC0F5), .radius = kRadius, .bottom = Rgb(0xCDF1F0)}) | ui::Fill |
                 FIELD(card, imgColorBG),
             ui::Icon({}, kPictureSize.y) | FIELD(card, imgSelectChapter),
             ui::Icon("Icon/locked", 150) | FIELD(card, objClosed),
             theme::Badge(Format("{0}", card.iChapter), theme::kRed, 96) | ui::Anchor(ui::kTopLeft) | ui::Margin(14),
             theme::RedDot() | FIELD(card, imgAlbumAlramChapterIcon)) |
         ui::Size(kPictureSize.x, kPictureSize.y) | ui::Background({Rgb(0xD9D4E3), kRadius});
}

ui::View ProgressView(ChapterSelectGroup& card) {
  // Each marker is a fixed well with a coloured plate inside. Only the plate is bound to
  // chapterPieces, so an unclaimed piece leaves its empty well visible.
  const auto marker = [&](int i) {
    return ui::Stack(ui::Plate({theme::kTeal, 10}) | ui::Fill | ITEM(card, chapterPieces, i) | ui::Name("imgPiece")) |
           ui::Size(32) | ui::Background({theme::kWell, 10});
  };
  return ui::Column(ui::Label("", theme::kSmall.Sized(46)) | FIELD(card, txEpisodeNum),
                    ui::Row(ui::Icon("Item/PuzzlePiece", 56),
                            theme::Note(Str::ChapterHasPieces, theme::kSmall) | FIELD(card, collectionItemGroup),
                            ui::Row(ui::Repeat(kJigsawPieces, marker)) | ui::Gap(7) |
                                FIELD(card, collectionItemOpenListGroup)) |
                        ui::Gap(12)) |
         ui::Gap(6);
}

ui::View CardView(ChapterSelectGroup& card, int chapter) {
  // Must be set before PictureView is called below, because the badge formats this number while
  // the view is being built.
  card.iChapter = chapter;
  // The negative margin pushes the outline beyond the card's edge, so that it frames the card and
  // does not cover its content.
  ui::View selection = ui::Plate({.color = kClear, .radius = 50, .outline = 14, .outlineColor = theme::kOrange}) |
                       ui::Float | ui::Fill | ui::Margin(-6);
  return theme::Card(PictureView(card),
                     ui::Label("", theme::kLabel.Sized(58)) | ui::Width(kPictureSize.x) | FIELD(card, txChapter) |
                         ui::Name("txChapterLock"),
                     ProgressView(card) | ui::Height(124) | FIELD(card, objProgress),
                     theme::Note("", theme::kSmall.Wrapped()) | ui::Size(kPictureSize.x, 124) |
                         FIELD(card, txGuideLine2) | FIELD(card, objLockGroup),
                     std::move(selection) | FIELD(card, imgSelectLine)) |
         theme::Clickable(ACTION(card, OnChapterChange));
}

}  // namespace

// Fills the card for one of three states: open, closed but released, or not yet released. The
// progress row and the lock note have the same height and replace each other, so cards stay
// equally tall in every state.
void ChapterSelectGroup::ChapterReflash() {
  const PUserInfo& info = User().userInfo;
  const std::string title = ChapterTitle(iChapter);
  const bool isReleased = iChapter <= LastChapter();
  // IsChapterOpen knows no upper limit, so without the first test a card past the last chapter
  // could show as open once the chapter before it has got far enough.
  const bool isOpen = isReleased && IsChapterOpen(iChapter);
  const Sprite island = Sprite::Find(Format("FindPicture/MapOpen/MapOpen{0}", iChapter));

  txChapter->SetText(title.empty() ? "??????" : title);
  // A chapter without a map picture gets a cloud in its place, so the frame is not left blank.
  imgSelectChapter->SetSprite(island ? island : Sprite("Scenery/cloud"));
  imgSelectChapter->GetNode().grey = !isOpen;
  imgColorBG->SetActive(isOpen);
  objClosed->SetActive(!isOpen);
  imgSelectLine->SetActive(info.currentChapter == iChapter);
  imgAlbumAlramChapterIcon->SetActive(info.chapterAlram == iChapter);
  objLockGroup->SetActive(!isReleased);
  // The text is set on every card but seen only on unreleased ones, since it belongs to
  // objLockGroup. A title in the tables decides which of the two messages appears.
  txGuideLine2->SetText(Localize(title.empty() ? Str::ChapterInPreparation : Str::ClearPreviousChapter));
  objProgress->SetActive(isReleased);
  ShowProgress();
}

void ChapterSelectGroup::ShowProgress() {
  const int episode = HuntEpisode(iChapter);
  txEpisodeNum->SetText(Localize(Str::EpisodeNumber, episode));
  // At episode 1 the card shows a note in place of the markers, and from episode 2 the markers
  // themselves. They are filled in either case.
  collectionItemGroup->SetActive(episode <= 1);
  collectionItemOpenListGroup->SetActive(episode > 1);
  const Collection& albums = Collection::Of(EAlbumType::Puzzle);
  // Markers count from 0 and album pieces from 1, so marker 2 stands for piece 3.
  for (int i = 0; i < kJigsawPieces; ++i)
    chapterPieces[i]->SetActive(albums.IsClaimed(albums.PieceAt(iChapter, i + 1)));
}

// The number goes out unchecked, closed and unreleased cards included, so a listener has to test
// the range itself.
void ChapterSelectGroup::OnChapterChange() { User().OnChangedChapterLobby.Fire(iChapter); }

// With two columns, a last chapter of 4 gives 6 cards, two of them unreleased, and a last chapter
// of 5 also gives 6, with one unreleased.
ui::View ChapterListView(const ui::Command& close) {
  // At least one card of what is to come, and as many as fill the last row.
  const int count = (LastChapter() / kColumns + 1) * kColumns;
  const auto card = [](int i) { return ui::Make<ChapterSelectGroup>(CardView, i + 1); };
  return ui::Make<ChapterList>([&](ChapterList& list) {
    ui::View cards = ui::Grid(kColumns, ui::Repeat(count, card)) | ui::Gap(theme::kGap) | ui::Padding(0, 12);
    return theme::Sheet(
        {.title = Str::ChapterListTitle, .close = close, .ribbon = theme::kBlue, .width = 1460, .height = 2520},
        ui::Scroll(std::move(cards)) | ui::Grow | FIELD(list, scroll));
  });
}

}  // namespace zorvane
