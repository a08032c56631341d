/*
 * Chooses which of three strips the current chapter shows and runs the pouring of volts. Reflash
 * ends any pour, looks up the chapter's row and settles on lock, gauge or entry; DrawGauge relies
 * on that row being set. A press starts the injector, whose steps redraw the gauge and whose full
 * signal switches to the entry. The release stops it, may offer the volt shop, and saves. The
 * counts live in the player's catchWembel records, not in this component.
 */
#include "lobby/chapters/catch_gauge.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/album_params.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/user_manager.h"
#include "lobby/album/collection.h"
#include "lobby/chapters/chapter_rules.h"
#include "lobby/lobby_guides.h"
#include "lobby/lobby_manager.h"
#include "platform/log.h"
#include "strings/lobby.h"

namespace zorvane {
namespace {

constexpr int kFirstBonusQuest = 1000;
// A player who runs dry with this much in the gauge is shown the volt shop.
constexpr int kOfferFromVolts = 500;
constexpr int kOfferUpToVolts = 999;

// Adds a record if the chapter has none, so the caller can always write through the reference.
int& StoredBolts(int chapter) {
  return FindOrAdd(User().catchWembel.chapterBoltDatas, &PCatchWembelChapterData::chapterID, chapter).boltCount;
}

void DropBonusQuest(int chapter) {
  std::vector<PFindObjectCatchQuestData>& quests = User().catchWembel.getQuests;
  const auto bonus = std::find_if(quests.begin(), quests.end(), [chapter](const PFindObjectCatchQuestData& quest) {
    return quest.chapter == chapter && quest.questID >= kFirstBonusQuest;
  });
  if (bonus != quests.end()) quests.erase(bonus);
}

void SaveVolts() {
  Save(ESaveData::UserInfo);
  Save(ESaveData::CatchWembel);
}

}  // namespace

void CatchGauge::Reflash() {
  const int chapter = CurrentChapter();
  injector->End();  // a second finger may have changed the chapter during a pour
  catchChapterInfoJson = FindRow(&Catch_ChapterInfo::ChapterID, chapter);
  if (!catchChapterInfoJson) return ShowLock("OPENING SOON");
  if (!IsCatchGaugeReached(chapter)) return ShowLock(Localize(Str::CatchLockLabel));
  if (IsCatchGaugeFull(chapter)) return ReflashOpenChapter();

  ShowOnly(objCatchGaugeGroup);
  DrawGauge();
  if (!User().catchWembel.isGuideCatchLobby) GiveFirstGaugeGift();
}

void CatchGauge::ShowOnly(const Ref<Node>& group) {
  for (const Ref<Node>& each : {btCatchLockGroup, objCatchGaugeGroup, objCatchOpenGroup})
    each->SetActive(each == group);
}

void CatchGauge::ShowLock(std::string reason) {
  ShowOnly(btCatchLockGroup);
  txCatchLock->SetText(std::move(reason));
}

void CatchGauge::DrawGauge() {
  const int volts = BoltRecord(CurrentChapter()).boltCount;
  imgCatchGauge->SetProgress(volts, catchChapterInfoJson->BoltCount);
  txCatchGaugeCount->SetText(Format("{0}/{1}", volts, catchChapterInfoJson->BoltCount));
}

// Reflash calls this only while isGuideCatchLobby is false. Setting the flag in the same step as
// the volts keeps a later Reflash from giving them again.
void CatchGauge::GiveFirstGaugeGift() {
  User().userInfo.miniGameOpen += kFirstGaugeGift;
  User().catchWembel.isGuideCatchLobby = true;
  SaveVolts();
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::MiniGameOpen);
  lobby->waitPopups->AddWaitPopup(PopupBoxType::PopupBoxGuideCatchLobby);
}

void CatchGauge::ShowEntry(int episode, bool offersBonus) {
  ShowOnly(objCatchOpenGroup);
  txCatchEpisode->SetText(Format("EP.{0}", episode));
  btCatchBonusStage->SetActive(offersBonus);
}

