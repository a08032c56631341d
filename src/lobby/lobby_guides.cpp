/*
 * Builds the lobby's three guide popups and records when two of them have been seen.
 * RegisterLobbyGuides ties each popup type to its class and view, so it has to run before any of
 * them is shown. The welcome and price guides set their flag in Close and save it, while the catch
 * guide keeps no record here.
 */
#include "lobby/lobby_guides.h"

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/guide_book.h"
#include "startup/backend_manager.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

ui::View Page(Sprite picture, StringId heading, StringId text) {
  return GuidePage(ui::Backdrop(picture), heading, text);
}

// The fixed size gives the catch and price guides pictures of the same shape.
ui::View Illustration(Sprite picture) { return theme::Banner(picture, 1220, 856); }

// A line of words that ends in an amount.
ui::View AmountLine(StringId words, Sprite icon, ui::View amount) {
  return theme::Well(ui::Row(theme::Note(words, theme::kLabel), ui::Icon(icon, 120), amount) | ui::Gap(20)) | ui::FillX;
}

ui::View GuideLobbyView(PopupBoxGuideLobby& guide) {
  // One command serves both the sheet's close button and the page viewer, so leaving early and
  // finishing take the same path.
  const ui::Command close = ACTION(guide, OnClickClose);
  return theme::Sheet(
      {.title = Str::GuideWelcomeTitle, .close = close, .mascot = "Mascot/Grumbo_Happy"},
      GuideView(
          close, Page("Lobby/Guide/Find", Str::GuideFindHeading, Str::GuideWelcomeFind) | ui::Name("objGuide1"),
          Page("Lobby/Guide/Chapters", Str::NewsIslands, Str::GuideWelcomeChapters) | ui::Name("objGuide2"),
          Page("Lobby/Guide/Rewards", Str::GuideRewardsHeading, Str::GuideWelcomeRewards) | ui::Name("objGuide3")));
}

ui::View GuideCatchLobbyView(PopupBoxGuideCatchLobby& guide) {
  return theme::Sheet(
      {.title = Str::CatchModeLabel, .ribbon = theme::kPurple, .confetti = true}, Illustration("Lobby/Guide/Catch"),
      theme::Note(Str::GuideCatchGauge, theme::kBody.Sized(60)),
      AmountLine(Str::GuideCatchGift, "Item/Volt", theme::Heading(Format("+{0:#,##0}", kFirstGaugeGift))),
      theme::Button(Str::Ok, ACTION(guide, OnClickClose)));
}

ui::View GuideNubbOpenView(PopupBoxGuideNubbOpen& guide) {
  return theme::Sheet({.title = Str::GuidePriceTitle, .ribbon = theme::kBlue}, Illustration("Lobby/Guide/Price"),
                      theme::Note(Str::GuidePriceFree, theme::kBody.Sized(60)),
                      AmountLine(Str::GuidePriceNow, "Item/Cash", theme::Heading("") | FIELD(guide, txPrice)),
                      theme::Button(Str::Ok, ACTION(guide, OnClickClose)));
}

}  // namespace

void PopupBoxGuideLobby::Close() {
  User().userInfo.isGuideLobby = true;
  BackendManager::Instance().LogAnalyticsEvent(EAnalyticsLogEvent::tutorial_complete_lobby);
  Save(ESaveData::UserInfo);
  // Runs last, so that the callback already finds the guide marked as seen and saved. It is
  // optional, hence the test.
  if (param.actClose) param.actClose();
}

// Reads the same table value as the buy button on the chapter banner, so the two prices agree.
void PopupBoxGuideNubbOpen::Start() { txPrice->SetNumber(FirstRow<FO_ConstValue>().ChapterBuyCost); }

void PopupBoxGuideNubbOpen::Close() {
  // ChapterBanner::Reflash checks this flag and stops opening the guide once it is set.
  User().userInfo.isGuideNubbOpen = true;
  Save(ESaveData::UserInfo);
}

void RegisterLobbyGuides() {
  RegisterPopup<PopupBoxGuideLobby>(PopupBoxType::PopupBoxGuideLobby, GuideLobbyView);
  RegisterPopup<PopupBoxGuideCatchLobby>(PopupBoxType::PopupBoxGuideCatchLobby, GuideCatchLobbyView);
  RegisterPopup<PopupBoxGuideNubbOpen>(PopupBoxType::PopupBoxGuideNubbOpen, GuideNubbOpenView);
}

}  // namespace zorvane
