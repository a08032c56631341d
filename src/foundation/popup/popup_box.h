// Opens and closes popups. A popup is a template named after its PopupBoxType, with one class derived from Popup<> on
// its root; it is put on one of three layers of the scene and goes with the scene.
//
//   class PopupBoxMail : public Popup<> { void Start() override; ... };
//   RegisterPopup<PopupBoxMail>(PopupBoxType::PopupBoxMail, MailView);
//   ShowPopup(PopupBoxType::PopupBoxMail);
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/view.h"
#include "foundation/popup/popup_box_type.h"
#include "foundation/popup/popup_param.h"
#include "foundation/singleton.h"

namespace zorvane {

class PopupBoxBase : public Component {
 public:
  // Hands over the record, before Awake.
  virtual void CopyFrom(const PopupParam&) {}
  // Called by PopupBox as the popup closes, but not when it goes with its scene. To close it, call Dismiss.
  virtual void Close() {}

  // Closes this popup, unless it is closing already.
  void Dismiss();
  void OnClickClose() { Dismiss(); }

  PopupBoxType Type{};

 protected:
  void ReportWrongRecord(const PopupParam& record) const;

 private:
  friend class PopupBox;
  bool closing = false;
};

// A popup that keeps its record in `param`. Given a plain base record, it keeps the defaults of its own.
template <class Record = PopupBoxBaseParam>
class Popup : public PopupBoxBase {
 public:
  using Param = Record;

  void CopyFrom(const PopupParam& record) override {
    if (const Param* own = record.As<Param>()) {
      param = *own;
    } else {
      static_cast<PopupBoxBaseParam&>(param) = record.Base();
      ReportWrongRecord(record);
    }
  }

  Param param;
};

class PopupBox : public Singleton<PopupBox> {
 public:
  // Gets the opened popup, or an empty reference when nothing was opened. The opener may be gone by then: Guard it.
  using OnReady = std::function<void(Ref<Node> popup)>;
  using Sample = std::function<PopupParam()>;

  // The popup opens in the next frame.
  void Show(PopupBoxType type, PopupParam param = {}, OnReady onReady = {});
  void Close(Ref<Node> popup);

  void AllClose();
  // Closes whatever lies on the three layers, bottom layer first.
  void AllClosePopup();
  // Closes the newest popup, unless the loading popup is open.
  void FocosClose();
  void OnFindClose(PopupBoxType type);

  int GetPopupCount();
  // The oldest open popup of that type.
  Ref<Node> Find(PopupBoxType type);

  void Register(PopupBoxType type, World::Template build, Sample sample);
  // For each popup that there is, a record that shows it off.
  const std::map<PopupBoxType, Sample>& Samples() const { return samples; }

 private:
  Ref<Node> Open(PopupBoxType type, const PopupParam& param);
  const std::vector<Ref<PopupBoxBase>>& OpenPopups();

  std::vector<Ref<PopupBoxBase>> activePopupboxs;  // newest last
  std::map<PopupBoxType, Sample> samples;
};

// Short for PopupBox::Instance().Show and Close.
void ShowPopup(PopupBoxType type, PopupParam param = {}, PopupBox::OnReady onReady = {});
void ClosePopup(Ref<Node> popup);

// `build` writes the view of a T. `sample` returns a record with which the play-test tool can show the popup.
template <class T, class Build>
void RegisterPopup(
    PopupBoxType type, Build build, PopupBox::Sample sample = [] { return PopupParam(); }) {
  PopupBox::Instance().Register(
      type, [build]() -> std::unique_ptr<Node> { return ui::Make<T>(build); }, std::move(sample));
}

}  // namespace zorvane
