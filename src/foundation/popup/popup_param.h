// What an opener hands to a popup. Each popup's own record derives from PopupBoxBaseParam and is named after it.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace zorvane {

enum class PopupCanvasType { Popup_None, Popup_Bottom, Popup_Middle, Popup_Top };

struct PopupBoxBaseParam {
  bool isNoTouch = true;            // the layer's backdrop swallows touches
  bool isCloseToPopup = false;      // the backdrop closes the newest popup instead
  bool isAvoidDuplication = false;  // does not open over a popup of its own type
  float NoTouchAlpha = 0;           // popups bring their own shade, so the backdrop is mostly clear
  float CloseToAlpha = 0;
  PopupCanvasType canvasType = PopupCanvasType::Popup_Bottom;
};

// The record with its layer set: ShowPopup(type, OnLayer(PopupCanvasType::Popup_Top, PopupBoxYesParam{.Desc = text})).
template <class Param = PopupBoxBaseParam>
Param OnLayer(PopupCanvasType layer, Param param = {}) {
  param.canvasType = layer;
  return param;
}

// A copy of a record of any of those types.
class PopupParam {
 public:
  template <class Param = PopupBoxBaseParam>
  requires std::is_base_of_v<PopupBoxBaseParam, Param> PopupParam(Param param = {})
      : record(std::make_shared<Param>(std::move(param))), type(&typeid(Param)) {}

  const PopupBoxBaseParam& Base() const { return *record; }
  template <class Param>
  const Param* As() const {
    return *type == typeid(Param) ? static_cast<const Param*>(record.get()) : nullptr;
  }

 private:
  std::shared_ptr<const PopupBoxBaseParam> record;
  const std::type_info* type;
};

}  // namespace zorvane
