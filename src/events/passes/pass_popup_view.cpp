/*
 * Lays out both pass popups from shared parts: PassSheet puts together a banner, the progress bar,
 * the ladder of levels and the offer, and each pass gives its own title, colour and banner. The
 * ladder starts empty; PassPopup fills it with PassLevelView rows, in which a milestone stands
 * between the free and the paid cell. Parts bound with FIELD are switched and filled by the popup
 * and row classes.
 */
#include <array>

#include "events/common/event_widgets.h"
#include "events/passes/pass_popup.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

constexpr float kBannerHeight = 440;
// A row is 380 + 260 + 580 = 1220 wide: free cell, milestone, paid cell. The headings above the
// ladder use the same widths, so the columns line up.
constexpr float kFreeWidth = 380;
constexpr float kTrackWidth = 260;
constexpr float kPaidWidth = 580;
constexpr float kLevelHeight = 280;
constexpr Vec2 kClaimSize{270, 120};
constexpr Color kPaidFill = Rgb(0xEADDFF);

struct Season {
  StringId name;
  const char* landscape;
  const char* emblem;
};

// In calendar order, as SeasonBannerView takes month - 1 for the index.
constexpr std::array<Season, 12> kSeasons{{
    {Str::SeasonJanuary, "Events/Winter", "Icon/snowman"},
    {Str::SeasonFebruary, "Events/Winter", "Icon/heart-with-ribbon"},
    {Str::SeasonMarch, "Events/Spring", "Icon/hatching-chick"},
    {Str::SeasonApril, "Events/Spring", "Icon/cherry-blossom"},
    {Str::SeasonMay, "Events/Spring", "Icon/kite"},
    {Str::SeasonJune, "Events/Summer", "Icon/strawberry"},
    {Str::SeasonJuly, "Events/Summer", "Icon/sailboat"},
    {Str::SeasonAugust, "Events/Summer", "Icon/sunflower"},
    {Str::SeasonSeptember, "Events/Autumn", "Icon/red-apple"},
    {Str::SeasonOctober, "Events/Autumn", "Icon/jack-o-lantern"},
    {Str::SeasonNovember, "Events/Autumn", "Icon/maple-leaf"},
    {Str::SeasonDecember, "Events/Winter", "Icon/wrapped-gift"},
}};

ui::View PassBanner(Sprite landscape, Sprite mascot, Sprite emblem, StringId name) {
  return EventBanner(
      landscape, kBannerHeight, Actor(mascot, 300, -460),
      ui::Stack(theme::Rays(400, kWhite.WithAlpha(0.6f)), ui::Icon(emblem, 230) | ui::Plays(theme::Sway())) |
          ui::At(440, -10),
      ui::Label(Localize(name), theme::kOutlined.Sized(88)) | ui::Width(760) | ui::At(-20, 110));
}

// Button, tick and lock plate share this spot, so they take each other's place in a cell.
ui::Modifier OnLowerEdge() { return ui::Pin(ui::kBottom, 0, 14); }

ui::View ClaimButton(const ui::Command& claim) {
  return theme::Button(Str::Claim, claim, {.width = kClaimSize.x, .height = kClaimSize.y}) | OnLowerEdge();
}

ui::View Tick() { return ui::Stack(theme::CheckMark(96)) | OnLowerEdge(); }

