/*
 * Builds a guide from a horizontal strip of pages, a row of dots and two buttons that take turns.
 * GuideViewOf binds these parts to the GuideBook, which listens to the strip from Start on and
 * derives dots and buttons from the page number alone. A press of Next only asks the strip to
 * turn.
 */
#include "foundation/widgets/guide_book.h"

#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr float kPageWidth = 1268;

}  // namespace

void GuideBook::Start() {
  pages->subjectScroll.Subscribe(this, [this](int page) { ShowPage(page); });
  // Sets dots and buttons for the first page without waiting for a swipe.
  ShowPage(0);
}

void GuideBook::OnClickNext() { pages->TabClick(pages->currentPage() + 1); }

void GuideBook::ShowPage(int page) {
  for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = i == page ? theme::kOrange : theme::kWell;
  // Of three pages, page 2 gives 3 >= 3 and swaps Next for Done; a single page shows Done at once.
  const bool isLast = page + 1 >= pages->PageCount();
  btNext->SetActive(!isLast);
  btDone->SetActive(isLast);
}

ui::View GuidePage(ui::View picture, theme::Caption heading, theme::Caption text, Color ground) {
  constexpr float kEdge = 14;
  ui::View frame = ui::Plate({.color = kClear, .radius = 36, .outline = kEdge, .outlineColor = theme::kInk}) | ui::Fill;
  // The margin of 11.2 is a little less than the outline's 14, so that no gap opens between
  // picture and frame.
  ui::View stage = ui::Stack(picture) | ui::Fill | ui::Margin(kEdge * 0.8f) | ui::Clipped |
                   ui::Background({.color = ground, .bottom = theme::Lighter(ground, 0.5f)});
  return ui::Column(ui::Stack(stage, frame) | ui::Size(kGuidePictureSize.x, kGuidePictureSize.y),
                    theme::Heading(heading), theme::Note(text) | ui::Size(kGuidePictureSize.x - 60, 210)) |
         ui::Gap(20) | ui::Width(kPageWidth);
}

ui::View TappingHand() {
  // The hand rests at 0 from 0.35 to 0.55 and ends at -40, where it began, so the loop has no
  // jump.
  const Clip tap = Clip("Tap")
                       .Y({{0, -40}, {0.35, 0, Ease::In}, {0.55, 0}, {1.1, -40}})
                       .Scale({{0.3, 1}, {0.4, 0.88}, {0.6, 1}})
                       .Loop();
  return ui::Icon("Icon/backhand-index-pointing-up", 220) | ui::Origin({0.42, 0.94}) | ui::Rotate(20) | ui::Plays(tap);
}

ui::View GuideViewOf(const ui::Command& done, ui::Views pages) {
  return ui::Make<GuideBook>([&](GuideBook& book) {
    ui::View strip = ui::Row(pages);
    // Counted here because the strip is moved into the scroll view below.
    const int count = strip->ChildCount();
    const auto dot = [&](int i) { return ui::Plate({theme::kWell, kRound}) | ui::Size(36) | ITEM(book, dots, i); };
    return ui::Column(
               ui::ScrollX(std::move(strip)) | ui::Width(kPageWidth) | ui::Has<ScrollViewSwipe> | FIELD(book, pages),
               count > 1 ? ui::Row(ui::Repeat(count, dot)) | ui::Gap(24) : ui::View(),
               theme::Button(Str::Next, ACTION(book, OnClickNext), {theme::kBlue}) | FIELD(book, btNext),
               theme::Button(Str::Ok, done) | FIELD(book, btDone)) |
           ui::Gap(theme::kGap);
  });
}

}  // namespace zorvane
