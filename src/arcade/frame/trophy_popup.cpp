/*
 * Builds the trophy window and fills it either for a trophy just won or for the next one to win.
 * TrophyView lays out empty widgets bound to the popup's fields, and Start then fills them from
 * one table row. Whether trophyDataJson is set picks the mode: it chooses the title and the row,
 * and turns the success effects, the counters at the top, the fanfare and the reward effects on or
 * off. Close sets the time scale back and passes control to the caller's callback.
 */
#include "arcade/frame/trophy_popup.h"

#include "arcade/frame/counter_shelf.h"
#include "arcade/frame/trophies.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/rows.h"
#include "platform/log.h"
#include "strings/arcade.h"
#include "strings/common.h"

namespace zorvane {
namespace {

constexpr double kEffectDelay = 0.01;
constexpr float kUnearnedAlpha = 0.35f;

// Shelf places count from 0 while the grades shown start at the value 1, so place 0 holds grade 1
// and place 2 holds grade 3.
ETrophyType GradeAt(int shelfPlace) { return static_cast<ETrophyType>(shelfPlace + 1); }

// The number of cups is the value of Legend, which makes the last place, Legend minus one, map to
// Legend itself through GradeAt. A grade added above Legend would get no cup until this bound
// moves.
ui::View Shelf(PopupBoxTrophy& popup) {
  const auto cup = [&](int i) { return ui::Icon(TrophyPicture(GradeAt(i)), 170) | ITEM(popup, shelf, i); };
  return theme::Well(ui::Row(ui::Repeat(ToInt(ETrophyType::Legend), cup)) | ui::Gap(28)) | ui::FillX;
}

ui::View TrophyView(PopupBoxTrophy& popup) {
  ui::View success = ui::Stack(theme::Rays(900), theme::Sparkles({820, 520}), theme::Confetti()) | ui::Float |
                     FIELD(popup, objSuccessGroup);
  ui::View stage =
      ui::Stack(theme::Glow(760, theme::kGold.WithAlpha(0.6f)), success,
                ui::Icon({}, 600) | FIELD(popup, imgTrophy) | ui::At(0, 30) | ui::Plays(theme::PopIn().Delayed(0.1f))) |
      ui::Height(580);
  return theme::Sheet(
             {.close = ACTION(popup, OnClickClose), .ribbon = theme::kPurple, .titleField = FIELD(popup, txTitle)},
             stage, ui::Label("", theme::kBigNumber.Sized(130)) | FIELD(popup, txTrophy),
             theme::Heading("") | FIELD(popup, txWinCondition), Shelf(popup),
             ui::Row() | ui::Gap(28) | FIELD(popup, transRewardtGridGroup),
             theme::Button(Str::Ok, ACTION(popup, OnClickClose))) |
         ui::With(CounterShelfView(ui::Row()) | FIELD(popup, transTopGroup) | ui::Name("objTopGroup"));
}

}  // namespace

void PopupBoxTrophy::Start() {
  const EGamePackType pack = param.eGamePackType;
  const bool isClear = param.trophyDataJson != nullptr;
  // A row handed in wins over a lookup. Without one, the pack's next grade decides the row, and
  // that lookup may find nothing, which is why the null check comes before any widget is filled.
  const TrophyData* trophy = isClear ? param.trophyDataJson : FindTrophyRow(pack, NextTrophyGrade(pack));
  if (!trophy) {
    LogError("트로피 Json이 없음!!");
    return Dismiss();
  }
  txTitle->SetText(Localize(isClear ? Str::ArcadeTrophyWon : Str::ArcadeTrophy));
  imgTrophy->SetSprite(TrophyPicture(trophy->TrophyType));
  txTrophy->SetText(TrophyName(trophy->TrophyType));
  txWinCondition->SetText(TrophyConditionText(*trophy));
  // Cups up to the pack's grade are in full colour and the others are grey and faint. With a grade
  // of value 2, places 0 and 1 are lit and place 2 onwards is dimmed.
  for (int i = 0; i < std::ssize(shelf); ++i) {
    const bool isEarned = GradeAt(i) <= TrophyGradeOf(pack);
    shelf[i]->grey = !isEarned;
    shelf[i]->alpha = isEarned ? 1 : kUnearnedAlpha;
  }
  transTopGroup->SetActive(isClear);
  objSuccessGroup->SetActive(isClear);
  ShowRewards(trophy->RewardID, isClear);
  if (isClear) PlaySound("SFX/Common/Common_SFX_Fanfare");
}

void PopupBoxTrophy::ShowRewards(int rewardID, bool isClear) {
  for (const TrophyReward& reward : RowsWhere(&TrophyReward::RewardID, rewardID)) {
    // One reward row makes two widgets, a cell in the grid and a counter in the top group, and
    // InitData ties them together. The counters are made in both modes, but Start has already
    // hidden their group when nothing was won.
    const Ref<UIEventGetRewardGroup> cell = AddRow<UIEventGetRewardGroup>(*transRewardtGridGroup, EventRewardView());
    auto& counter = AddRow<UITopGroupGetReward>(*transTopGroup, CounterView(reward.RewardType1, reward.RewardType2));
    cell->InitData(reward.RewardType1, reward.RewardType2, reward.RewardValue, counter);
    // The callback runs after this loop has moved on, so it holds its own copy of the cell's Ref
    // instead of a reference to the loop variable.
    if (isClear) AfterReal(kEffectDelay, [cell] { cell->OnEffectOn(); });
  }
}

void PopupBoxTrophy::Close() {
  // The scale goes back to 1 before the callback, so whatever actClose starts already runs at
  // normal speed.
  Time::SetScale(1);
  if (param.actClose) param.actClose();
}

void RegisterTrophyPopup() {
  // The last argument makes a ready-filled parameter. Its row is set, so a popup opened with it
  // takes the path of a trophy just won.
  RegisterPopup<PopupBoxTrophy>(PopupBoxType::PopupBoxTrophy, TrophyView, [] {
    return PopupBoxTrophyParam{.trophyDataJson = FindTrophyRow(EGamePackType::WembelRun, ETrophyType::Gold)};
  });
}

}  // namespace zorvane
