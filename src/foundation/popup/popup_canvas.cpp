/*
 * Finds or builds the layer canvases in the current scene and switches the backdrop that a layer's
 * popups share. Layers are looked up by tag on each call and not remembered, so a new scene gets
 * its own.
 */
#include "foundation/popup/popup_canvas.h"

#include "engine/core/world.h"
#include "engine/ui/view.h"

namespace zorvane {
namespace {

// Indexed by the value of PopupCanvasType, so both must keep the same order.
constexpr const char* kLayerTags[] = {"Popup_None", "Popup_Bottom", "Popup_Middle", "Popup_Top"};

ui::View LayerView(PopupCanvas& canvas, int layer) {
  ui::View view =
      ui::ScreenCanvas(ui::Plate({kClear}) | ui::Blocks | ui::Bleeds | ui::Hidden | FIELD(canvas, NoTouchImage),
                       layer * PopupCanvas::kOrderStep) |
      ui::With(ui::Plate({kClear}) | ui::Fill | ui::Tappable | ui::Bleeds | ui::Hidden | FIELD(canvas, btPopupClose)) |
      ui::Has<UnscaledAnimation> | ui::Tag(kLayerTags[layer]) | ui::Name(kLayerTags[layer]);
  canvas.btPopupClose->showsPress = false;
  return view;
}

}  // namespace

PopupCanvas& PopupCanvas::Of(PopupCanvasType layer) {
  const int number = static_cast<int>(layer);
  Node& scene = World::Current().Scene();
  for (Node* child : scene.Children()) {
    if (child->tag == kLayerTags[number]) return *child->Get<PopupCanvas>();
  }
  return *scene.Add(ui::Make<PopupCanvas>(LayerView, number)).Get<PopupCanvas>();
}

void PopupCanvas::SetBackdrop(const PopupBoxBaseParam& param) {
  // Closing wins over blocking: with both flags set, only the close button shows, and it takes the
  // taps.
  NoTouchImage->SetActive(param.isNoTouch && !param.isCloseToPopup);
  NoTouchImage->color = kBlack.WithAlpha(param.NoTouchAlpha);
  btPopupClose->SetActive(param.isCloseToPopup);
  btPopupClose->GetNode().Get<Shape>()->color = kBlack.WithAlpha(param.CloseToAlpha);
}

void PopupCanvas::HideBackdrop() {
  NoTouchImage->Hide();
  btPopupClose->Hide();
}

}  // namespace zorvane
