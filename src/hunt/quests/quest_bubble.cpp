/*
 * Draws a quest over its character as one of four bubbles (offer, goal, countdown, description)
 * and turns a click into the step that the quest's progress allows. InitData sets quest and
 * progress together, then asks the map for the character; the bubbles stay hidden until one is
 * named. Progress changes nowhere else, so when a wait ends or an acceptance fails, the bubble
 * fires onOutdated and relies on its owner to call InitData again. An open description lasts until
 * a click, the end of its clip or a new InitData closes it.
 */
#include "hunt/quests/quest_bubble.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/rows.h"
#include "hunt/list/find_object_group.h"
#include "hunt/map/fo_npc_object.h"
#include "hunt/quests/map_bubble.h"
#include "hunt/quests/quest_wait.h"
#include "strings/common.h"
#include "strings/quests.h"

namespace zorvane {
namespace {

using enum EQuestProgress;

constexpr double kMapSettleTime = 0.3;
constexpr float kDescriptionSeconds = 5;
constexpr float kCellSide = 180;

// For play scripts, which cannot know the id that a repeat quest is dealt.
const char* NodeName(const CharacterQuest& quest) {
  if (quest.isRepeat) return "RepeatBubble";
  return IsCollectionId(quest.row->QuestID) ? "PieceBubble" : "ErrandBubble";
}

ui::View OfferView(UIFOQuestNPC& bubble) {
  // One command serves both buttons and the bubble around them, as OnClickButton picks the action
  // by progress.
  const ui::Command click = ACTION(bubble, OnClickButton);
  const auto button = [&](StringId caption, Color color) {
    return theme::ButtonWith(ui::Label(Localize(caption), theme::kOutlined.Sized(48)), click,
                             {.color = color, .width = 250, .height = 100});
  };
  return theme::Bubble(ui::Row(ui::Icon({}, 104) | FIELD(bubble, imgReward),
                               ui::Label("", theme::kLabel.Sized(58)) | FIELD(bubble, txCount)) |
                           ui::Gap(10) | FIELD(bubble, objRewardGroup),
                       button(Str::QuestAccept, theme::kBlue) | FIELD(bubble, btAccept),
                       button(Str::Claim, theme::kGreen) | ui::Plays(theme::Pulse()) | FIELD(bubble, btCompleted)) |
         ui::Padding(22, 14, 22, 28) | theme::Clickable(click) | ui::Plays(theme::Bob(10));
}

ui::View ProgressView(UIFOQuestNPC& bubble) {
  return theme::Bubble(ui::Row(ui::Icon({}, 100) | FIELD(bubble, imgWanted),
                               ui::Label("?", theme::kLabel.Sized(88).Colored(theme::kOrange))) |
                       ui::Gap(10)) |
         ui::Padding(24, 14) | theme::Clickable(ACTION(bubble, OnClickButton)) | ui::Plays(theme::Bob(6, 2.8f, 0.3f));
}

ui::View WaitView(UIFOQuestNPC& bubble) {
  return theme::Bubble(
             ui::Row(ui::Icon("Item/Clock", 72) | ui::Plays(theme::Sway(10)),
                     ui::Label("", theme::kLabel.Sized(46)) | ui::Width(200) | FIELD(bubble, txRemainingTime)) |
             ui::Gap(8)) |
         ui::Padding(18, 16) | theme::Clickable(ACTION(bubble, OnClickButton));
}

ui::View DescriptionView(UIFOQuestNPC& bubble) {
  constexpr float kEnd = kDescriptionSeconds;
  // The bubble grows in a quarter of a second, stands until 4.8 seconds and shrinks until 5, when
  // the event closes the description through the callback set in Awake.
  const Clip speak = Clip("Speak")
                         .Scale({{0, 0.4}, {0.25, 1, Ease::OutBack}, {kEnd - 0.2, 1}, {kEnd, 0.3, Ease::InBack}})
                         .Event(kEnd, "OnAnimEnd");
  return theme::Bubble(ui::Label("", theme::kBody.Sized(50)) | ui::Width(720) | FIELD(bubble, txDesc),
                       ui::Row() | ui::Gap(18) | ui::Padding(20, 20, 20, 44) | ui::Background({theme::kWell, 44}) |
                           FIELD(bubble, transQuestFindObjectsGroup)) |
         ui::Gap(22) | ui::Padding(32) | theme::Clickable(ACTION(bubble, OnCloseDesc)) | ui::Plays(speak) |
         ui::Has<AnimEndEvent>;
}

}  // namespace

void UIFOQuestNPC::Awake() {
  UIQuestList->InitData([this] { OnCloseDesc(); });
  // A bubble set up before the map is done may have had no answer, so it asks again 0.3 seconds
  // after.
  FOManager::Instance().OnFindPictureMapDone.Subscribe(
      this, [this] { After(kMapSettleTime, [this] { AskForCharacter(); }); });
  // An open description counts along with the finds.
  User().OnFindObjectSelect.Subscribe(this, [this] {
    // A closed description needs no update, as OnOpenDesc fills in the counts.
    if (UIQuestList->GetNode().IsActiveSelf()) FindObjectGroupReflash();
  });
}

// Also hands a standing bubble another quest or progress. It closes an open description and hides
// the bubbles until the character is named again.
void UIFOQuestNPC::InitData(const CharacterQuest& shown, EQuestProgress state) {
  quest = shown;
  progress = state;
  GetNode().name = NodeName(quest);
  const std::optional<FO_RewardData> reward = quest.Preview();
  objRewardGroup->SetActive(reward.has_value());
  if (reward) {
    imgReward->SetSprite(ItemSprite(reward->RewardType1, reward->RewardType2));
    txCount->SetText(Format("x{0}", reward->RewardValue));
  }
  if (const auto needs = quest.Needs(); !needs.empty()) {
    // Only the first object is pictured here; the description shows them all.
    imgWanted->SetSprite(SpriteManager::GetSpriteFindObject(needs.front().FindObjectID));
  }
  OnReflashUI();
  AskForCharacter();
}

// Puts the bubble back to what its progress calls for, so closing the description is just a call
// of this. Issued and done quests share the offer and differ in its button.
void UIFOQuestNPC::OnReflashUI() {
  UIQuestList->Hide();
  GetNode().order = kMapBubbleOrder;
  objOffer->SetActive(progress == QuestIssued || progress == QuestDone);
  btAccept->SetActive(progress == QuestIssued);
  btCompleted->SetActive(progress == QuestDone);
  btProgress->SetActive(progress == QuestProgress);
  UIQuestRemainingTime->SetActive(progress == WaitTime);
}

void UIFOQuestNPC::FindObjectGroupReflash() {
  const std::vector<FO_QuestObject> needs = quest.Needs();
  ReflashRows<UIFindObjectGroup>(
      *transQuestFindObjectsGroup, needs.size(), [] { return FindObjectCellView(kCellSide, false); },
      [&](UIFindObjectGroup& cell, int i) { cell.InitDataNPC(needs[i]); });
}

void UIFOQuestNPC::AskForCharacter() {
  // Forgets the former character first, so that without an answer the bubbles stay hidden instead
  // of standing over the wrong one.
  SaveNPCInfo(nullptr);
  if (quest.row)
    User().OnFOGetNpc.Fire(quest.row->NpcID, Guard([this](Ref<FONpcObject> character) { SaveNPCInfo(character); }));
}

void UIFOQuestNPC::SaveNPCInfo(Ref<FONpcObject> character) {
  foNpcObject = character;
  objBubbles->SetActive(static_cast<bool>(character));
  // The place is copied once, at the answer; the bubble does not follow a character that moves
  // later.
  if (character) GetNode().SetWorldPosition(*GetNpcPos());
}

std::optional<Vec2> UIFOQuestNPC::GetNpcPos() const {
  return foNpcObject ? std::optional(foNpcObject->GetNode().WorldPosition()) : std::nullopt;
}

void UIFOQuestNPC::FixedUpdate() {
  if (progress != WaitTime || !quest.row) return;
  const TimeSpan remaining = QuestWait::ForRepeatQuest(quest.row->QuestID).Remaining();
  if (remaining > TimeSpan()) {
    txRemainingTime->SetText(WaitText(remaining));
  } else {
    // Fires at each tick while progress stays WaitTime, so the owner has to call InitData with
    // what the quest has become. A slot that is gone counts as a finished wait.
    onOutdated.Fire();
  }
}

void UIFOQuestNPC::OnOpenDesc() {
  UIQuestList->Show();
  btProgress->Hide();
  // One above the usual order of map bubbles, so that they do not cover the text; OnReflashUI
  // takes it back.
  GetNode().order = kMapBubbleOrder + 1;
  txDesc->SetText(Localize(quest.Description()));
  FindObjectGroupReflash();
}

void UIFOQuestNPC::OnCloseDesc() { OnReflashUI(); }

void UIFOQuestNPC::OnClickButton() {
  switch (progress) {
    case QuestIssued:
      return Accept();
    case QuestProgress:
      return OnOpenDesc();
    case QuestDone:
      return Claim();
    case WaitTime:
      if (const PFindRepeatQuest* slot = RepeatSlot(quest.row->QuestID)) {
        ShowPopup(PopupBoxType::PopupBoxFOResetQuestTime, PopupBoxFOResetQuestTimeParam{.findRepeatQuest = *slot});
      }
  }
}

void UIFOQuestNPC::Accept() {
  if (!quest.Accept()) return onOutdated.Fire();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Pop");
  // Opened last, because an InitData set off by the acceptance would close the description again.
  OnOpenDesc();
}

void UIFOQuestNPC::Claim() {
  const CharacterQuest claimed = quest;  // the claim gives this bubble another
  const std::optional<QuestPayment> payment = claimed.Claim();
  if (!payment) return;
  // Repeat quests are ruled out before the id is compared. A claim that pays no item and is not
  // for a collection quest opens no popup.
  if (!claimed.isRepeat && claimed.row->QuestID >= kFirstCollectionQuest) {
    ShowPopup(PopupBoxType::PopupBoxFindCollection, PopupBoxFindCollectionParam{.questDataJson = *claimed.row});
  } else if (payment->item) {
    ShowPopup(PopupBoxType::PopupBoxFOGetItem,
              PopupBoxFOGetItemParam{.rewardDataJson = *payment->item, .iAddExp = payment->exp});
  }
}

ui::View QuestBubbleView() {
  return ui::Make<UIFOQuestNPC>([](UIFOQuestNPC& bubble) {
    // The four bubbles share one parent, objBubbles, so SaveNPCInfo can hide them together without
    // disturbing which one OnReflashUI has chosen.
    return MapBubbleFrame(
        ui::Views::Of(ui::Stack(OfferView(bubble) | StandsOnPoint | FIELD(bubble, objOffer),
                                ProgressView(bubble) | StandsOnPoint | FIELD(bubble, btProgress),
                                WaitView(bubble) | StandsOnPoint | FIELD(bubble, UIQuestRemainingTime),
                                DescriptionView(bubble) | StandsInSight | ui::Hidden | FIELD(bubble, UIQuestList)) |
                      ui::Fill | FIELD(bubble, objBubbles)));
  });
}

// Character 7 gives "FindPicture/QuestImage/QuestNpc007".
Sprite QuestPortrait(int npcId) { return Format("FindPicture/QuestImage/QuestNpc{0:000}", npcId); }

}  // namespace zorvane
