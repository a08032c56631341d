// The two popups that show rewards just received. Openers need only "foundation/popup/params/reward_params.h".
#pragma once

#include "foundation/popup/params/reward_params.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

class PopupBoxEventGetReward : public Popup<PopupBoxEventGetRewardParam> {
 public:
  void Start() override;
  void OnEffectFirstEnd();

  Ref<Node> transRewardtGridGroup;
  Ref<Node> transTopGroup;

 private:
  bool isAudio = false;
};

class PopupBoxGetReward : public Popup<PopupBoxGetRewardParam> {
 public:
  void Start() override;

  Ref<Node> transContent;
};

void RegisterRewardPopups();

}  // namespace zorvane
