/*
 * Fills catch mode's strip and its total from the saved state and sends found objects to their
 * rows. WantedLines turns the held quests into the lines to collect, and both AddRows and
 * ShowTotals take it, so rows and total agree; in a bonus stage BonusLine replaces it.
 * FindObjectCatch fires the select event on a find, which brings the object to
 * MoveWorldObjectToUI.
 */
#include "hunt/catch/catch_wembel_item_scroll_view.h"

#include <algorithm>

#include "foundation/localize.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "hunt/catch/bonus_stage.h"
#include "hunt/catch/catch_progress.h"
#include "hunt/catch/find_object_catch.h"
#include "hunt/object_ids.h"
#include "platform/log.h"
#include "strings/catch.h"

namespace zorvane {
namespace {

constexpr double kFirstBuildDelay = 0.02;

const PFindChapterData* CurrentRecord() { return CatchChapterRecord(CurrentChapter()); }

// Builds a line in memory instead of reading it from a table, so that the one bonus row can go
// through the same RowFor as a story row. Without a chapter record it takes episode 1.
Catch_QuestObject BonusLine() {
  const PFindChapterData* chapter = CurrentRecord();
  Catch_QuestObject line;
  line.QuestID = BonusQuestId(CurrentChapter(), chapter ? chapter->iEpisode : 1);
  line.FindObjectID = kBonusRowObject;
  line.FindCount = BonusStage::kGoal;
  return line;
}

// What the held quests whose character is caught ask for, recipe items apart.
std::vector<Catch_QuestObject> WantedLines() {
  std::vector<Catch_QuestObject> lines;
  for (const int questID : OpenCatchQuests(CurrentChapter())) {
    if (questID > kLastStoryQuest) continue;
    const Catch_QuestData* quest = FindRow(&Catch_QuestData::QuestID, questID);
    // A quest without a table row is logged, then skipped by the next test before its Wembel is
    // read.
    if (!quest) LogError("OnReflashQuest Error! questDataJson == null");
    if (!quest || !IsCaught(quest->WembelID)) continue;
    for (const Catch_QuestObject& line : RowsWhere(&Catch_QuestObject::QuestID, questID)) {
      if (!IsRecipeItem(line.FindObjectID)) lines.push_back(line);
    }
  }
  return lines;
}

bool IsRecipePending() {
  const auto& held = User().catchWembel.getQuests;
  return std::any_of(held.begin(), held.end(), [](const PFindObjectCatchQuestData& record) {
    const Catch_QuestData* quest = FindRow(&Catch_QuestData::QuestID, record.questID);
    return quest && IsRecipeItem(quest->RecipeID) && !HasRecipeItem(quest->RecipeID);
  });
}

}  // namespace

void CatchWembelItemScrollView::Start() {
  User().OnFindObjectCatchSelect.Subscribe(this, [this](Ref<FindObjectCatch> object) { MoveWorldObjectToUI(*object); });
  After(kFirstBuildDelay, [this] { OnReflashQuest(); });
  OnReflashQuestClickGuide();
}

void CatchWembelItemScrollView::AddRows() {
  const auto lines = User().isCatchWembelBonusStage ? std::vector{BonusLine()} : WantedLines();
  for (const Catch_QuestObject& line : lines) RowFor(line, User().catchWembel.findObjects);
}

void CatchWembelItemScrollView::ShowTotals() {
  const Finds& finds = User().catchWembel.findObjects;
  Total total;
  if (User().isCatchWembelBonusStage) {
    total = {.wanted = BonusStage::kGoal, .found = CountFinds(finds, BonusLine().QuestID)};
  } else {
    // Lines that ask for 3 and 5 objects make a wanted total of 8.
    for (const Catch_QuestObject& line : WantedLines()) {
      total.wanted += line.FindCount;
      total.found += CountFinds(finds, NeedOf(line));
    }
  }
  ShowTotal(*objNormalItemGroup, *txTotalCount, total);
}

// Recipe items are tested first, since WantedLines gives them no row. Anything else that is not
// plain sparkles and goes; a bonus object must count as plain to get as far as its row.
void CatchWembelItemScrollView::MoveWorldObjectToUI(Findable& object) {
  if (IsRecipeItem(object.id)) return FlyToCollection(object, CatchObjectName(object.id));
  if (!IsPlainCatchObject(object.id)) {
    flyer->Sparkle(object.GetNode().WorldPosition());
    return object.Hide();
  }
  const Finds& finds = User().catchWembel.findObjects;
  const bool isBonus = object.questID > kLastStoryQuest;
  // Bonus finds share one row whatever their own id is, so the lookup swaps in kBonusRowObject and
  // the count goes by quest.
  UIFindObjectGroup* row = GetFindObject(isBonus ? kBonusRowObject : object.id, object.questID);
  if (!row) return isBonus ? object.Hide() : ReportMissingRow(object);
  if (isBonus) {
    FlyToRow(object, *row, Localize(Str::BonusObjectName), CountFinds(finds, object.questID));
  } else {
    FlyToRow(object, *row, CatchObjectName(object.id), CountFinds(finds, row->Need()));
  }
}

bool CatchWembelItemScrollView::WantsAdvice() const { return !User().isCatchWembelBonusStage && !IsActiveQuest(); }

std::optional<std::string> CatchWembelItemScrollView::Advice() const {
  if (const PFindChapterData* chapter = CurrentRecord()) {
    if (chapter->iEpisode >= kCatchEndEpisode) return Localize(Str::GuideCatchCleared);
    const CatchProgress progress = CatchProgress::Of(*chapter);
    // Catching comes before recipes: at 2 of 3 caught the advice is to catch, and at 3 of 3 it
    // depends on IsRecipePending.
    if (progress.caught < progress.characters) return Localize(Str::GuideCatchWembel);
  }
  return Localize(IsRecipePending() ? Str::GuideFindRecipe : Str::GuideCatchWembel);
}

}  // namespace zorvane
