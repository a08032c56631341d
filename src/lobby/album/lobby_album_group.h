// The lobby's album page: the three collections behind three tabs. It always opens on the puzzles.
#pragma once

#include <vector>

#include "foundation/enums.h"
#include "foundation/theme/buttons.h"

namespace zorvane {

class LobbyAlbumGroup : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

  void OnClickTapType(EAlbumType type);

  Ref<theme::TabBar> uiUpTaps;
  std::vector<Ref<Node>> albumList;  // by EAlbumType
  Ref<Node> objAlramPuzzle;
  Ref<Node> objAlramRecipe;
  Ref<Node> objAlramStamp;
  Ref<Text> txHint;

 private:
  void ReflashDots();
};

ui::View AlbumPageView();

}  // namespace zorvane
