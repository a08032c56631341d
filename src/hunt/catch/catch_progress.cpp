/*
 * Measures a chapter record's episode in one pass over the quest table, checking its Wembels
 * against the saved finds; the strip and the scene both read the result.
 */
#include "hunt/catch/catch_progress.h"

#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "hunt/find_records.h"

namespace zorvane {
namespace {

constexpr int kNone = -1;

}  // namespace

bool IsCaught(int wembelID) { return HasFindOfObject(User().catchWembel.findObjects, wembelID); }

bool HasRecipeItem(int recipeID) {
  const PCatchWembel& state = User().catchWembel;
  return Contains(state.foRecipeItemGets, recipeID) || Contains(state.foRecipeItems, recipeID);
}

CatchProgress CatchProgress::Of(const PFindChapterData& chapter) {
  CatchProgress progress;
  const Catch_QuestData* withRecipe = nullptr;
  for (const Catch_QuestData& quest : Rows<Catch_QuestData>()) {
    if (quest.ChapterID != chapter.iChapter || quest.Episode != chapter.iEpisode) continue;
    // The first matching row with a recipe decides; later ones are ignored.
    if (!withRecipe && quest.RecipeID != kNone) withRecipe = &quest;
    if (quest.WembelID == kNone) continue;
    ++progress.characters;
    if (IsCaught(quest.WembelID)) ++progress.caught;
  }
  // With 2 of 3 caught, a recipe is already due if its own Wembel is one of the two.
  if (withRecipe && IsCaught(withRecipe->WembelID) && !HasRecipeItem(withRecipe->RecipeID)) {
    progress.recipeToFind = withRecipe->RecipeID;
  }
  return progress;
}

}  // namespace zorvane
