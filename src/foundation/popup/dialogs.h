// The dialogs that every part of the game uses, the notice, and the popup that blocks the screen during an online step.
// Openers need only "foundation/popup/params/dialog_params.h".
#pragma once

#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxYes : public Popup<PopupBoxYesParam> {
 public:
  void Start() override;
  void Close() override { param.subjectYes.Fire(0); }

  Ref<Text> desc;
  Ref<Text> btYesName;
  Ref<Button> btYes;
};

template <class Record>
class Question : public Popup<Record> {
 public:
  void OnClickYes() {
    clickYes = true;
    this->Dismiss();
  }
  void OnClickNo() { this->Dismiss(); }
  void Close() override { (clickYes ? this->param.subjectYes : this->param.subjectNo).Fire(0); }

  Ref<Button> btNo;

 private:
  bool clickYes = false;
};

class PopupBoxYesNo : public Question<PopupBoxYesNoParam> {
 public:
  void Start() override;

  Ref<Text> desc;
  Ref<Text> txYesName;
  Ref<Text> txNoName;
  Ref<Button> btYes;
};

class PopupBoxYesNoADS : public Question<PopupBoxYesNoADSParam> {
 public:
  void Start() override;

  Ref<Text> txTitle;
  Ref<Text> txPrice;
  Ref<Node> btADS;
  Ref<Node> btCash;
  Ref<Button> btADSYes;
  Ref<Button> btNubbYes;
};

class PopupBoxNotifiObjects : public Popup<PopupBoxNotifiObjectsParam> {
 public:
  void Start() override { InitData(param.NotifiText); }
  // Shows the text and starts its two seconds of game time again.
  void InitData(const std::string& text);

  Ref<Text> txMessage;

 private:
  Handle countdown;
};

class PopupBoxLoading : public Popup<> {};

void RegisterDialogs();

}  // namespace zorvane
