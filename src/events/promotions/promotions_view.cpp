/*
 * Builds the views of the two promotion posters. Each is a sheet with a banner of layered actors,
 * a note and a button that leads on, and the presses go to the popup's own methods. The first also
 * has a gift card, whose button and check mark are tied to popup fields, because the popup decides
 * at run time which of them is seen. The second shows the island of the chapter that its button
 * opens.
 */
#include "events/common/event_widgets.h"
#include "events/promotions/promotions.h"
#include "foundation/json_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/common.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

// The chapter's floating island under its name.
ui::View Island(int chapter) {
  // The title comes from the chapter table. Without a row for the chapter the island is left out
  // and the rest of the banner still stands.
  const FO_ChapterData* row = FindRow(&FO_ChapterData::ChapterID, chapter);
  if (!row) return {};
  // The chapter number is padded to two digits to match the picture names: 13 gives
  // ChapterBG_Group13, and 5 would give ChapterBG_Group05.
  return ui::Stack(
      ui::Icon(Format("FindPicture/ChapterBG/ChapterBG_Group{0:00}", chapter), 1000) | ui::At(0, 20) |
          ui::Plays(theme::Bob()),
      ui::Label(JsonManager::Instance().GetString(row->Title), theme::kTitle) | ui::Width(1100) | ui::At(0, 470));
}

}  // namespace

ui::View GlorpcakeView(PopupBoxEventGlorpcake& popup) {
  // The amount shown is the constant that OnClickReward pays, so the two can't drift apart. Button
  // and check mark are both built here; Start hides the button and shows the mark only if the gift
  // was taken.
  ui::View gift =
      ui::Row(InlineRewardView(ToReward(EItemClass::FOEnergy, -1, PopupBoxEventGlorpcake::kRewardEnergy), 140),
              theme::Note(Str::GlorpcakeGift, theme::kBody.Sized(50).Left()) | ui::Grow,
              theme::Button(Str::Claim, ACTION(popup, OnClickReward), {.width = 320, .height = 150}) |
                  ui::Plays(theme::Pulse()) | FIELD(popup, btRewardGet),
              theme::CheckMark(110) | FIELD(popup, imgGetCheck));
  return theme::Sheet(
      {.title = Str::GlorpcakeTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPink},
      EventBanner(
          "Events/CandyLand", 980, theme::Sparkles({1100, 800}, kWhite), Actor("Events/Glorp_Berry", 330, -420, 0.3f),
          Actor("Events/Glorp_Lemon", 300, 430, 0.6f), Actor("Events/Glorp", 640, 0),
          ui::Label(Localize(Str::GlorpcakeName), theme::kBigNumber) | ui::At(0, 340) | ui::Plays(theme::Sway(2))),
      theme::Note(Str::GlorpcakePitch),
      std::move(gift) | ui::Gap(theme::kGap) | ui::Padding(40, 0, 36, 10) | ui::Size(kSheetInnerWidth, 230) |
          ui::Background(theme::PaintCard, kWhite),
      theme::Button(Str::GlorpcakeVisit, ACTION(popup, OnClickGoLink), {.color = theme::kBlue, .width = 760}));
}

ui::View AnnouncementView(PopupBoxEventOpen& popup) {
  return theme::Sheet(
      {.title = Str::AnnouncementTitle, .close = ACTION(popup, OnClickClose), .confetti = true},
      EventBanner("Events/Clouds", 1200, theme::Rays(1100, kWhite.WithAlpha(0.45f)),
                  Island(PopupBoxEventOpen::kEventChapter), Actor("Mascot/Grumbo_Happy", 320, -450),
                  Actor("Mascot/Wembel_Happy", 300, 450, 0.5f),
                  theme::Starburst(Str::New) | ui::Pin(ui::kTopLeft, 70, -70) | ui::Plays(theme::Pulse())),
      theme::Note(Str::AnnouncementText),
      theme::Button(Str::AnnouncementGo, ACTION(popup, OnClickGoEvent), {.width = 720}));
}

}  // namespace zorvane
