/*
 * Opens the picture guide in one of three variants and, when it closes, carries out what hung on
 * it. ShowHuntGuide packs the variant into two flags of the param, and Variant reads it back for
 * Start and Close. Closing marks the variant as seen, then either issues the chapter's quests or
 * gives a magnifier.
 */
#include "hunt/popups/guide_find_picture.h"

#include "foundation/data_manager.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "startup/backend_manager.h"

namespace zorvane {
namespace {

// The flag is a reference into userInfo, so it has to be set before the save that stores it.
void Complete(bool& seen, EAnalyticsLogEvent event) {
  seen = true;
  Save(ESaveData::UserInfo);
  BackendManager::Instance().LogAnalyticsEvent(event);
}

void GiveMagnifier() {
  ++User().findObjectInfo.foItem4;
  Save(ESaveData::FindObjectInfo);
  User().OnItemMagnifier.Fire();
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::FOItem);
}

}  // namespace

void ShowHuntGuide(HuntGuide guide) {
  // Energy has no flag of its own: it is what Variant returns when both are false.
  PopupBoxGuideFindPictureParam param{.isItemGuide = guide == HuntGuide::Find,
                                      .isPuzzleGuide = guide == HuntGuide::Magnifier};
  param.isAvoidDuplication = param.isPuzzleGuide;  // a second card would give a second magnifier
  ShowPopup(PopupBoxType::PopupBoxGuideFindPicture, param);
}

void IssueChapterQuests() {
  const int chapter = User().userInfo.currentChapter;
  FOManager::Instance().FOQuestReflashEpisode(chapter);
  FOManager::Instance().RepeatQuest(chapter);
}

HuntGuide PopupBoxGuideFindPicture::Variant() const {
  if (param.isPuzzleGuide) return HuntGuide::Magnifier;
  return param.isItemGuide ? HuntGuide::Find : HuntGuide::Energy;
}

void PopupBoxGuideFindPicture::Start() {
  objItemGuide->SetActive(Variant() == HuntGuide::Find);
  objItemEnergy->SetActive(Variant() == HuntGuide::Energy);
  objPuzzleItemGuide->SetActive(Variant() == HuntGuide::Magnifier);
}

void PopupBoxGuideFindPicture::Close() {
  PUserInfo& info = User().userInfo;
  switch (Variant()) {
    case HuntGuide::Find:
      Complete(info.isGuideFindPicture, EAnalyticsLogEvent::tutorial_complete_findpicture);
      IssueChapterQuests();
      break;
    case HuntGuide::Energy:
      Complete(info.isGuideEnergy, EAnalyticsLogEvent::tutorial_complete_energy);
      IssueChapterQuests();
      break;
    case HuntGuide::Magnifier:
      Complete(info.isGuidePuzzleItem, EAnalyticsLogEvent::tutorial_complete_puzzleitem);
      GiveMagnifier();
      break;
  }
  // Runs last, so the caller's action finds the flag saved and the quests issued or the magnifier
  // given.
  if (param.actClose) param.actClose();
}

}  // namespace zorvane
