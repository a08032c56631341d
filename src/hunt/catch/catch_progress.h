// How far the player has come in the present episode of catch mode.
#pragma once

#include <optional>

namespace zorvane {

struct PFindChapterData;

struct CatchProgress {
  int characters = 0;
  int caught = 0;
  std::optional<int> recipeToFind;  // once its character is caught, and until it is found

  static CatchProgress Of(const PFindChapterData& chapter);
};

bool IsCaught(int wembelID);
// Found or claimed.
bool HasRecipeItem(int recipeID);

}  // namespace zorvane
