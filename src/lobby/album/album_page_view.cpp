// The look of the album page and of the books on its shelves.
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"
#include "lobby/album/collection_list.h"
#include "lobby/album/lobby_album_group.h"
#include "lobby/lobby_slots.h"
#include "strings/collections.h"

namespace zorvane {
namespace {

constexpr Vec2 kPackSize{660, 730};
// The pack is 660 wide and its spine takes 64, which leaves 596: a cover of 536 has 30 free on
// either side.
constexpr Vec2 kCoverSize{536, 408};
// PaintBook, LockCover and Pack all use this width, so what lies on the cover stays clear of the
// painted spine.
constexpr float kSpineWidth = 64;
constexpr float kBookRadius = 44;

// A closed book seen from the front: its pages show below the cover, and its spine on the left.
void PaintBook(Painter& painter, const Rect& rect, Color cloth) {
  // The height of the strip at the bottom that the front cover leaves open.
  constexpr float kPages = 40;
  const Rect body = rect.Grown(-theme::kOutline);
  const Rect front = Insets{0, 0, 0, kPages}.Shrink(body);
  // Everything is painted from back to front, each shape partly hiding the one before, so the
  // order of these calls makes the picture.
  painter.FillRect(rect.Moved({0, -14}), theme::kShadow, kBookRadius);
  // The ink fills the whole rectangle and `body` is smaller by the outline's width, so a rim of
  // ink stays visible. The radius grows by the same width to keep the rim even round the corners.
  painter.FillRect(rect, theme::kInk, kBookRadius + theme::kOutline);
  painter.FillRect(body, theme::Darker(cloth, 0.4f), kBookRadius);
  // The pages reach a tenth of the way up behind the front cover, which is painted later. That
  // leaves no gap beside the cover's rounded lower corners.
  painter.FillRect({body.min + Vec2{30, 10}, front.At({1, 0.1}) - Vec2{12, 0}}, theme::kCream, 24);
  painter.Line(body.min + Vec2{50, 24}, body.At({1, 0}) + Vec2{-34, 24}, theme::kWell, 4);
  painter.FillRect(front, theme::Darker(cloth, 0.22f), kBookRadius);
  // Leaves the first 64 units of the darker front uncovered; that strip is the spine.
  painter.FillRect(Insets{kSpineWidth, 0, 0, 0}.Shrink(front), {theme::Lighter(cloth, 0.15f), cloth},
                   kBookRadius * 0.8f);
  // Heights are fractions of the front cover, two bands near each end of the spine. Each band
  // keeps 12 from either side, so on a spine of 64 it runs from 12 to 52.
  for (const float height : {0.14f, 0.19f, 0.81f, 0.86f}) {
    const Vec2 band = front.At({0, height});
    painter.Line(band + Vec2{12, 0}, band + Vec2{kSpineWidth - 12, 0}, theme::kGold, 12);
  }
}

// Lies over the whole book and stops presses from reaching it. Its radius equals that of the ink
// shape in PaintBook, so the corners match. The lock is moved right by half the spine, 32, to
// stand in the middle of the cover.
ui::View LockCover(UICollectionPack& pack) {
  return ui::Plate({theme::kInk.WithAlpha(0.6f), kBookRadius + theme::kOutline}) | ui::Float | ui::Fill | ui::Blocks |
         ui::With(ui::Column(ui::Icon("Album/Lock", 200), theme::Tag("") | FIELD(pack, txLock)) | ui::Gap(16) |
                  ui::At(kSpineWidth / 2, 110));
}

// What tells the books of one shelf from those of another.
struct Binding {
  Color cloth;
  // Node names for the title and the lock. They differ from shelf to shelf, although Pack binds
  // the nodes to the same fields of UICollectionPack.
  const char* titleName;
  const char* lockName;
};

// Works on the base class, so one layout serves the puzzle, recipe and stamp packs that PackView
// makes.
ui::View Pack(UICollectionPack& pack, const Binding& binding) {
  ui::View cover =
      theme::Banner("Album/Unknown", kCoverSize.x, kCoverSize.y) | FIELD(pack, imgAlbum) |
      ui::With(theme::Sparkles(kCoverSize * 0.9f, kWhite) | FIELD(pack, fxActive)) |
      ui::With(ui::Icon("Album/Rosette", 190) | ui::Pin(ui::kBottomRight, -40, 50) | FIELD(pack, objComplete));
  // The one bar fills two fields, the gauge and the count written on it.
  return ui::Column(cover,
                    ui::Label("", theme::kOutlined.Sized(58)) | ui::Size(kCoverSize.x, 90) | FIELD(pack, txAlbumName) |
                        ui::Name(binding.titleName),
                    theme::Bar(theme::kGold, 76, "") | ui::Width(kCoverSize.x) | FIELD(pack, imgGauge) |
                        FIELD(pack, txPieceCount),
                    LockCover(pack) | FIELD(pack, albumLockGroup) | ui::Name(binding.lockName),
                    theme::RedDot(96) | FIELD(pack, objIconAlram)) |
         ui::Gap(14) | ui::Padding(kSpineWidth, 0, 0, 44) | ui::Size(kPackSize.x, kPackSize.y) |
         ui::Background(PaintBook, binding.cloth) | theme::Clickable(ACTION(pack, OnClickAlbum));
}

// The grid starts empty and is bound as transContent, the parent for the list's books. Two books
// of 660 and a gap of 40 need 1360, which fits the page: 1560 less 56 on either side is 1448.
// Every shelf starts hidden.
ui::View Shelf(CollectionList& list) {
  return ui::Scroll(ui::Grid(2) | ui::Gap(40, 56) | ui::Padding(0, 48) | ui::Align(ui::kTop) |
                    FIELD(list, transContent)) |
         ui::Fill | ui::Plays(theme::FadeIn()) | ui::Hidden;
}

ui::View TabStrip(LobbyAlbumGroup& page) {
  // The tabs must stand in the order of EAlbumType's values, because the red dots below are hung
  // on them by that number.
  ui::View strip = theme::Tabs({{Str::TabPuzzles, ACTION(page, OnClickTapType, EAlbumType::Puzzle)},
                                {Str::TabRecipes, ACTION(page, OnClickTapType, EAlbumType::Recipe)},
                                {Str::TabStamps, ACTION(page, OnClickTapType, EAlbumType::Stamp)}}) |
                   FIELD(page, uiUpTaps);
  // Can be read only now, since the FIELD above is what sets uiUpTaps.
  const std::vector<Ref<Node>>& tabs = page.uiUpTaps->tabs;
  for (const Ref<Node>& tab : tabs) tab->AddName("btyButton");
  for (const Ref<Node>& look : page.uiUpTaps->raised) look->AddName("objOn");
  tabs[ToInt(EAlbumType::Puzzle)]->Add(theme::RedDot() | FIELD(page, objAlramPuzzle));
  tabs[ToInt(EAlbumType::Recipe)]->Add(theme::RedDot() | FIELD(page, objAlramRecipe));
  tabs[ToInt(EAlbumType::Stamp)]->Add(theme::RedDot() | FIELD(page, objAlramStamp));
  return strip;
}

ui::View Header(LobbyAlbumGroup& page) {
  ui::View hint =
      ui::Stack(theme::Note("") | FIELD(page, txHint)) | ui::Padding(40, 16) | ui::Grow | ui::Height(170) |
      ui::Background({.color = kWhite, .radius = 56, .outline = theme::kOutline, .outlineColor = theme::kInk});
  ui::View keeper = ui::Icon("Mascot/Brindlow_Happy", 240) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe());
  return ui::Row(keeper, hint) | ui::Gap(20) | ui::FillX | ui::Padding(30, 0);
}

ui::View Page(LobbyAlbumGroup& page) {
  // Has to come before the shelves: it binds objAlramStamp, which is copied into the stamp list
  // two lines below. In the other order the list would get an empty reference.
  ui::View tabs = TabStrip(page);
  ui::View stamps = ui::Make<StampListScrollView>(Shelf);
  stamps->Get<StampListScrollView>()->objAlramStamp = page.objAlramStamp;
  // Each list goes into the slot of albumList that bears its type's number, so a type can be used
  // directly as the index.
  ui::View shelves = ui::Stack(ui::Make<AlbumListScrollView>(Shelf) | ITEM(page, albumList, ToInt(EAlbumType::Puzzle)),
                               ui::Make<RecipeListScrollView>(Shelf) | ITEM(page, albumList, ToInt(EAlbumType::Recipe)),
                               std::move(stamps) | ITEM(page, albumList, ToInt(EAlbumType::Stamp)));
  ui::View bookcase =
      theme::Panel(tabs, std::move(shelves) | ui::Grow) | ui::Gap(12) | ui::Padding(56, 76, 56, 58) | ui::Grow;
  return ui::Stack(theme::Sky(Rgb(0x7C62D9), Rgb(0xF2A9C9)),
                   ui::Column(Header(page), bookcase) | ui::Width(1560) | ui::FillY |
                       ui::Margin(0, kLobbyTopBarHeight + 16, 0, kLobbyMenuHeight + 60) |
                       ui::Plays(theme::SlideIn(0, -160, 0.25f))) |
         ui::Fill | ui::Blocks | ui::Clipped;
}

}  // namespace

// Any type other than Puzzle and Recipe gets a stamp book.
ui::View PackView(EAlbumType type) {
  if (type == EAlbumType::Puzzle)
    return ui::Make<UIAlbumPack>(Pack, Binding{theme::kBlue, "txAlbumName", "albumLockGroup"});
  if (type == EAlbumType::Recipe)
    return ui::Make<UIRecipePack>(Pack, Binding{theme::kPink, "txRecipeName", "recipeLockGroup"});
  return ui::Make<UIStampPack>(Pack, Binding{theme::kTeal, "txStampName", "stampLockGroup"});
}

ui::View AlbumPageView() { return ui::Make<LobbyAlbumGroup>(Page); }

}  // namespace zorvane
