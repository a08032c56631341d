/*
 * Lays out the one result view that all six games share and registers it under each game's popup
 * type. The builders only place empty widgets and store them in the popup's fields;
 * ArcadeResultPopup::Start puts in the texts and pictures and chooses what is visible. What
 * differs between games comes from the column.
 */
#include "arcade/frame/arcade_column.h"
#include "arcade/frame/counter_shelf.h"
#include "arcade/frame/result_popup.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

// GetScores gives three lines, and ShowRanking fills no more lines than there are widgets.
constexpr int kRecordLines = 3;

ui::View RecordLineView(WRRecordLine& line) {
  const ShapeStyle highlight{.color = Rgb(0xFFE48A), .radius = 48, .outline = 8, .outlineColor = theme::kOrange};
  // Rank, face and score have fixed widths and the name takes the rest, so the columns line up
  // from one record to the next.
  ui::View cells = ui::Row(ui::Label("", theme::kLabel.Left()) | ui::Width(260) | FIELD(line, txRank),
                           ui::Icon({}, 116) | FIELD(line, imgFace),
                           ui::Label("", theme::kLabel.Left()) | ui::Grow | FIELD(line, txName),
                           ui::Label("", theme::kLabel.Sized(58).Right()) | ui::Width(440) | FIELD(line, txScore));
  // The highlight comes first in the stack and so lies behind the cells. Its negative margin lets
  // it stand out 14 beyond the card at the sides. InitData shows it only on the player's own line.
  return ui::Stack(ui::Plate(highlight) | ui::Fill | ui::Margin(-14, -2) | FIELD(line, myRankGroup),
                   std::move(cells) | ui::Gap(24) | ui::Fill | ui::Padding(40, 0, 40, 6)) |
         ui::FillX | ui::Height(150) | ui::Background(theme::PaintCard, kWhite);
}

ui::View ScoreStage(ArcadeResultPopup& popup) {
  const auto host = [](Sprite picture, const Clip& motion) {
    return ui::Icon(picture, 420) | ui::Pivot(ui::kBottom) | ui::Plays(motion);
  };
  ui::View party =
      ui::Stack(theme::Sparkles({900, 380}), theme::Confetti(),
                ui::Icon("Icon/party-popper", 220) | ui::At(-420, -60) | ui::Plays(theme::Sway()),
                ui::Icon("Icon/sports-medal", 220) | ui::At(420, -60) | ui::Plays(theme::Sway(5, 2.4f, 0.5f)));
  // Both hosts occupy the same place. ShowScore turns on the happy one together with the party for
  // a record, and the other one otherwise.
  return ui::Stack(theme::Rays(760), std::move(party) | ui::Float | FIELD(popup, objNewRecord),
                   host(popup.column->happyHost, theme::Bob(12, 0.7f)) | FIELD(popup, imgNewRecord),
                   host(popup.column->host, theme::Breathe()) | FIELD(popup, imgNormal)) |
         ui::Height(420);
}

// Wins, rounds and combos share the name txWin.
const char* CountFieldName(ArcadeCount count) {
  if (count == ArcadeCount::Metres) return "txDistance";
  return count == ArcadeCount::Time ? "txTime" : "txWin";
}

ui::View ScoreLines(ArcadeResultPopup& popup) {
  // Every game stores its label in the same txCount; only the name bound with it depends on what
  // the game counts.
  const ui::FieldBinder countField(popup.txCount, CountFieldName(popup.column->count));
  ui::View count = ui::Stack(ui::Label("", theme::kTagText.Sized(62)) | countField) | ui::Padding(50, 0) |
                   ui::Height(92) | ui::Background({theme::kInk, kRound});
  return ui::Column(ui::Label("", theme::kBigNumber.Sized(150)) | FIELD(popup, txScore) |
                        ui::Plays(theme::PopIn().Delayed(0.2f)),
                    count) |
         ui::Gap(10);
}

ui::View NextTrophy(ArcadeResultPopup& popup) {
  ui::View words = ui::Column(ui::Label("", theme::kLabel.Sized(60).Left()) | ui::FillX | FIELD(popup, txGetInfo),
                              ui::Label("", theme::kLabel.Sized(48).Left()) | ui::FillX | FIELD(popup, txCondition));
  return theme::Well(ui::Row(ui::Icon({}, 170) | FIELD(popup, imgTrophy), std::move(words) | ui::Grow) | ui::Gap(36) |
                     ui::FillX) |
         ui::Padding(40, 8, 40, 20) | ui::FillX | ui::Name("objTrophy");
}

