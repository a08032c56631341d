/*
 * Turns a chapter's statements into one Story in a single run of Planner. Areas are planned first,
 * because quests look up the furthest open one by episode and characters are checked against them.
 * The thirteen episode quests then go to the front of story.quests, where missions find them by
 * position. Episodes and catch quests deal from the same finds through one running counter, and
 * characters are numbered as they are added, so reordering the steps changes ids and wants. The
 * Story points at the chapter's statements, which must outlive it; content that breaks a rule ends
 * the plan at the statement to blame.
 */
#include "bake/maps/story.h"

#include <set>

#include "bake/text.h"

namespace zorvane::bake::maps {
namespace {

constexpr int kEpisodes = 13;
constexpr int kCatchEpisodes = 12;
constexpr int kMissions = 6;
constexpr int kLastChapter = 15;
// Chapter 2 has quests 51 to 63 for its episodes, errands from 71 and objects 251 to 300.
constexpr int kIdsPerChapter = 50;
constexpr int kFirstErrand = 20;
constexpr int kSharedObjects = 200;
constexpr int kRepeatBase = 1000;
constexpr int kWembelBase = 1000;
constexpr int kPreviewBase = 100000;
constexpr int kEventBase = 200000;
constexpr int kFindEventBase = 300000;
constexpr int kFirstRepeatEpisode = 2;
constexpr int kLeastRegulars = 6;
constexpr int kLeastEventRegulars = 4;
constexpr int kMostKindsAnEpisode = 9;
// How far the camera may look over the clouds, and the least that holds its widest view.
constexpr double kPeek = 340;
constexpr Point kLeastBound{1800, 3000};

Reward ParseReward(const std::string& text, const Statement& blamed) {
  using enum EItemClass;
  static const std::map<std::string, Reward> kItems = {
      {"coins", {MiniGameCoin}},  {"volts", {MiniGameOpen}}, {"energy", {FOEnergy}},     {"marker", {FOItem, 1}},
      {"ufo", {FOItem, 2}},       {"magnet", {FOItem, 3}},   {"magnifier", {FOItem, 4}}, {"cash", {GameCash}},
      {"clock", {TimeResetItem}}, {"coupons", {GameCoupon}}};
  const std::vector<std::string> sides = Split(text, "*");
  if (!kItems.contains(sides[0])) blamed.Fail("'" + text + "' is not a reward like energy*10");
  Reward reward = kItems.at(sides[0]);
  if (sides.size() > 1) reward.amount = blamed.ToNumber(sides[1]);
  return reward;
}

const Statement& BaseArea(const Chapter& chapter) {
  const auto areas = chapter.All("area");
  return areas.empty() ? chapter.Get("area") : *areas.front();
}

class Planner {
 public:
  Planner(const Chapter& chapter, const Chapter& scenery) : chapter(chapter), scenery(scenery), id(chapter.Id()) {
    story.chapter = id;
    story.findables = FindablesOf(chapter);
  }

  Story Plan() {
    if (story.IsEvent()) {
      PlanEvent();
    } else {
      if (id < 1 || id > kLastChapter) chapter.Get("chapter").Fail("chapters are numbered from 1 to 15");
      PlanAreas();
      PlanEpisodes();
      PlanMissions();
      PlanPieces();
      PlanErrands();
      PlanRegulars(kRepeatBase + id * 100, EQuestType::NPC, kLeastRegulars);
      if (chapter.Find("recipe")) PlanCatchQuests();
    }
    return std::move(story);
  }

 private:
  int ObjectId(const std::string& name, const Statement& blamed) const {
    // Searched from the end, where the chapter's own objects are, so that one of them hides a
    // library object of the same name.
    const auto found = std::find_if(story.findables.rbegin(), story.findables.rend(),
                                    [&](const Findable& findable) { return findable.Name() == name; });
    if (found == story.findables.rend()) blamed.Fail("no 'object' statement names '" + name + "'");
    return found->id;
  }

