// The how-to-play popup of an arcade game. The six are alike but for their pages:
//
//   RegisterFirstGuide<PopupBoxZiz007FirstGuide>(EGamePackType::Ziz007, SpyGuidePages);
#pragma once

#include "arcade/frame/arcade_column.h"
#include "foundation/popup/popup_box.h"
#include "foundation/widgets/guide_book.h"

namespace zorvane {

struct FirstGuideParam : PopupBoxBaseParam {
  Action actClose;
};

class FirstGuidePopup : public Popup<FirstGuideParam> {
 public:
  void Close() override;
};

// These add no behaviour. Each is a distinct type for RegisterFirstGuide, so that every game can
// register a guide popup of its own.
class PopupBoxWRFirstGuide : public FirstGuidePopup {};
class PopupBoxRSPFirstGuide : public FirstGuidePopup {};
class PopupBoxZiz007FirstGuide : public FirstGuidePopup {};
class PopupBoxWemtrisFirstGuide : public FirstGuidePopup {};
class PopupBoxWaitlistFirstGuide : public FirstGuidePopup {};
class PopupBoxRhythmFirstGuide : public FirstGuidePopup {};

ui::View FirstGuideView(FirstGuidePopup& guide, EGamePackType pack, ui::Views pages);

// The pages come as a function, not as finished views, because each building of the popup consumes
// a set of them.
template <class Guide>
void RegisterFirstGuide(EGamePackType pack, ui::Views (*pages)()) {
  // The captures are by value, since the popup is built long after this call has returned.
  RegisterPopup<Guide>(ColumnOf(pack).guidePopup, [=](Guide& guide) { return FirstGuideView(guide, pack, pages()); });
}

void ShowFirstGuide(EGamePackType pack, PopupCanvasType layer, Action actClose = {});

}  // namespace zorvane
