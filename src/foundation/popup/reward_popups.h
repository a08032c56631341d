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
  Ref<Node> transTreasure;  // shows what the chest holds

 private:
  bool isAudio = false;
};

class PopupBoxGetReward : public Popup<PopupBoxGetRewardParam> {
 public:
  void Start() override;

  Ref<Node> transContent;
  Ref<Node> transTreasure;  // shows what the chest holds
};

void RegisterRewardPopups();

}  // namespace zorvane
