// One numbered ticket on the waitlist board.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// A paper's look, and the blank that covers it while it has no number.
struct WaitlistPaperSprite {
  Sprite sptPaper;
  Sprite sptDisablePaper;
};

inline constexpr int kWaitlistPaperLooks = 4;
WaitlistPaperSprite WaitlistPaperLook(int index);

class WaitlistPaper : public Component {
 public:
  static constexpr int kBlank = -1;

  void FirstInit(const WaitlistPaperSprite& look, std::function<void(WaitlistPaper&)> onClick);
  void InitData(int number);
  void OnDisablePaper();
  int iNumber() const { return number; }

  void OnAnimSuccess();
  void OnAnimFail();
  void OnClickPaper();

  Ref<Text> txNum;
  Ref<Image> imgPaper;
  Ref<Image> imgDisable;
  Ref<Animator> animPaper;
  Ref<Node> fxSuccess;

 private:
  int number = kBlank;
  std::function<void(WaitlistPaper&)> actOnClick;
};

ui::View WaitlistPaperView(WaitlistPaper& paper);
// A ticket that is only a picture.
ui::View TicketView(int number, float size);

}  // namespace zorvane
