// The how-to-play popup of an arcade game. The six are alike but for their pages:
//
//   RegisterFirstGuide(EGamePackType::Ziz007, [] { return ui::Views::Of(GuidePage(...), GuidePage(...)); });
#pragma once

#include <functional>

#include "foundation/enums.h"
#include "foundation/popup/popup_box.h"
#include "foundation/widgets/guide_book.h"

namespace zorvane {

struct FirstGuideParam : PopupBoxBaseParam {
  Action actClose;
};

void RegisterFirstGuide(EGamePackType pack, std::function<ui::Views()> pages);
void ShowFirstGuide(EGamePackType pack, PopupCanvasType layer, Action actClose = {});

}  // namespace zorvane