// Lies over the claim button.
ui::View LockPlate() {
  // At 274 by 124 the plate is a little larger than the 270 by 120 button, so that it hides the
  // button's outline too.
  return ui::Stack(Padlock(76)) | ui::Size(kClaimSize.x + 4, kClaimSize.y + 4) | OnLowerEdge() | ui::Blocks |
         ui::Background(
             {.color = theme::kTrack, .radius = 38, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

ui::View Reward(const FO_RewardData& reward, const char* pictureName, const char* amountName) {
  return ui::Row(RewardPicture(reward, 116) | ui::Name(pictureName), RewardAmount(reward, 65) | ui::Name(amountName)) |
         ui::Gap(10);
}

ui::View RewardCell(ui::View rewards, float width, Color fill) {
  return std::move(rewards) | ui::Gap(36) | ui::Padding(0, 0, 0, 56) | ui::Size(width, 214) | ui::At(0, 16) |
         ui::Background(theme::PaintCard, fill);
}

// A stretch of the line that joins the levels, lit once its level is reached.
ui::View Milestone(UIEventPassContent& row, int number) {
  const auto stretch = [](Color color) {
    // Two units taller than the row, 282 against 280, so that the stretches of neighbouring rows
    // meet and the line has no gaps.
    return ui::Stack(ui::Plate({color}) | ui::Size(28, kLevelHeight + 2), theme::Badge("", color, 116) | ui::At(0, 44));
  };
  // The faint stretch stays in place, and Reflash switches the green one on over it once the level
  // is reached.
  return ui::Stack(stretch(theme::kFaintInk), stretch(theme::kGreen) | FIELD(row, objReached),
                   ui::Label(Format("{0}", number), theme::kTagText.Sized(56)) | ui::At(0, 44),
                   ui::Stack(ui::Label("", theme::kTagText.Sized(38)) | FIELD(row, txEnergyCount)) |
                       ui::Padding(14, 0) | ui::Size(kTrackWidth - 20, 62) | ui::At(0, -50) |
                       ui::Background({theme::kInk, kRound})) |
         ui::Size(kTrackWidth, kLevelHeight);
}

ui::View LevelRow(UIEventPassContent& row, const PassLevel& level) {
  // The row shows one free reward and two paid ones; a further entry in the level would need a
  // cell part of its own.
  ui::View free = ui::Row(Reward(level.free[0], "imgIconFree", "txCountFree"));
  ui::View paid = ui::Row(Reward(level.paid[0], "imgIconPaid1", "txCountPaid1"),
                          Reward(level.paid[1], "imgIconPaid2", "txCountPaid2"));
  // The button and the tick of a track are never on together, and until the level is reached
  // neither is. The lock plate is added last to lie over the paid button, which may be on while
  // the pass is unpaid.
  return ui::Row(RewardCell(std::move(free), kFreeWidth, kWhite) |
                     ui::With(ClaimButton(ACTION(row, OnClickGetFree)) | FIELD(row, btGetFree)) |
                     ui::With(Tick() | FIELD(row, imgGetCheckFree)),
                 Milestone(row, level.Level),
                 RewardCell(std::move(paid), kPaidWidth, kPaidFill) |
                     ui::With(ClaimButton(ACTION(row, OnClickGetPaid)) | FIELD(row, btGetPaid)) |
                     ui::With(Tick() | FIELD(row, imgGetCheckPaid)) | ui::With(LockPlate() | FIELD(row, imgLockPaid)));
}

ui::View TrackHeading(StringId name, Sprite icon, Color color, float width) {
  return ui::Row(ui::Icon(icon, 76), ui::Label(Localize(name), theme::kOutlined.Sized(56))) | ui::Gap(14) |
         ui::Size(width, 100) | ui::Background({color, 36});
}

ui::View Offer(PassPopup& popup) {
  // Str::Buy is what the button says until PassPopup::Start finds a price, and it stays if there
  // is none.
  return ui::Row(ui::Icon("Icon/crown", 140) | ui::Plays(theme::Wiggle()),
                 theme::Note(Str::PassOffer, theme::kOutlined.Sized(54).Wrapped().Left()) | ui::Grow,
                 theme::Button(Str::Buy, ACTION(popup, OnClickBuyPass), {.width = 400, .height = 160}) |
                     FIELD(popup, txPrice)) |
         ui::Gap(28) | ui::Padding(36, 0) | ui::Size(kSheetInnerWidth, 220) |
         ui::Background(
             {.color = theme::kPurple, .radius = 48, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

ui::View PassSheet(PassPopup& popup, StringId title, Color ribbon, ui::View banner) {
  ui::View progress = ui::Row(ui::Icon("Item/Energy", 110), theme::Bar(theme::kGold, 86, "") | ui::Grow |
                                                                FIELD(popup, imgGauge) | FIELD(popup, txProgress));
  ui::View ladder =
      theme::Well(ui::Row(TrackHeading(Str::Free, "Icon/wrapped-gift", theme::kBlue, kFreeWidth),
                          TrackHeading(Str::PassPremium, "Icon/crown", theme::kPurple, kPaidWidth)) |
                      ui::Gap(kTrackWidth),
                  ui::Scroll(ui::Column() | FIELD(popup, transContent)) | ui::Grow | FIELD(popup, scroll));
  // The offer is bound to objBuy, which is hidden once the pass is paid for.
  return theme::Sheet(
      {.title = title, .close = ACTION(popup, OnClickClose), .ribbon = ribbon, .height = 2520}, banner,
      ui::Column(std::move(progress) | ui::Gap(12) | ui::FillX, theme::Note(Str::PassRule, theme::kSmall)) | ui::FillX,
      std::move(ladder) | ui::Grow, Offer(popup) | FIELD(popup, objBuy));
}

}  // namespace

ui::View SeasonBannerView(int month) {
  // Takes months 1 to 12; for others at() throws std::out_of_range.
  const Season& season = kSeasons.at(month - 1);
  return PassBanner(season.landscape, "Mascot/Grumbo_Happy", season.emblem, season.name);
}

ui::View PassLevelView(PassKind kind, const PassLevel& level) {
  // Both kinds use the same layout: UIBoltPassContent derives from UIEventPassContent, so LevelRow
  // accepts it and PassPopup can fill either row through the base type.
  ui::View row = kind == PassKind::Season ? ui::Make<UIEventPassContent>(LevelRow, level)
                                          : ui::Make<UIBoltPassContent>(LevelRow, level);
  return std::move(row) | ui::Name("uIEventPassContents");
}

ui::View SeasonPassView(PopupBoxEventPass& popup) {
  // The season is not known until Start has looked it up, so its picture goes into the empty stack
  // of objSeason later. The fixed height keeps room for it.
  ui::View banner =
      ui::Stack(ui::Stack() | FIELD(popup, objSeason), CountdownView() | ui::At(-20, -10) | FIELD(popup, txRemainTime));
  return PassSheet(popup, Str::SeasonPassTitle, theme::kTeal, std::move(banner) | ui::Height(kBannerHeight));
}

ui::View VoltPassView(PopupBoxEventCatchThePass& popup) {
  return PassSheet(popup, Str::VoltPassTitle, theme::kBlue,
                   PassBanner("Events/Storm", "Mascot/Wembel_Happy", "Item/Volt", Str::VoltPassSlogan));
}

}  // namespace zorvane
