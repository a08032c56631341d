// What is played on a chapter's map: its areas, characters, quests and rewards, for the hunt and for catch mode. Both
// the table rows and the placements on the map are made from this one plan. docs/maps.md lists the ids.
#pragma once

#include <array>
#include <optional>

#include "bake/maps/chapter.h"
#include "foundation/enums.h"

namespace zorvane::bake::maps {

inline constexpr int kPieces = 12;
inline constexpr int kLastCatchObject = 1000;
inline constexpr int kCollectionBase = 10000;

using Texts = std::array<std::string, 3>;

// The statement's `index`th three texts: Korean, English, Traditional Chinese.
Texts TextsOf(const Statement& statement, std::size_t index = 0);

struct Findable {
  int id = 0;
  const Statement* source = nullptr;
  bool isShared = false;

  const std::string& Name() const { return source->Word(0); }
};

// The library's objects, then the chapter's own.
std::vector<Findable> FindablesOf(const Chapter& chapter);

struct Want {
  int object = 0;
  int count = 0;
};

struct Reward {
  EItemClass item = EItemClass::Empty;
  int subType = -1;
  int amount = 1;
};

struct Quest {
  int id = 0;
  const Statement* source = nullptr;
  EQuestType type = EQuestType::Default;
  // What issues it; 0 for no such condition.
  int episode = 0;
  int afterQuest = 0;
  int character = -1;
  std::vector<Want> wants;
  std::vector<Reward> rewards;
  std::optional<Texts> request;
  // The furthest area that is sure to be open when it is asked.
  int area = 0;
};

struct Area {
  Rect rect;
  int episode = 1;
  // 0: it is opened by the reward of the episode before.
  int keys = 0;
  // While it is the furthest one open.
  Rect cameraBound;
  Point keyAnchor;
};

struct Character {
  int id = 0;
  const Statement* source = nullptr;
  Point foot;
};

struct Mission {
  Want want;
  std::vector<int> quests;
  Reward reward;
};

struct CatchQuest {
  int id = 0;
  int episode = 0;
  int wembel = 0;
  // The Wembel whose catching issues it; 0 when it opens its episode.
  int afterWembel = 0;
  int recipe = -1;
  std::vector<Want> wants;
};

struct Story {
  int chapter = 0;
  std::vector<Findable> findables;
  std::vector<Area> areas;
  std::vector<Character> characters;
  std::vector<Quest> quests;
  std::vector<Mission> missions;
  std::vector<CatchQuest> catchQuests;

  bool IsEvent() const;
  // Null for pieces and recipe items.
  const Findable* Object(int id) const;
  // The names of all that its quests ask for.
  std::vector<std::string> WantedNames() const;
};

// `scenery` is the chapter whose land it is played on: itself, unless it is an event.
Story PlanStory(const Chapter& chapter, const Chapter& scenery);

// Where catch mode and events are played.
Rect RangeOf(const Chapter& chapter);

}  // namespace zorvane::bake::maps
