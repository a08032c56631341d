/*
 * Keeps a column of round quest buttons, one for the collection quest and a growing set for the
 * others, and pairs each with a bubble in the scene. A refresh reads the quests anew and hands
 * them to the rows in order; each row asks its quest for the progress, dresses itself and passes
 * both on to its bubble. When a bubble reports itself outdated, just its own row repeats that
 * step. Rows decide for themselves whether they show, and the button that slides them away follows
 * suit.
 */
#include "hunt/quests/quest_list.h"

#include "engine/core/world.h"
#include "engine/draw/painter.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "hunt/quests/map_bubble.h"
#include "hunt/quests/quest_bubble.h"

namespace zorvane {
namespace {

using enum EQuestProgress;

constexpr float kRowSize = 184;
constexpr const char* kOpenClip = "animOpen";
constexpr const char* kCloseClip = "animClose";

void PaintMedal(Painter& painter, const Rect& rect, Color rim) {
  painter.FillRect(rect.Moved({0, -10}), theme::kShadow, kRound);
  painter.FillRect(rect, theme::kInk, kRound);
  painter.FillRect(rect.Grown(-theme::kOutline), rim, kRound);
  painter.FillRect(rect.Grown(-18), theme::kCream, kRound);
}

ui::View RowView(bool isCollection) {
  return ui::Make<FOQuestGroup>([=](FOQuestGroup& row) {
    row.isCollection = isCollection;
    return ui::Stack(ui::Icon({}, 128) | FIELD(row, imgQuest), theme::RedDot(64) | FIELD(row, objQuestAlram),
                     theme::CheckMark(78) | ui::Pin(ui::kBottomRight, -24, 26) | ui::Plays(theme::Pulse(0.12f)) |
                         FIELD(row, objQuestCompleted)) |
           ui::Size(kRowSize) | ui::Background(PaintMedal, isCollection ? theme::kPurple : theme::kGold) |
           theme::Clickable(ACTION(row, OnClickButton)) | ui::Plays(theme::PopIn()) | ui::Name("objActiveGroup");
  });
}

// Opening moves the rows from -300 to 0 and turns the arrow from 180 to 0 degrees; closing has the
// same ends swapped, so each slide starts where the other stops.
Clip Slide(const char* name, bool isOpening) {
  constexpr float kAway = -300, kSeconds = 0.35f;
  const float from = isOpening ? 1 : 0, to = 1 - from;
  return Clip(name)
      .On("rows")
      .X({{0, kAway * from}, {kSeconds, kAway * to, isOpening ? Ease::OutBack : Ease::InBack}})
      .On("arrow")
      .Rotation({{0, 180 * from}, {kSeconds, 180 * to}});
}

ui::View ListView(FPQuestListGroup& list) {
  ui::View toggle =
      ui::Stack(theme::Symbol(theme::Sign::Left, 56) | ui::Name("arrow")) | ui::Size(120, 76) |
      ui::Background(
          {.color = theme::kOrange, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
      theme::Clickable(ACTION(list, OnClickOpenClose)) | ui::Hidden | FIELD(list, btOpenClose);
  // The clips find "rows" and "arrow" by name. The toggle stands outside the rows, so it stays in
  // reach once they have slid away.
  ui::View rows = ui::Column(RowView(true) | ui::Hidden | FIELD(list, questGroupCollection),
                             ui::Column() | ui::Gap(24) | FIELD(list, transQuestListGroup)) |
                  ui::Gap(24) | ui::Name("rows");
  return ui::Column(toggle, rows) | ui::Gap(36) | ui::Width(kRowSize) | ui::HasClip(Slide(kOpenClip, true)) |
         ui::HasClip(Slide(kCloseClip, false)) | FIELD(list, FindPictureInfoGroup);
}

}  // namespace

void FOQuestGroup::InitData(const CharacterQuest& shown) {
  quest = shown;
  // The bubble is made once, in the scene and not under the row, and then reused for later quests.
  // A hidden row can thus keep a visible bubble.
  if (!myFOQuestNPC) {
    myFOQuestNPC = AddRow<UIFOQuestNPC>(World::Current().Scene(), QuestBubbleView());
    myFOQuestNPC->onOutdated.Subscribe(this, [this] { OnReflashQuestProgress(); });
  }
  OnReflashQuestProgress();
}

void FOQuestGroup::SetOff() {
  Hide();
  // A row that was never given a quest has no bubble yet.
  if (myFOQuestNPC) myFOQuestNPC->Hide();
}

void FOQuestGroup::OnReflashQuestProgress() {
  const std::optional<EQuestProgress> progress = quest.Progress();
  if (!progress) return SetOff();
  imgQuest->SetSprite(Picture(*progress));
  objQuestAlram->SetActive(progress == QuestIssued);
  objQuestCompleted->SetActive(progress == QuestDone);
  // An ordinary quest that is under way or waiting leaves the list, while its bubble stays over
  // the character.
  SetActive(isCollection || progress == QuestIssued || progress == QuestDone);
  myFOQuestNPC->Show();
  myFOQuestNPC->InitData(quest, *progress);
}

Sprite FOQuestGroup::Picture(EQuestProgress progress) const {
  if (isCollection && progress != QuestIssued) {
    for (const FO_QuestObject& need : quest.Needs()) {
      if (!IsCollectionId(need.FindObjectID)) continue;
      // Piece numbers start at 1: the id kFirstCollectionQuest gives 1, the next gives 2.
      return ItemSprite(EItemClass::FOCollectionItem, need.FindObjectID - (kFirstCollectionQuest - 1));
    }
  }
  return QuestPortrait(quest.row->NpcID);
}

void FOQuestGroup::OnClickButton() {
  const std::optional<Vec2> character = myFOQuestNPC->GetNpcPos();
  if (character) User().OnFindObjectCameraMove.Fire(*character, kBubbleZoom, ECameraMoveType::NPCMove);
}

void FPQuestListGroup::Start() {
  // The wait popup fires this after a repeat quest's wait has been shortened.
  FOManager::Instance().OnFORepeatQuestReflash.Subscribe(this, [this] { OnReflashQuestUI(); });
  After(0, [this] { OnReflashQuestUI(); });  // once the scene has issued its quests
}

void FPQuestListGroup::OnReflashQuestUI() {
  const std::vector<CharacterQuest> quests = ListedQuests();
  while (transQuestListGroup->ChildCount() < std::ssize(quests)) transQuestListGroup->Add(RowView(false) | ui::Hidden);
  // Rows are added but not removed: with 5 rows and 3 quests, the last 2 are set off and kept for
  // later.
  for (int i = 0; i < transQuestListGroup->ChildCount(); ++i) {
    FOQuestGroup& row = *transQuestListGroup->Child(i).Get<FOQuestGroup>();
    if (i < std::ssize(quests)) {
      row.InitData(quests[i]);
    } else {
      row.SetOff();
    }
  }
  if (const std::optional<CharacterQuest> piece = CollectionQuest()) {
    questGroupCollection->InitData(*piece);
  } else {
    questGroupCollection->SetOff();
  }
}

void FPQuestListGroup::LateUpdate() {
  // Rows hide themselves without telling the list, so it looks at every frame. Rows that have slid
  // away are still active and keep the button in place.
  bool hasRow = questGroupCollection->GetNode().IsActiveSelf();
  for (int i = 0; i < transQuestListGroup->ChildCount(); ++i) hasRow |= transQuestListGroup->Child(i).IsActiveSelf();
  btOpenClose->SetActive(hasRow);
}

void FPQuestListGroup::OnClickOpenClose() {
  // A click in mid-slide is dropped, as the other clip would start from its far end and make the
  // rows jump.
  if (FindPictureInfoGroup->IsPlaying()) return;
  isOpen = !isOpen;
  FindPictureInfoGroup->Play(isOpen ? kOpenClip : kCloseClip);
}

ui::View QuestListView() { return ui::Make<FPQuestListGroup>(ListView); }

}  // namespace zorvane
