/*
 * Keeps one list of open popups, newest last, and drives each popup from request to removal. Show
 * defers to Open, which builds the registered template, hands over the record and attaches the
 * node to a layer or straight to the scene. Closing runs through Close, whether it starts from
 * Dismiss, the backdrop or a bulk close. Close leaves the list alone; OpenPopups drops entries
 * whose reference is empty, so the list is read after a call to it.
 */
#include "foundation/popup/popup_box.h"

#include "engine/ui/tap_guard.h"
#include "foundation/popup/popup_canvas.h"
#include "platform/log.h"

namespace zorvane {
namespace {

using enum PopupCanvasType;

// Register and Open must build the same key: PopupBoxMail gives "PopupBox/Prefabs/PopupBoxMail".
std::string KeyOf(PopupBoxType type) { return Format("PopupBox/Prefabs/{0}", NameOf(type)); }

}  // namespace

void PopupBoxBase::Dismiss() {
  if (!closing && !IsDestroyed()) ClosePopup(GetNode());
}

void PopupBoxBase::ReportWrongRecord(const PopupParam& record) const {
  // As matches the exact type, so a plain base record passes without a log, while another popup's
  // record is reported.
  if (!record.As<PopupBoxBaseParam>()) LogError("{0} was given the record of another popup.", NameOf(Type));
}

void PopupBox::Show(PopupBoxType type, PopupParam param, OnReady onReady) {
  if (!onReady) onReady = [](Ref<Node>) {};
  // GetPopupCount also drops empty references, which makes back() valid here. Only the newest
  // popup is compared, so one of the same type further down does not stop the opening.
  if (param.Base().isAvoidDuplication && GetPopupCount() > 0 && activePopupboxs.back()->Type == type) {
    LogInfo("PopupBox.Show : 중복 PopupBoxNotifiObjects 뜨기 방지.!");
    return onReady(nullptr);
  }
  AfterReal(0, [=, this] { onReady(Open(type, param)); });
}

Ref<Node> PopupBox::Open(PopupBoxType type, const PopupParam& param) {
  ui::View view = World::Current().Instantiate(KeyOf(type));
  if (!view) {
    LogError("PopupBox.Show : there is no template {0}", KeyOf(type));
    return nullptr;
  }
  PopupBoxBase& popup = *view->Get<PopupBoxBase>();
  // Taken now because the view is moved into the scene below.
  const Ref<Node> node = *view;
  view->AddName(std::string(NameOf(type)));
  view->AddComponent<TapGuard>();  // a tap meant for what it covers is not for it
  // Set before CopyFrom, whose error log names the popup by its Type.
  popup.Type = type;
  popup.CopyFrom(param);
  activePopupboxs.push_back(popup);
  LogInfo("PopupBox.Show : {0}", NameOf(type));

  if (const PopupCanvasType layer = param.Base().canvasType; layer == Popup_None) {
    view->MakeCanvas(CanvasKind::Screen);
    World::Current().Scene().Add(std::move(view));
  } else {
    PopupCanvas& canvas = PopupCanvas::Of(layer);
    canvas.SetBackdrop(param.Base());
    canvas.btPopupClose->onClick.Subscribe(&popup, [this] {
      if (GetPopupCount() > 0) activePopupboxs.back()->Dismiss();
    });
    canvas.GetNode().Add(std::move(view) | ui::Fill);
  }
  return node;
}

void PopupBox::Close(Ref<Node> node) {
  PopupBoxBase* popup = node ? node->Get<PopupBoxBase>() : nullptr;
  if (!popup) return LogError("PopupBox.Close : arg popupbox is null.!");
  // Marked before the popup's own Close runs, so a callback that dismisses this popup again
  // returns here and no answer fires twice.
  if (std::exchange(popup->closing, true)) return;

  LogInfo("PopupBox.Close : {0}", NameOf(popup->Type));
  popup->Close();
  // Needs the parent, so it comes before Destroy. A popup opened with Popup_None has no
  // PopupCanvas above it and skips this.
  if (PopupCanvas* canvas = node->Parent() ? node->Parent()->Get<PopupCanvas>() : nullptr) canvas->HideBackdrop();
  node->Destroy();
}

void PopupBox::AllClose() {
  // Walks a copy, because a closing popup's callbacks may reach OpenPopups, which erases from the
  // live list.
  for (const auto& popup : std::vector(OpenPopups())) {
    LogInfo("PopupBox.AllClose : {0}", NameOf(popup->Type));
    popup->Dismiss();
  }
}

void PopupBox::AllClosePopup() {
  for (const PopupCanvasType layer : {Popup_Bottom, Popup_Middle, Popup_Top}) {
    for (Node* child : PopupCanvas::Of(layer).GetNode().Children()) {
      if (auto* popup = child->Get<PopupBoxBase>()) popup->Dismiss();
    }
  }
}

void PopupBox::FocosClose() {
  if (GetPopupCount() > 0 && !Find(PopupBoxType::PopupBoxLoading)) activePopupboxs.back()->Dismiss();
}

void PopupBox::OnFindClose(PopupBoxType type) {
  if (const Ref<Node> popup = Find(type)) {
    LogInfo("FindClose : {0}", NameOf(type));
    Close(popup);
  }
}

int PopupBox::GetPopupCount() { return static_cast<int>(OpenPopups().size()); }

Ref<Node> PopupBox::Find(PopupBoxType type) {
  for (const auto& popup : OpenPopups()) {
    if (popup->Type == type) return popup->GetNode();
  }
  return nullptr;
}

void PopupBox::Register(PopupBoxType type, World::Template build, Sample sample) {
  World::Current().RegisterTemplate(KeyOf(type), std::move(build));
  samples[type] = std::move(sample);
}

const std::vector<Ref<PopupBoxBase>>& PopupBox::OpenPopups() {
  std::erase_if(activePopupboxs, [](const auto& popup) { return !popup; });
  return activePopupboxs;
}

void ShowPopup(PopupBoxType type, PopupParam param, PopupBox::OnReady onReady) {
  PopupBox::Instance().Show(type, std::move(param), std::move(onReady));
}

void ClosePopup(Ref<Node> popup) { PopupBox::Instance().Close(popup); }

}  // namespace zorvane
