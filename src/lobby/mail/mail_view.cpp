/*
 * Lays out the mailbox popup and its two kinds of letter. Letter holds the layout they share and
 * binds the fields that UIMailContent fills later, while AdLetter and TableLetter supply the
 * button, and with it the claim method that runs. The popup's view contains the ad's letter from
 * the start; the letters of the table are made one by one through LetterView.
 */
#include "foundation/theme/theme.h"
#include "lobby/mail/mail.h"
#include "strings/collections.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr float kButtonWidth = 310;
constexpr float kButtonHeight = 150;

ui::View Letter(UIMailContent& letter, ui::View button, Color paper) {
  ui::View gift =
      ui::Stack(ui::Icon({}, 150) | ui::At(0, 8) | FIELD(letter, imgItem),
                ui::Label("", theme::kOutlined.Sized(58)) | ui::Pin(ui::kBottom, 0, 26) | FIELD(letter, txItemCount)) |
      ui::Size(200) | ui::Background({Rgb(0xFFE9B3), kRound});
  // The words grow to fill what the gift and the button leave of the row, so the button stays at
  // the right edge however short the title is.
  ui::View words = ui::Column(theme::Note("", theme::kBody.Sized(52).Left()) | FIELD(letter, txTitle),
                              theme::Tag("", theme::kTrack, "Item/Clock") | FIELD(letter, txDateTime)) |
                   ui::Gap(12) | ui::Align(ui::kLeft) | ui::Grow;
  return ui::Row(gift, words, button) | ui::Gap(28) | ui::Padding(24, 16, 28, 26) | ui::Height(270) | ui::FillX |
         ui::Background(theme::PaintCard, paper);
}

ui::View AdLetter(UIMailContent& letter) {
  // The size is the same as for the button of a table letter, so the buttons line up in one list.
  const theme::ButtonStyle style{
      .color = theme::kBlue, .width = kButtonWidth, .height = kButtonHeight, .icon = theme::kAdIcon};
  return Letter(letter, theme::Button(Str::Free, ACTION(letter, OnClickGetAds), style), Rgb(0xDDF1FF));
}

ui::View TableLetter(UIMailContent& letter) {
  return Letter(letter,
                theme::Button(Str::Claim, ACTION(letter, OnClickGet), {.width = kButtonWidth, .height = kButtonHeight}),
                kWhite);
}

ui::View MailView(PopupBoxMail& mail) {
  // The column that holds the ad's letter is itself bound as transContent. PopupBoxMail adds its
  // rows to that column, behind the ad's letter.
  ui::View letters = ui::Column(ui::Make<UIMailContent>(AdLetter) | FIELD(mail, uIMailContentAds)) | ui::Gap(20) |
                     ui::Padding(24) | ui::Align(ui::kTop) | FIELD(mail, transContent);
  ui::View empty = ui::Column(ui::Icon("Icon/open-mailbox-with-lowered-flag", 420) | ui::Pivot(ui::kBottom) |
                                  ui::Plays(theme::Sway(3)),
                              theme::Heading(Str::NoMail), theme::Note(Str::NoMailHint)) |
                   ui::Gap(20) | FIELD(mail, objNoMail);
  // The list and the notice for an empty mailbox share one stack, so the notice takes no room from
  // the list. OnReflashMail decides whether it shows, and does the same for the button below.
  return theme::Sheet(
      {.title = Str::MailboxTitle, .close = ACTION(mail, OnClickClose), .ribbon = theme::kGreen, .height = 2200},
      theme::Banner("Mail/PostRound", 1268, 420),
      ui::Stack(ui::Scroll(std::move(letters)) | ui::Fill, empty) | ui::Grow | ui::Background({theme::kWell, 48}),
      theme::Button(Str::ClaimAll, ACTION(mail, OnClickAllGet), {.color = theme::kOrange, .width = 640}) |
          FIELD(mail, btAllGet));
}

}  // namespace

ui::View LetterView() { return ui::Make<UIMailContent>(TableLetter); }

void RegisterMailPopup() { RegisterPopup<PopupBoxMail>(PopupBoxType::PopupBoxMail, MailView); }

}  // namespace zorvane
