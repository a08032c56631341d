/*
 * Lays out the entry card's sheet: the card itself, a strip of text below it and the save button.
 * The card is the node that Capture photographs, so whatever is placed inside it appears in the
 * saved picture, and the strip and the button do not.
 */
#include "events/common/event_widgets.h"
#include "events/tie_in/entry_card.h"
#include "foundation/theme/theme.h"
#include "lobby/player/profile.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

// The name is read while the view is being built, whereas the id label stays empty until Start
// sets it.
ui::View NamePlate(PopupBoxEventZimzamEntry& card) {
  return ui::Row(PortraitView(190), ui::Column(theme::Note(PlayerName(), theme::kHeading.Left()) | ui::FillX,
                                               ui::Label("", theme::kLabel.Left()) | ui::FillX | FIELD(card, txID)) |
                                        ui::Grow) |
         ui::Gap(30) | ui::Padding(30, 0, 40, 0) | ui::Size(1060, 230) |
         ui::Background(
             {.color = theme::kCream, .radius = 56, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

// Nothing on it moves, so that every picture of it is a good one.
ui::View Card(PopupBoxEventZimzamEntry& card) {
  // Later entries lie over earlier ones. The white plate of the flash comes last to cover the
  // whole card, and being part of the photographed node it has to be hidden before a picture is
  // taken.
  return ui::Stack(ui::Backdrop("TieIn/Card") | ui::Name("imgRewardCap"),
                   theme::Note(Str::TieInName, theme::kBigNumber) | ui::At(0, 470),
                   theme::Tag(Str::EntryCardClub, theme::kPurple) | ui::Scale(1.3f) | ui::At(0, 325),
                   NamePlate(card) | ui::At(0, -440),
                   ui::Plate({kWhite}) | ui::Float | ui::Fill | ui::Hidden | FIELD(card, imgAnim)) |
         ui::Size(kSheetInnerWidth) | FIELD(card, rectCaptureInsta);
}

// Fills the strip with a card of its own, hiding the rule beneath it.
ui::View SavedNote(PopupBoxEventZimzamEntry& card) {
  return ui::Row(theme::CheckMark(100), theme::Note(Str::EntryCardSaved) | ui::Grow,
                 theme::Button(Str::Ok, ACTION(card, OnClickCaptureClose),
                               {.color = theme::kBlue, .width = 280, .height = 130})) |
         ui::Gap(24) | ui::Padding(36, 0, 30, 10) | ui::Fill | ui::Background(theme::PaintCard, kHighlightedCard) |
         ui::Plays(theme::FadeIn());
}

}  // namespace

ui::View EntryCardView(PopupBoxEventZimzamEntry& card) {
  // The strip has a fixed height of 200, so the button below keeps its place when the note
  // appears.
  return theme::Sheet({.title = Str::EntryCardTitle, .close = ACTION(card, OnClickClose), .ribbon = theme::kPink},
                      Card(card) | ui::Margin(0, 20, 0, 0),
                      ui::Stack(theme::Note(Str::EntryCardRule), SavedNote(card) | ui::Hidden | FIELD(card, onObject)) |
                          ui::Size(kSheetInnerWidth, 200),
                      theme::Button(Str::EntryCardSave, ACTION(card, OnClickSaveImage),
                                    {.width = 760, .icon = "Icon/camera-with-flash"}));
}

}  // namespace zorvane