ui::View Earnings(ArcadeResultPopup& popup) {
  const auto earned = [](ui::View icon, ui::View amount) {
    return theme::Card(ui::Row(icon, amount) | ui::Gap(24)) | ui::Padding(24, 10, 24, 20) | ui::Size(420, 160);
  };
  // The emitter hangs on the coupon card, and ShowEarnings aims it at the counter on the shelf, so
  // the coupons fly from the one to the other.
  return ui::Row(earned(ui::Icon("Item/Coupon", 130), theme::Heading("") | FIELD(popup, txCouponGetCount)) |
                     ui::With(FlyingRewardView() | FIELD(popup, Fx_ParticleReward)),
                 earned(theme::Starburst("XP", theme::kPurple, 124), theme::Heading("") | FIELD(popup, txExp))) |
         ui::Gap(theme::kGap);
}

ui::View Buttons(ArcadeResultPopup& popup) {
  constexpr TextStyle kCaption = theme::kOutlined.Sized(74);
  // The price stays blank until Start writes the row's NeedEnterCount, which belongs to the same
  // row that OnClickRestart charges by.
  ui::View again = ui::Row(ui::Label(Localize(Str::ArcadeAgain), kCaption), ui::Icon("Item/Coin", 96),
                           ui::Label("", kCaption) | FIELD(popup, txNeedCoinIcon));
  return theme::ButtonRow(
      theme::Button(Str::ArcadeHall, ACTION(popup, OnClickClose), {theme::kBlue}),
      theme::ButtonWith(std::move(again) | ui::Gap(16), ACTION(popup, OnClickRestart), {.width = 700}));
}

ui::View ResultView(ArcadeResultPopup& popup, const ArcadeColumn& column) {
  // This has to come first: ScoreStage and ScoreLines below read popup.column, and so does Start
  // later. Only the address is kept, so the column must outlive the popup.
  popup.column = &column;
  // The index puts each line in its own place in wrRecordLines, which must run from top to bottom
  // because ShowRanking pairs entries and lines by position.
  const auto line = [&](int i) { return ui::Make<WRRecordLine>(RecordLineView) | ITEM(popup, wrRecordLines, i); };
  ui::View purse = ui::Row(theme::Pill("Item/Coin") | FIELD(popup, txGameCoin),
                           theme::Pill("Item/Coupon") | FIELD(popup, txCouponCount));
  return theme::Sheet({.ribbon = column.color, .titleField = FIELD(popup, txTitle)}, ScoreStage(popup),
                      ScoreLines(popup), ui::Column(ui::Repeat(kRecordLines, line)) | ui::Gap(14) | ui::FillX,
                      NextTrophy(popup), Earnings(popup), Buttons(popup)) |
         ui::With(CounterShelfView(std::move(purse)));
}

// One sample suits every game, since it has both a count of 24 and a time of 44 seconds, and
// CountText picks the one that the column asks for.
PopupParam SampleResult() {
  return ArcadeResultParam{
      .result = {.play = {.score = 1'676'000, .count = 24, .time = TimeSpan(0, 0, 44)}, .iExp = 18}};
}

// The class gives the popup its type and the pack gives it its column; the view is the same for
// all, as it takes the common base class.
template <class Result>
void RegisterResult(EGamePackType pack) {
  const ArcadeColumn& column = ColumnOf(pack);
  const auto view = [&column](ArcadeResultPopup& popup) { return ResultView(popup, column); };
  RegisterPopup<Result>(column.resultPopup, view, SampleResult);
}

}  // namespace

void RegisterResultPopups() {
  RegisterResult<PopupBoxWRResult>(EGamePackType::WembelRun);
  RegisterResult<PopupBoxRSPResult>(EGamePackType::TreeFrogRSP);
  RegisterResult<PopupBoxZiz007Result>(EGamePackType::Ziz007);
  RegisterResult<PopupBoxWemtrisResult>(EGamePackType::Wemtris);
  RegisterResult<PopupBoxWaitlistResult>(EGamePackType::Waitlist);
  RegisterResult<PopupBoxRhythmResult>(EGamePackType::VudIvere);
}

}  // namespace zorvane
