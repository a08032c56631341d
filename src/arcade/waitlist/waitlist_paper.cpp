/*
 * Draws a ticket and switches it between numbered and blank. FirstInit has to come first: it sets
 * the sprites and the callback, and leaves the ticket blank until InitData gives it a number. A
 * press on a numbered ticket goes through OnClickPaper to that callback; the ticket itself doesn't
 * judge whether the press was right.
 */
#include "arcade/waitlist/waitlist_paper.h"

#include "arcade/frame/effects.h"
#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

constexpr float kPaperSize = 284;
constexpr const char* kRightClip = "Waitlist_PaperOn";
constexpr const char* kWrongClip = "Waitlist_PaperWrong";

ui::View Number(std::string text, float paperSize) {
  return ui::Label(std::move(text), theme::kLabel.Sized(paperSize * 0.5f)) | ui::At(0, -paperSize * 0.02f);
}

}  // namespace

// The looks repeat every four, so ticket 50 gets 50 % 4 = 2, which is Green. The index must not be
// negative, since the remainder could then be negative too and miss the array.
WaitlistPaperSprite WaitlistPaperLook(int index) {
  constexpr const char* kColors[kWaitlistPaperLooks] = {"Red", "Blue", "Green", "Pink"};
  const char* color = kColors[index % kWaitlistPaperLooks];
  return {Format("Waitlist/Paper{0}", color), Format("Waitlist/Blank{0}", color)};
}

void WaitlistPaper::FirstInit(const WaitlistPaperSprite& look, std::function<void(WaitlistPaper&)> onClick) {
  imgPaper->SetSprite(look.sptPaper);
  imgDisable->SetSprite(look.sptDisablePaper);
  actOnClick = std::move(onClick);
  OnDisablePaper();
}

void WaitlistPaper::InitData(int newNumber) {
  number = newNumber;
  txNum->SetNumber(number);
  imgDisable->Hide();
}

void WaitlistPaper::OnDisablePaper() {
  number = kBlank;
  txNum->SetText("");
  imgDisable->Show();
}

void WaitlistPaper::OnAnimSuccess() {
  animPaper->Play(kRightClip);
  Replay(*fxSuccess);
}

void WaitlistPaper::OnAnimFail() { animPaper->Play(kWrongClip); }

void WaitlistPaper::OnClickPaper() {
  if (number != kBlank) actOnClick(*this);
}

ui::View WaitlistPaperView(WaitlistPaper& paper) {
  const Clip rest = Clip("Rest").On("cross").Alpha({{0, 0}});
  // A copy of the rest clip, so it also keeps the cross at alpha 0 when a right press comes soon
  // after a wrong one.
  const Clip right = Clip(rest)
                         .Named(kRightClip)
                         .On("")
                         .ScaleY({{0, 0.1}, {0.22, 1, Ease::OutBack}})
                         .Rotation({{0, 10}, {0.3, 0, Ease::OutBack}});
  const Clip wrong = theme::Shake(20).Named(kWrongClip).On("cross").Alpha({{0.2, 1}, {0.35, 0}});
  // The blank lies over the paper and the number, so showing it is enough to cover them. The cross
  // comes last, on top of all three.
  ui::View sheet =
      ui::Stack(ui::Icon({}, kPaperSize) | FIELD(paper, imgPaper), Number("", kPaperSize) | FIELD(paper, txNum),
                ui::Icon({}, kPaperSize) | FIELD(paper, imgDisable),
                theme::Symbol(theme::Sign::Cross, 220, theme::kAlert) | ui::Name("cross")) |
      ui::Pivot({0.5, 0.9}) | ui::Plays(rest) | ui::HasClip(right) | ui::HasClip(wrong) | FIELD(paper, animPaper);
  // It answers on the press: in a race against the clock, waiting for the release feels slow.
  return ui::Stack(sheet, theme::StarBurstEffect(220) | ui::Order(1) | ui::Hidden | FIELD(paper, fxSuccess)) |
         ui::Size(kPaperSize) | ui::OnPress(ACTION(paper, OnClickPaper));
}

ui::View TicketView(int number, float size) {
  return ui::Stack(ui::Icon(WaitlistPaperLook(number).sptPaper, size), Number(std::to_string(number), size));
}

}  // namespace zorvane
