/*
 * Builds the guide in the colour and with the host of a game's column, and opens it under the
 * popup type that the column names. The closing action travels in the parameter and may be empty.
 */
#include "arcade/frame/first_guide.h"

#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {

void FirstGuidePopup::Close() {
  if (param.actClose) param.actClose();
}

ui::View FirstGuideView(FirstGuidePopup& guide, EGamePackType pack, ui::Views pages) {
  const ArcadeColumn& column = ColumnOf(pack);
  const ui::Command close = ACTION(guide, OnClickClose);
  return theme::Sheet({.title = Str::HowToPlay, .close = close, .ribbon = column.color, .mascot = column.host},
                      GuideViewOf(close, std::move(pages)));
}

void ShowFirstGuide(EGamePackType pack, PopupCanvasType layer, Action actClose) {
  ShowPopup(ColumnOf(pack).guidePopup, OnLayer(layer, FirstGuideParam{.actClose = std::move(actClose)}));
}

}  // namespace zorvane
