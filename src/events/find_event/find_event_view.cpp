/*
 * Lays out the find event's popup: the banner, a gauge per character, the scrolled list of
 * episodes and the hidden gift. Building it also fills the data that the popup works with: the
 * gauges get their NPCID, and uiFindWembelInfo and episodeGroups their entries. The view must
 * therefore be built before the popup's Start, which goes through both lists.
 */
#include <array>

#include "events/common/event_widgets.h"
#include "events/find_event/find_event.h"
#include "foundation/json_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/event_popups.h"

namespace zorvane {
namespace {

using Episode = PopupBoxEventFindWembel::EpisodeGroup;

constexpr std::array kPostcards{"Events/Spring", "Events/Summer", "Events/Autumn", "Events/Winter", "Events/Midnight"};

ui::View CharacterGauge(UIEventFindWembelInfo& gauge, const Event_FindWembel& firstStep) {
  // InitData and the OnEventFindWembel handler tell the gauges apart by this number, so it is set
  // as the gauge is built.
  gauge.NPCID = firstStep.NpcID;
  return theme::Card(ui::Row(ui::Icon(SpriteManager::GetSpriteFindObject(gauge.NPCID), 180) |
                                 ui::Plays(theme::Sway(4, 2.4f, gauge.NPCID % 3 / 3.f)),
                             StackedRewardView(ToReward(firstStep), 120)),
                     theme::Bar(theme::kPurple, 72, "") | ui::FillX | FIELD(gauge, imgGauge) | FIELD(gauge, txCount),
                     theme::CheckMark() | ui::Pin(ui::kTopRight, -26, -26) | FIELD(gauge, objAllPaid)) |
         ui::Width(406);
}

ui::Views CharacterGauges(PopupBoxEventFindWembel& popup) {
  ui::Views gauges;
  std::vector<int> shown;
  for (const Event_FindWembel& step : Rows<Event_FindWembel>()) {
    // The table has a row for each step; a character's first row makes the gauge, and its reward
    // is the one that GetReward pays. As the character has just been added, size() - 1 is its slot
    // below: 0 for the first, 1 for the second.
    if (!AddUnique(shown, step.NpcID)) continue;
    gauges.Add(ui::Make<UIEventFindWembelInfo>(CharacterGauge, step) | ITEM(popup, uiFindWembelInfo, shown.size() - 1));
  }
  return gauges;
}

// Lies over an episode's play button.
ui::View Cover(ui::View sign) { return ui::Stack(sign) | ui::Size(330, 190) | ui::Background({kWhite}) | ui::Blocks; }

ui::View EpisodeEntry(PopupBoxEventFindWembel& popup, Episode& episode) {
  const int chapter = kFindEventBase + episode.chapterNum;
  const std::vector<FO_QuestObject> hiders = RowsWhere(&FO_QuestObject::QuestID, chapter);
  int hiding = 0;
  for (const FO_QuestObject& hider : hiders) hiding += hider.FindCount;

  // The picked hider changes with the episode: of three hiders, episode 4 shows index 4 % 3 = 1.
  // The empty check also keeps the remainder from dividing by zero.
  ui::View peeper =
      hiders.empty()
          ? ui::View()
          : ui::Icon(SpriteManager::GetSpriteFindObject(hiders[episode.chapterNum % hiders.size()].FindObjectID), 130);
  ui::View postcard =
      ui::Stack(theme::Banner(kPostcards[(episode.chapterNum - 1) % kPostcards.size()], 320, 196),
                ui::Stack(peeper) | ui::At(-24, 4) | ui::Rotate(14), ui::Icon("Scenery/bush", 150) | ui::At(20, -40));
  ui::View words =
      ui::Column(ui::Label("", theme::kHeading.Left()) | ui::FillX | FIELD(episode, txDesc),
                 ui::Label(Localize(Str::FindEventHiding, hiding), theme::kSmall.Sized(46).Left()) | ui::FillX);
  // Both covers block the button, so a locked or a cleared episode can't be entered. Episode 1 has
  // no lock, which leaves objLock null; Start checks for that.
  ui::View controls =
      ui::Stack(theme::Button(Str::Play, ACTION(popup, OnClickEnterChapter, chapter), {.width = 300, .height = 150}),
                episode.chapterNum > 1 ? Cover(Padlock(110)) | FIELD(episode, objLock) : ui::View(),
                Cover(theme::CheckMark(120)) | FIELD(episode, objClear));
  // ScrollMove reckons with this height, so change it through the constant.
  return ui::Row(postcard, std::move(words) | ui::Grow, controls) | ui::Gap(28) | ui::Padding(20, 0, 24, 10) |
         ui::Size(1220, PopupBoxEventFindWembel::kEpisodeHeight) | ui::Background(theme::PaintCard, kWhite) |
         ui::Name("episodeGroups") | ui::Name("EpisodeGroup");
}

ui::View EpisodeList(PopupBoxEventFindWembel& popup) {
  // Counts up until a quest is missing: with 300001 to 300003 in the table there are three
  // episodes, and one after a gap would not be listed. The groups are all added before the entries
  // are built, because these take references into the vector, which its growth would invalidate.
  for (int number = 1; FindRow(&FO_QuestData::QuestID, kFindEventBase + number); ++number)
    popup.episodeGroups.push_back({number});
  const auto entry = [&](int index) { return EpisodeEntry(popup, popup.episodeGroups[index]); };
  return ui::Column(ui::Repeat(popup.episodeGroups.size(), entry)) | ui::Gap(PopupBoxEventFindWembel::kEpisodeGap) |
         ui::Name("rectScrollContent");
}

// A present shakes, and the character jumps out of it.
ui::View Surprise(PopupBoxEventFindWembel& popup) {
  // The box pops up by 0.3 and shakes until 0.7; the character starts at 0.65, so the two overlap,
  // and stands at 1. OnAnimEnd at 1.6 leaves a moment to look before the callback set in Start
  // pays the reward.
  const Clip unwrap = Clip("Reward")
                          .On("objBox")
                          .Scale({{0, 0}, {0.3, 1, Ease::OutBack}})
                          .Rotation({{0.3, 0}, {0.4, 9}, {0.5, -9}, {0.6, 9}, {0.7, 0}})
                          .On("imgRewardNpc")
                          .Scale({{0.65, 0}, {1, 1, Ease::OutBack}})
                          .Y({{0.65, -380}, {1, 0, Ease::OutBack}})
                          .Event(1.6f, "OnAnimEnd");
  return theme::Overlay(theme::Rays(1500), ui::Icon({}, 440) | ui::At(0, 300) | FIELD(popup, imgRewardNpc),
                        ui::Icon("Icon/wrapped-gift", 520) | ui::At(0, -100) | ui::Name("objBox"),
                        ui::Label(Localize(Str::FindEventGift), theme::kTitle) | ui::At(0, -520)) |
         ui::Plays(unwrap) | ui::Has<AnimEndEvent>;
}

}  // namespace

ui::View FindEventView(PopupBoxEventFindWembel& popup) {
  return theme::Sheet({.title = Str::FindEventTitle,
                       .close = ACTION(popup, OnClickClose),
                       .ribbon = theme::kPurple,
                       .height = 2480},
                      EventBanner("Events/Hideout", 420, Actor("Mascot/Grumbo", 320, -440),
                                  Speech(Str::FindEventRule, 620) | ui::At(60, 90)),
                      ui::Row(CharacterGauges(popup)) | ui::Gap(24),
                      theme::Well(ui::Scroll(EpisodeList(popup)) | ui::Grow | FIELD(popup, scroll)) | ui::Grow) |
         ui::With(Surprise(popup) | ui::Hidden | FIELD(popup, animEndEventReward));
}

}  // namespace zorvane
