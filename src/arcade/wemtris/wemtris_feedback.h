// How the block puzzle answers a drop: the counting score, the mascot's faces, pop-ups, the shaking frame and
// vibration. Nothing here changes the game.
#pragma once

#include <vector>

#include "arcade/wemtris/wemtris_rules.h"
#include "engine/ui/view.h"
#include "foundation/preference_flag.h"

namespace zorvane {

enum class EWemtrisWembelFace { Idle, Combo, End, Idle2, Good, Great, Excellent, Unbelievable };

// A pop-up with a number.
class WemtrisUIFeedBack : public Component {
 public:
  Ref<Text> txDefault;
};

class WemtrisFeedback : public Component {
 public:
  void Start() override;

  // `where` is the dropped piece's middle, in the world.
  void OnDrop(const wemtris::DropOutcome& drop, const wemtris::Tally& tally, Vec2 where);
  void OnWembelFaceAnim(EWemtrisWembelFace face);
  void OnWembelFaceDefault();
  void OnCameraShakeOnOff();

  Ref<Text> txScore;
  std::vector<Ref<Node>> uiWemtrisWembelFaces;  // by face
  Ref<Node> rectMainFrame;
  Ref<Node> objScrennShakeOff;
  Ref<Node> popupLayer;
  Ref<Node> animComboScreen;
  std::vector<Ref<Node>> uiWemtrisLineEffects;  // for two lines and up
  Ref<Node> objUnbelievableGroup;
  Ref<Node> objAllClearGroup;

 private:
  void OnBreak(const wemtris::DropOutcome& drop, int iCombo, Vec2 where);
  void ComboEffect(int iCombo, Vec2 where);
  void AddScoreEffect(int points, Vec2 where);
  void LineEffect(int lines, Vec2 where);
  Routine CoScoreAnimate(int from, int to);
  Routine MainFrameShake();

  PreferenceFlag isWemtrisCameraShake{"WemtrisCameraShake", true};
  std::vector<Ref<WemtrisUIFeedBack>> objCombos;
  std::vector<Ref<WemtrisUIFeedBack>> objScoreAdds;
  bool isCombo = false;
  int iBeforeScore = 0;  // the score on display
  Handle coScoreAnim;
  Handle coMainFrameShake;
};

ui::View WemtrisFacesView(WemtrisFeedback& feedback);
ui::View WemtrisShakeButtonView(WemtrisFeedback& feedback);
// Fills the screen.
ui::View WemtrisEffectsView(WemtrisFeedback& feedback);
ui::View WemtrisComboView();
ui::View WemtrisScoreAddView();

}  // namespace zorvane