  // The words after the first, each `name*count`.
  std::vector<Want> Wants(const Statement& statement) const {
    statement.Word(1);
    std::vector<Want> wants;
    for (std::size_t index = 1; index < statement.words.size(); ++index) {
      const std::vector<std::string> sides = Split(statement.words[index], "*");
      const Want want{ObjectId(sides[0], statement),
                      sides.size() > 1 ? static_cast<int>(statement.ToNumber(sides[1])) : 1};
      const auto isTwin = [&](const Want& other) { return other.object == want.object; };
      // Missions rely on no object being asked for twice in one quest: each match adds the quest's
      // id.
      if (want.count < 1 || std::any_of(wants.begin(), wants.end(), isTwin)) {
        statement.Fail("ask for '" + sides[0] + "' once, with a count of 1 or more");
      }
      wants.push_back(want);
    }
    return wants;
  }

  // The next `kinds` of the chapter's finds, in turn, with `total` placements among them.
  std::vector<Want> DealWants(int kinds, int total) {
    const Statement& finds = chapter.Get("finds");
    const std::set<std::string> different(finds.words.begin(), finds.words.end());
    // Twice the most kinds of one deal: two deals in a row then never share an object, even where
    // the list starts over.
    if (different.size() != finds.words.size() || different.size() < 2 * kMostKindsAnEpisode) {
      finds.Fail("name at least 18 objects, each once");
    }
    std::vector<Want> wants;
    for (int kind = 0; kind < kinds; ++kind) {
      // The first total % kinds objects get one more. Episode 13 splits 30 among 9 kinds as 4, 4,
      // 4 and six 3s; the step after the loop makes that 5, 4, 4, five 3s and 2.
      const int count = total / kinds + (kind < total % kinds);
      wants.push_back({ObjectId(finds.words[dealt++ % finds.words.size()], finds), count});
    }
    if (wants.back().count > 2) {
      ++wants.front().count;
      --wants.back().count;
    }
    return wants;
  }

  // The statement's own `reward=`, failing that the list's entries in turn.
  Reward RewardOf(const Statement* statement, const std::string& list, std::size_t turn) const {
    if (statement && statement->options.contains("reward")) return ParseReward(statement->Option("reward"), *statement);
    chapter.Setting(list);
    // `turn` counts from 0 and starts over at the end of a short list.
    return ParseReward(chapter.List(list)->at(turn % chapter.List(list)->size()), chapter.Get("chapter"));
  }

  int AreaOfEpisode(int episode) const {
    // Areas are kept in the order they open, so the count less one is the index of the last one
    // open. With areas from episodes 1, 4 and 8, episode 5 gives 1.
    return std::count_if(story.areas.begin(), story.areas.end(),
                         [&](const Area& area) { return area.episode <= episode; }) -
           1;
  }

  int AddCharacter(const Statement& statement, Point foot, int area) {
    // The foot must be at least 100 inside one single area that is open by then; neighbouring
    // areas are not joined for this.
    const auto holds = [&](const Area& open) { return open.rect.Grown(-100).Contains(foot); };
    if (std::none_of(story.areas.begin(), story.areas.begin() + area + 1, holds)) {
      statement.Fail("the character stands under or too near the clouds when the quest is asked");
    }
    story.characters.push_back({id * 100 + static_cast<int>(story.characters.size()) + 1, &statement, foot});
    return story.characters.back().id;
  }

  void CheckBound(const Rect& bound, const Statement& blamed) const {
    if (bound.Size().x < kLeastBound.x || bound.Size().y < kLeastBound.y) blamed.Fail("must be at least 1800x3000");
  }

