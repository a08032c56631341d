// The list of characters' quests at the side of the hunt scene. Each row owns the bubble over its character, and takes
// the camera there. The list keeps itself up to date.
#pragma once

#include "engine/ui/view.h"
#include "hunt/quests/character_quest.h"

namespace zorvane {

class UIFOQuestNPC;

class FOQuestGroup : public Component {
 public:
  void InitData(const CharacterQuest& shown);
  // Hides the row and its bubble.
  void SetOff();
  void OnClickButton();

  bool isCollection = false;  // such a row stays in the list while its piece is looked for
  Ref<Image> imgQuest;
  Ref<Node> objQuestAlram;
  Ref<Node> objQuestCompleted;

 private:
  void OnReflashQuestProgress();
  Sprite Picture(EQuestProgress progress) const;

  CharacterQuest quest;
  Ref<UIFOQuestNPC> myFOQuestNPC;
};

class FPQuestListGroup : public Component {
 public:
  void Start() override;
  void LateUpdate() override;
  // Slides the rows out of the way, or back.
  void OnClickOpenClose();

  Ref<Node> transQuestListGroup;
  Ref<FOQuestGroup> questGroupCollection;
  Ref<Node> btOpenClose;
  Ref<Animator> FindPictureInfoGroup;

 private:
  void OnReflashQuestUI();

  bool isOpen = true;
};

// Anchor it at the left of the screen; it grows downward.
ui::View QuestListView();

}  // namespace zorvane
