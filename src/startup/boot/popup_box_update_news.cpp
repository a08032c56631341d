/*
 * Lays out the update notes as a sheet: a tag with the running version, four news cards and an Ok
 * button. NewsItem builds a card from a picture, a color and two texts, so the cards differ only
 * in their arguments. The version comes from the device's settings, while the list of cards is
 * fixed in this code and has to be edited by hand for new notes.
 */
#include "startup/boot/popup_box_update_news.h"

#include "foundation/theme/theme.h"
#include "platform/device.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

// The words grow into the width that the 230-wide picture tile leaves. The tile's background is a
// lighter tone of the color passed in.
ui::View NewsItem(Sprite picture, Color color, StringId heading, StringId text) {
  ui::View words = ui::Column(theme::Heading(heading, theme::kHeading.Sized(62).Left()) | ui::FillX,
                              theme::Note(text, theme::kSmall.Sized(48).Left().Wrapped()) | ui::FillX);
  return theme::Card(ui::Row(ui::Stack(ui::Icon(picture, 180)) | ui::Size(230) |
                                 ui::Background({theme::Lighter(color, 0.65f), kRound}),
                             std::move(words) | ui::Grow) |
                     ui::Gap(theme::kGap) | ui::FillX) |
         ui::FillX;
}

}  // namespace

ui::View UpdateNewsView(PopupBoxUpdateNews& popup) {
  return theme::Sheet({.title = Str::NewsTitle,
                       .close = ACTION(popup, OnClickClose),
                       .ribbon = theme::kTeal,
                       .mascot = "Mascot/Brindlow_Happy"},
                      theme::Tag(Localize(Str::NewsVersion, Device::Current().GetSettings().appVersion)),
                      NewsItem("Icon/desert-island", theme::kBlue, Str::NewsIslands, Str::NewsIslandsText),
                      NewsItem("Mascot/Wembel", theme::kPurple, Str::CatchModeLabel, Str::NewsCatchText),
                      NewsItem("Icon/joystick", theme::kOrange, Str::MenuArcade, Str::NewsArcadeText),
                      NewsItem("Icon/party-popper", theme::kPink, Str::ButtonEvents, Str::NewsEventsText),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace zorvane
