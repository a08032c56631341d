#include "arcade/frame/first_guide.h"

#include "arcade/frame/arcade_column.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"

namespace zorvane {
namespace {

class FirstGuidePopup : public Popup<FirstGuideParam> {
 public:
  void Close() override {
    if (param.actClose) param.actClose();
  }
};

}  // namespace

void RegisterFirstGuide(EGamePackType pack, std::function<ui::Views()> pages) {
  const ArcadeColumn& column = ColumnOf(pack);
  RegisterPopup<FirstGuidePopup>(column.guidePopup, [&column, pages](FirstGuidePopup& guide) {
    const ui::Command close = ACTION(guide, OnClickClose);
    return theme::Sheet({.title = Str::HowToPlay, .close = close, .ribbon = column.color, .mascot = column.host},
                        GuideViewOf(close, pages()));
  });
}

void ShowFirstGuide(EGamePackType pack, PopupCanvasType layer, Action actClose) {
  ShowPopup(ColumnOf(pack).guidePopup, OnLayer(layer, FirstGuideParam{.actClose = std::move(actClose)}));
}

}  // namespace zorvane
