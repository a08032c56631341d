// The cell of one object that a quest asks for: its picture and how many are found or wanted. It serves the strip at
// the bottom of both hunt scenes, the characters' bubbles and the popups that list a quest's objects.
#pragma once

#include "engine/ui/view.h"
#include "hunt/find_records.h"

namespace zorvane {

class Animator;
class Image;
class Shape;
class Text;
struct Catch_QuestObject;
struct FO_QuestObject;

// A view may leave out any of the references.
class UIFindObjectGroup : public Component {
 public:
  static constexpr const char* kCompletionClip = "FindPicture_UIFindObjectGroup_Completion";
  static constexpr const char* kAdvanceClip = "FindPicture_UIFindObjectGroup_Advance";

  Ref<Image> imgIcon;
  Ref<Shape> imgBack;
  Ref<Text> txName;
  Ref<Text> txCount;
  Ref<Node> objQuestCompleted;
  Ref<Animator> animCompletion;
  Action actDestory;  // runs when a finished row has left its list

  // A row of the strip: "found/wanted".
  void InitData(const FO_QuestObject& row);
  void InitData(const Catch_QuestObject& row);
  // A cell of a character's bubble: "found/wanted", ticked when all are found.
  void InitDataNPC(const FO_QuestObject& row);
  // A cell of a popup: "x wanted", and the name.
  void InitDataPopup(const FO_QuestObject& row);
  void InitDataPopupCatch(const Catch_QuestObject& row);

  const QuestNeed& Need() const { return need; }
  bool IsComplete() const { return iDisplayFindCount >= need.count; }
  // A find has landed: counts one more.
  void OnReflash();
  void OnCompletionEnd();

 private:
  void Describe(const FO_QuestObject& row);
  void Describe(const Catch_QuestObject& row);
  void ShowProgress(int found);
  void ShowWanted();

  QuestNeed need;
  int iDisplayFindCount = 0;  // lags behind the records while a find is in the air
};

// The name of an object; a stand-in when the table has none.
std::string HuntObjectName(int objectID);
std::string CatchObjectName(int objectID);

// The strip's row, which leaves the strip once it is complete.
ui::View FindObjectRowView();
// A square cell for bubbles and popups, with its count, and its name if wanted, below it.
ui::View FindObjectCellView(float side, bool withName);

}  // namespace zorvane