  void PlanAreas() {
    Rect open = BaseArea(chapter).Corners();
    CheckBound(open, BaseArea(chapter));
    for (const Statement* statement : chapter.All("area")) {
      Area area{statement->Corners(), statement->Integer(0)};
      const int before = story.areas.empty() ? 0 : story.areas.back().episode;
      // `before` is 0 for the first area, so only episode 1 passes for it; each later one must
      // open after the one before.
      if (area.episode <= before || area.episode > (story.areas.empty() ? 1 : kEpisodes)) {
        statement->Fail("areas open in order, the first in episode 1 and the last by episode 13");
      }
      for (const Area& other : story.areas) {
        if (other.rect.Overlaps(area.rect)) statement->Fail("the area overlaps an earlier one");
      }
      // The box round all areas so far, so it can take in ground that is still covered.
      open = open.Joined(area.rect);
      // One key for each episode since the area before: one opening in episode 4 after episode 1
      // needs 3, paid by episodes 1 to 3.
      area.keys = statement->Option("by") == "reward" ? 0 : area.episode - before;
      area.cameraBound = open.Grown(kPeek).Within(chapter.Bounds());
      area.keyAnchor = area.rect.Centre();
      if (!story.areas.empty() && area.keys > 0) {
        Area& last = story.areas.back();
        // The anchor is set on the area before, for the time when that one is the furthest open.
        // It is the point of the new area nearest to the old centre, pulled back to where the
        // camera can reach. The limit on y comes last and so wins.
        last.keyAnchor = last.cameraBound.Grown(-220).Nearest(area.rect.Grown(-110).Nearest(last.rect.Centre()));
        last.keyAnchor.y = std::max(last.keyAnchor.y, 700.0);
      }
      story.areas.push_back(area);
    }
  }

  const Statement* EpisodeStatement(int episode) const {
    for (const Statement* statement : chapter.All("episode")) {
      if (statement->Integer(0) == episode) return statement;
    }
    return nullptr;
  }

  void PlanEpisodes() {
    for (int episode = 1; episode <= kEpisodes; ++episode) {
      const Statement* own = EpisodeStatement(episode);
      Quest quest{.id = (id - 1) * kIdsPerChapter + episode,
                  .source = own ? own : &chapter.Get("finds"),
                  .episode = episode,
                  .area = AreaOfEpisode(episode)};
      const int kinds = std::min(kMostKindsAnEpisode, 3 + episode / 2);
      // The first word is the episode's number, so a statement with no more words keeps the dealt
      // wants and can still set the reward.
      quest.wants = own && own->words.size() > 1 ? Wants(*own) : DealWants(kinds, 4 + 2 * episode);
      const Area* next = quest.area + 1 < std::ssize(story.areas) ? &story.areas[quest.area + 1] : nullptr;
      const bool opensNext = next && next->episode == episode + 1;
      const bool paysKey = next && next->keys > 0;
      // If the next area opens in episode 4 by keys, episodes 1 to 3 each pay a key, and episode 3
      // pays no EpisodeAdd. If it opens by reward, no keys are paid and episode 3 pays both
      // MapOpen and EpisodeAdd.
      if (paysKey) quest.rewards.push_back({EItemClass::WembelKey});
      quest.rewards.push_back(RewardOf(own, "episode-rewards", episode - 1));
      if (opensNext && !paysKey) quest.rewards.push_back({EItemClass::MapOpen, id * 100 + quest.area + 1});
      // An area that keys open pays the episode itself, so nothing is asked for while it is still under the clouds.
      if (!opensNext || !paysKey) quest.rewards.push_back({EItemClass::EpisodeAdd, id});
      story.quests.push_back(quest);
    }
  }

  // Each mission is after the commonest object of two episodes.
  void PlanMissions() {
    std::set<int> taken;
    for (int number = 0; number < kMissions; ++number) {
      Mission best;
      // Indexes count from 0: mission 0 covers episodes 2 and 3, the last one 12 and 13. Only
      // objects wanted in the first of the two are candidates.
      for (const Want& want : story.quests[2 * number + 1].wants) {
        Mission mission{{want.object, 0}, {}, RewardOf(nullptr, "mission-rewards", number)};
        for (const Quest& quest : {story.quests[2 * number + 1], story.quests[2 * number + 2]}) {
          for (const Want& other : quest.wants) {
            if (other.object != want.object) continue;
            mission.want.count += other.count;
            mission.quests.push_back(quest.id);
          }
        }
        // The first candidate is taken in any case, so the mission has an object even if all are
        // taken. A later one must be strictly commoner and new to the missions; on a tie the
        // earlier stays.
        if (best.quests.empty() || (mission.want.count > best.want.count && !taken.contains(want.object)))
          best = mission;
      }
      taken.insert(best.want.object);
      story.missions.push_back(best);
    }
  }

