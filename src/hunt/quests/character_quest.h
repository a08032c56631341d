// A quest that a character hands out and pays: an errand, an album piece or a repeat quest. This is a handle on the
// player's records, so it is never out of date; the quest rows and the bubbles show it.
#pragma once

#include <optional>
#include <vector>

#include "foundation/string_id.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/hunt_tables.h"

namespace zorvane {

enum class EQuestProgress {
  QuestIssued = 1,  // on offer
  QuestProgress,    // accepted, and its objects are being looked for
  QuestDone,        // the reward can be claimed
  WaitTime,         // a repeat quest that is not on offer yet
};

// What a claim has paid, for its popup.
struct QuestPayment {
  std::optional<FO_RewardData> item;
  int exp = 0;
};

struct CharacterQuest {
  const FO_QuestData* row = nullptr;
  bool isRepeat = false;

  // None when the player no longer has the quest.
  std::optional<EQuestProgress> Progress() const;
  std::vector<FO_QuestObject> Needs() const;
  // The reward that the character shows beforehand.
  std::optional<FO_RewardData> Preview() const;
  StringId Description() const;

  // Both save and announce the change. They refuse, changing nothing, when the quest is not at that step.
  bool Accept() const;
  std::optional<QuestPayment> Claim() const;

  friend bool operator==(const CharacterQuest&, const CharacterQuest&) = default;
};

// The shown chapter's repeat quests, then its errands.
std::vector<CharacterQuest> ListedQuests();
// The current chapter's quest for an album piece, when one is held.
std::optional<CharacterQuest> CollectionQuest();

}  // namespace zorvane