void CatchGauge::ReflashOpenChapter() {
  const int chapter = CurrentChapter();
  PFindChapterData& record = FindOrAdd(User().catchWembel.currentChapterData, &PFindChapterData::iChapter, chapter);
  ShowEntry(record.iEpisode, IsBonusStageOffered(record.iEpisode, BoltRecord(chapter).bonusClear));
  RecipeOpenPopupCheck(record);
  // A leftover bonus quest is dropped once the chapter's episode is not a bonus one.
  if (!IsBonusEpisode(record.iEpisode)) DropBonusQuest(chapter);
}

// On a catch record, isNextChapterOpenPopup says that the recipe book's opening has been shown.
void CatchGauge::RecipeOpenPopupCheck(PFindChapterData& record) {
  const std::vector<int>& items = User().catchWembel.foRecipeItemGets;
  const int firstItem = Collection::Of(EAlbumType::Recipe).PieceAt(record.iChapter, 1);
  // Any item numbered from this chapter's first piece upward counts, even one beyond the chapter's
  // own pieces. If the first piece were 301, then 305 and 412 would do and 210 would not.
  const auto isReached = [firstItem](int item) { return item >= firstItem; };
  if (record.isNextChapterOpenPopup || std::none_of(items.begin(), items.end(), isReached)) return;

  // Set and saved before the popup is queued, so that another Reflash does not queue it again.
  record.isNextChapterOpenPopup = true;
  Save(ESaveData::CatchWembel);
  lobby->waitPopups->AddWaitPopup(
      PopupBoxType::PopupBoxPuzzleRecipeOpen,
      OnLayer(PopupCanvasType::Popup_Middle, PopupBoxPuzzleRecipeOpenParam{.iChapter = record.iChapter}));
}

void CatchGauge::OnClickCatchWembelLock() {
  ShowNotice(Localize(catchChapterInfoJson ? Str::CatchLockedNotice : Str::CatchComingSoonNotice),
             PopupCanvasType::Popup_Bottom);
}

void CatchGauge::OnClickPowerDown() {
  const int chapter = CurrentChapter();
  // A second press during a pour must not replace pressedChapter.
  if (injector->IsInjecting()) return;
  if (!catchChapterInfoJson) {
    return LogError("캐치더웸벨 에너지 주입 하려 했지만 Json 데이터가 없어서 실패 (챕터ID: {0})", chapter);
  }
  AudioManager::Instance().PlaySFX(kClickSound);
  pressedChapter = chapter;
  // The pour is tied to the chapter of the press: the lambda holds its id and looks the count up
  // when called, so it does not depend on the record staying in one place.
  fxPowerOn->SetActive(injector->Begin({.count = [chapter]() -> int& { return StoredBolts(chapter); },
                                        .maximum = catchChapterInfoJson->BoltCount,
                                        .onStep = [this] { DrawGauge(); },
                                        .onFull = [this] { OnGaugeFull(); }}));
}

void CatchGauge::OnClickPowerUp() {
  injector->End();
  fxPowerOn->Hide();
  // Uses the pressed chapter, as the current one may have changed since. The offer comes before
  // the save so that its date is stored along with the volts.
  if (pressedChapter) OfferVoltShop(*pressedChapter);
  SaveVolts();
}

void CatchGauge::OnGaugeFull() {
  ShowPopup(PopupBoxType::PopupBoxCatchModeOpen);
  // The chapter may have no record yet, since ReflashOpenChapter adds a missing one only when it
  // runs; episode 1 is shown then.
  const PFindChapterData* record = CatchChapterRecord(CurrentChapter());
  ShowEntry(record ? record->iEpisode : 1, false);
}

void CatchGauge::OfferVoltShop(int chapter) {
  PCatchWembel& state = User().catchWembel;
  const int poured = BoltRecord(chapter).boltCount;
  // Holds for 500 to 999 poured with no volts left: 640 can bring up the shop, 499 or 1000 cannot.
  // The date below limits the offer to once a day.
  const bool ranDry = User().userInfo.miniGameOpen == 0 && poured >= kOfferFromVolts && poured <= kOfferUpToVolts;
  if (!ranDry || User().IsToday(state.dtLastBoltShop())) return;
  state.dtLastBoltShop(User().nowTime());
  lobby->OnClickBoltShop();
}

void CatchGauge::Enter(bool isBonusStage) {
  // Set before leaving, so that the choice is already in place when the scene changes.
  User().isCatchWembelBonusStage = isBonusStage;
  lobby->LeaveFor(ESceneType::FindPictureCatch);
}

}  // namespace zorvane