  void PlanPieces() {
    const Statement& statement = chapter.Get("host");
    const int host = AddCharacter(statement, statement.At(), AreaOfEpisode(2));
    for (int number = 1; number <= kPieces; ++number) {
      // Piece 1 of chapter 2 is 201; its quest and the object it asks for are both 10201. Each
      // quest waits for the one before and for its own episode, 2 to 13.
      const int piece = id * 100 + number;
      story.quests.push_back({.id = kCollectionBase + piece,
                              .source = &statement,
                              .type = EQuestType::Collection,
                              .episode = number + 1,
                              .afterQuest = number > 1 ? kCollectionBase + piece - 1 : 0,
                              .character = host,
                              .wants = {{kCollectionBase + piece, 1}},
                              .rewards = {{EItemClass::FOCollectionItem, piece}},
                              .area = AreaOfEpisode(number + 1)});
    }
  }

  void PlanErrands() {
    int number = 0;
    for (const Statement* statement : chapter.All("errand")) {
      const int episode = statement->Number("episode", 0);
      if (episode < 1 || episode > kEpisodes) statement->Fail("an errand needs episode=1 to 13");
      const int area = AreaOfEpisode(episode);
      // Read before `number` goes up below: the first errand takes the list's first entry, unless
      // it names its own reward, and in chapter 2 has id 71.
      const Reward reward = RewardOf(statement, "errand-rewards", number);
      story.quests.push_back({.id = (id - 1) * kIdsPerChapter + kFirstErrand + ++number,
                              .source = statement,
                              .type = EQuestType::NPC,
                              .episode = episode,
                              .character = AddCharacter(*statement, statement->At(), area),
                              .wants = Wants(*statement),
                              .rewards = {reward},
                              .request = TextsOf(*statement),
                              .area = area});
    }
  }

  void PlanRegulars(int idBase, EQuestType type, int least) {
    const auto regulars = chapter.All("regular");
    // The places come from the scenery's regulars by position; an event says who comes and what
    // they want, not where they stand.
    const auto places = scenery.All("regular");
    if (std::ssize(regulars) < least)
      chapter.Get("chapter").Fail("needs " + std::to_string(least) + " regulars or more");
    const int area = AreaOfEpisode(kFirstRepeatEpisode);
    int questId = idBase;
    for (std::size_t index = 0; index < regulars.size(); ++index) {
      const Statement& statement = *regulars[index];
      if (index >= places.size()) statement.Fail("the scenery has no place for another regular");
      Quest quest{.source = &statement,
                  .type = type,
                  .character = AddCharacter(statement, places[index]->At(), area),
                  .wants = Wants(statement),
                  .area = area};
      // All try-out characters say the same, and each of their quests is offered only once.
      const bool isTryOut = type == EQuestType::Preview;
      if (!isTryOut) quest.request = TextsOf(statement);
      for (int left = isTryOut ? statement.Number("quests", 1) : 1; left > 0; --left) {
        quest.id = ++questId;
        story.quests.push_back(quest);
      }
    }
  }

  void PlanEvent() {
    const Rect range = RangeOf(chapter.Find("range") ? chapter : scenery);
    CheckBound(range, chapter.Get("chapter"));
    // Pushed before the regulars are planned, which need an open area. Its episode is 1 by
    // default, so AreaOfEpisode gives 0.
    story.areas.push_back({.rect = range, .cameraBound = range});
    // Tested from the highest ids down. A find event is a single quest with the event's own id;
    // event 200003 numbers its quests from 200301.
    if (id > kFindEventBase) {
      const Statement& statement = chapter.Get("episode");
      story.quests.push_back({.id = id, .source = &statement, .episode = 1, .wants = Wants(statement)});
    } else if (id >= kEventBase) {
      PlanRegulars(kEventBase + (id - kEventBase) * 100, EQuestType::NPC, kLeastEventRegulars);
    } else {
      PlanRegulars(kPreviewBase + (id - kPreviewBase) * 100, EQuestType::Preview, 1);
    }
  }

