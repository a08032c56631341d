// A picture guide: pages of an illustration, a heading and a few words, turned by swiping or by the button, which on
// the last page ends the guide.
//
//   theme::Sheet({.title = Str::HowToPlay}, GuideView(ACTION(guide, OnClickClose),
//       GuidePage(ui::Stack(...), Str::TapTitle, Str::TapText), GuidePage(...)))
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/caption.h"
#include "foundation/widgets/scroll_view_swipe.h"

namespace zorvane {

inline constexpr Vec2 kGuidePictureSize{1220, 940};

class GuideBook : public Component {
 public:
  void Start() override;
  void OnClickNext();

  Ref<ScrollViewSwipe> pages;
  std::vector<Ref<Shape>> dots;
  Ref<Node> btNext;
  Ref<Node> btDone;

 private:
  void ShowPage(int page);
};

// The picture is centred on a framed ground of kGuidePictureSize, and cut off at its edges.
ui::View GuidePage(ui::View picture, theme::Caption heading, theme::Caption text, Color ground = Rgb(0xBFE6FA));
// A hand that taps again and again; put its fingertip somewhere with ui::At.
ui::View TappingHand();

ui::View GuideViewOf(const ui::Command& done, ui::Views pages);
template <class... Pages>
ui::View GuideView(const ui::Command& done, Pages&&... pages) {
  return GuideViewOf(done, ui::Views::Of(pages...));
}

}  // namespace zorvane
