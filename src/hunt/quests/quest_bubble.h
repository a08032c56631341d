// The bubble over a character who has a quest. Here the player accepts it, reads what it asks for, claims its reward
// and shortens the wait for a repeat quest.
#pragma once

#include "engine/ui/view.h"
#include "hunt/quests/character_quest.h"

namespace zorvane {

class AnimEndEvent;
class FONpcObject;

class UIFOQuestNPC : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  void InitData(const CharacterQuest& shown, EQuestProgress state);
  // None until the map has named the character.
  std::optional<Vec2> GetNpcPos() const;

  void OnClickButton();
  void OnOpenDesc();
  void OnCloseDesc();

  // The quest has moved on by itself: its wait is over.
  Subject<> onOutdated;

  Ref<Node> objBubbles;
  Ref<Node> objOffer;  // holds the reward and one of the two buttons
  Ref<Node> objRewardGroup;
  Ref<Image> imgReward;
  Ref<Text> txCount;
  Ref<Node> btAccept;
  Ref<Node> btCompleted;
  Ref<Node> btProgress;
  Ref<Image> imgWanted;
  Ref<AnimEndEvent> UIQuestList;
  Ref<Text> txDesc;
  Ref<Node> transQuestFindObjectsGroup;
  Ref<Node> UIQuestRemainingTime;
  Ref<Text> txRemainingTime;

 private:
  void OnReflashUI();
  void FindObjectGroupReflash();
  void AskForCharacter();
  void SaveNPCInfo(Ref<FONpcObject> character);
  void Accept();
  void Claim();

  CharacterQuest quest;
  EQuestProgress progress = EQuestProgress::WaitTime;
  Ref<FONpcObject> foNpcObject;
};

ui::View QuestBubbleView();

// The face of the character who hands the quest out.
Sprite QuestPortrait(int npcId);

}  // namespace zorvane