  // An episode is a chain: catching one Wembel shows what it has hidden, and the next Wembel.
  void PlanCatchQuests() {
    CheckBound(RangeOf(chapter), chapter.Get("chapter"));
    int questId = (id - 1) * kIdsPerChapter;
    for (int episode = 1; episode <= kCatchEpisodes; ++episode) {
      // 4 x 2 and 8 x 3 links make 32 quests, which fit into the chapter's 50 ids.
      const int wembels = episode <= 4 ? 2 : 3;
      for (int link = 0; link < wembels; ++link) {
        ++questId;
        // Chapter 1 begins with quests 1 and 2 for Wembels 1001 and 1002; the second waits for
        // 1001, the first has no Wembel to wait for.
        CatchQuest quest{questId, episode, kWembelBase + questId, link > 0 ? kWembelBase + questId - 1 : 0};
        quest.wants = DealWants(episode <= 6 ? 2 : 3, 3 + episode / 3);
        // Only the last link of an episode asks for its recipe item, numbered like the pieces:
        // 10201 for chapter 2, episode 1.
        if (link == wembels - 1) {
          quest.recipe = kCollectionBase + id * 100 + episode;
          quest.wants.push_back({quest.recipe, 1});
        }
        story.catchQuests.push_back(quest);
      }
    }
  }

  const Chapter& chapter;
  const Chapter& scenery;
  int id;
  Story story;
  // Never set back, so catch quests go on where the episodes stopped.
  std::size_t dealt = 0;
};

}  // namespace

Texts TextsOf(const Statement& statement, std::size_t index) {
  if (statement.texts.size() < 3 * (index + 1)) {
    statement.Fail("needs " + std::to_string(3 * (index + 1)) + " quoted texts: Korean, English, Chinese");
  }
  return {statement.texts[3 * index], statement.texts[3 * index + 1], statement.texts[3 * index + 2]};
}

std::vector<Findable> FindablesOf(const Chapter& chapter) {
  std::vector<Findable> findables;
  int last = 0;
  int limit = kSharedObjects;
  bool isShared = true;
  for (const Statement& statement : chapter.Statements()) {
    if (statement.keyword == "chapter") {
      isShared = false;
      // The library comes first and counts from 1 to 200; here the count jumps to the chapter's
      // own block, 251 to 300 for chapter 2. An event gets a limit of 0, so each of its objects
      // without `id=` fails.
      last = kSharedObjects + (chapter.Id() - 1) * kIdsPerChapter;
      limit = chapter.Id() <= kLastChapter ? last + kIdsPerChapter : 0;
    } else if (statement.keyword == "object" && statement.options.contains("id")) {
      // A given id neither uses up nor moves the count.
      findables.push_back({static_cast<int>(statement.Number("id", 0)), &statement, isShared});
    } else if (statement.keyword == "object") {
      if (++last > limit) statement.Fail("there is no id left for this object; an event's objects need id=");
      findables.push_back({last, &statement, isShared});
    }
  }
  return findables;
}

bool Story::IsEvent() const { return chapter >= kPreviewBase; }

const Findable* Story::Object(int id) const {
  const auto found =
      std::find_if(findables.begin(), findables.end(), [&](const Findable& one) { return one.id == id; });
  return found == findables.end() ? nullptr : &*found;
}

std::vector<std::string> Story::WantedNames() const {
  std::vector<std::string> names;
  const auto add = [&](const std::vector<Want>& wants) {
    for (const Want& want : wants) {
      // Pieces and recipe items have no findable and are left out; a name wanted by several quests
      // comes several times.
      if (const Findable* findable = Object(want.object)) names.push_back(findable->Name());
    }
  };
  for (const Quest& quest : quests) add(quest.wants);
  for (const CatchQuest& quest : catchQuests) add(quest.wants);
  return names;
}

Story PlanStory(const Chapter& chapter, const Chapter& scenery) { return Planner(chapter, scenery).Plan(); }

Rect RangeOf(const Chapter& chapter) {
  constexpr double kBeyondBaseArea = 400;
  if (const Statement* range = chapter.Find("range")) return range->Corners();
  return BaseArea(chapter).Corners().Grown(kBeyondBaseArea).Within(chapter.Bounds());
}

}  // namespace zorvane::bake::maps
