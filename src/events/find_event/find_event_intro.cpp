/*
 * Builds the two popups that lead into an episode: a banner with its number, and a row of cards
 * telling who hides and how often. Both take the episode from the player's current chapter, so
 * that must be set before they open.
 */
#include "events/find_event/find_event_intro.h"

#include <algorithm>

#include "events/common/event_widgets.h"
#include "events/find_event/find_event.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "strings/common.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

// Chapter 300003 is episode 3; a chapter at or below the base counts as episode 1.
int CurrentEpisode() { return std::max(1, User().userInfo.currentChapter - kFindEventBase); }

// The place staggers the cards: the third, place 2, pops in with a delay of 0.2.
ui::View HiderCard(const FO_QuestObject& hider, int place) {
  return theme::Card(ui::Icon(SpriteManager::GetSpriteFindObject(hider.FindObjectID), 290) |
                         ui::Plays(theme::Sway(5, 2, place / 3.f)),
                     theme::Heading(Format("×{0}", hider.FindCount))) |
         ui::Size(400, 470) | ui::Plays(theme::PopIn().Delayed(0.1f * place));
}

}  // namespace

void PopupBoxEventFindWembelOpen::Start() { txEpisode->SetText(Localize(Str::EpisodeNumber, CurrentEpisode())); }

ui::View FindEventBannerView(PopupBoxEventFindWembelOpen& popup) {
  return theme::Sheet({.ribbon = theme::kPurple, .titleField = FIELD(popup, txEpisode)},
                      EventBanner("Events/Hideout", 620, Actor("Mascot/Grumbo_Happy", 400, -300),
                                  Speech(Str::FindEventReady, 600) | ui::At(240, 150)),
                      theme::Button(Str::Next, ACTION(popup, OnClickClose)));
}

// A quest without rows gives an empty row of cards; the note and the button stay.
ui::View FindEventObjectListView(PopupBoxEventFindWembelObjectList& popup) {
  const std::vector<FO_QuestObject> hiders = RowsWhere(&FO_QuestObject::QuestID, kFindEventBase + CurrentEpisode());
  return theme::Sheet(
      {.title = Str::FindEventListTitle, .ribbon = theme::kPurple, .mascot = "Mascot/Grumbo"},
      ui::Row(ui::Repeat(hiders.size(), [&](int place) { return HiderCard(hiders[place], place); })) | ui::Gap(28),
      theme::Note(Str::FindEventListText), theme::Button(Str::Start, ACTION(popup, OnClickClose)));
}

}  // namespace zorvane
