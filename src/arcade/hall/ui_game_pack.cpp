/*
 * Runs one game's card: it shows the player's record against the game's table row and answers the
 * card's buttons. Start finds the row first, since the gauge and the unlock test both need it.
 * Charging goes through the injector, which changes the count in the record directly and calls
 * back to redraw the gauge or to announce the unlock. Starting a game takes the fee, saves the
 * choice and hands the scene change to the launch overlay.
 */
#include "arcade/hall/ui_game_pack.h"

#include "arcade/frame/first_guide.h"
#include "arcade/frame/trophies.h"
#include "arcade/frame/trophy_popup.h"
#include "arcade/hall/hall_popups.h"
#include "arcade/hall/launch_overlay.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/list_extras.h"
#include "foundation/save/save_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"
#include "strings/arcade.h"

namespace zorvane {
namespace {

constexpr Color kUnpoweredTint = Rgb(0xC4BDDB);

}  // namespace

// The format pads the number to two digits, so a pack with the value 3 gives Map_Minigame03.
Sprite GamePackPicture(EGamePackType pack) { return Format("MiniGame/MapImage/Map_Minigame{0:00}", pack); }

void UIGamePack::Start() {
  gamePackDataJson = FindPackRow(eGamePackType);
  // Without a row the card keeps its empty texts and the null pointer, which the charging and
  // starting handlers test before they use it.
  if (!gamePackDataJson) return;
  txGameName->SetText(Localize(StringId{gamePackDataJson->NameID}));
  txNeedCoin->SetNumber(gamePackDataJson->NeedEnterCount);
  ShowGauge();
  // Reaching the needed count exactly is enough: 400 of 400 unlocks, 399 does not.
  ShowUnlocked(Record().enterOpenCount >= gamePackDataJson->NeedOpenCount);
  ShowAchievements();
}

PGamePackData& UIGamePack::Record() const {
  return FindOrAdd(User().gamePackInfo.gamePackDatas, &PGamePackData::packID, eGamePackType);
}

// The picture lights up as the gauge fills.
void UIGamePack::ShowGauge() {
  const int count = Record().enterOpenCount;
  imgGauge->SetProgress(count, gamePackDataJson->NeedOpenCount);
  txGaugeCount->SetText(Format("{0}/{1}", count, gamePackDataJson->NeedOpenCount));
  // The tint reads the fill that SetProgress has just set, so it must come after it. At a fill of
  // 0.5 the colour is halfway between the dull tint and white.
  imgGamePack->color = Lerp(kUnpoweredTint, kWhite, imgGauge->fillAmount);
}

void UIGamePack::ShowUnlocked(bool isUnlocked) {
  objLock->SetActive(!isUnlocked);
  objGaugeGroup->SetActive(!isUnlocked);
  btStartGame->SetActive(isUnlocked);
  fxActive->SetActive(isUnlocked);
}

void UIGamePack::ShowAchievements() {
  const PGamePackData& record = Record();
  const bool hasTrophy = record.iTrophyGrade > ETrophyType::None;
  imgTrophyBase->SetActive(!hasTrophy);
  imgTrophy->SetActive(hasTrophy);
  if (hasTrophy) imgTrophy->SetSprite(TrophyPicture(record.iTrophyGrade));
  txTrophy->SetText(hasTrophy ? TrophyName(record.iTrophyGrade) : Localize(Str::HallNoTrophy));
  // A rank of 0 stands for no rank, and its text is hidden.
  txRank->SetActive(record.iRank != 0);
  txRank->SetText(Localize(Str::RankNumber, record.iRank));
}

void UIGamePack::OnClickPowerDown() {
  // A second press during a charge is dropped, so two charges never run from this card at once.
  if (injector->IsInjecting()) return;
  if (!gamePackDataJson) {
    return LogError("에너지 주입 하려 했지만 Json 데이터가 없어서 실패 (게임타입: {0})", GetNode().name);
  }
  PlaySound(kClickSound);
  // The count is passed as a function returning a reference, so the injector writes straight into
  // the player's record, which is looked up afresh on each call. The glow follows what Begin
  // returns.
  fxPowerOn->SetActive(injector->Begin({.count = [this]() -> int& { return Record().enterOpenCount; },
                                        .maximum = gamePackDataJson->NeedOpenCount,
                                        .onStep = [this] { ShowGauge(); },
                                        .onFull = [this] { OnGaugeFull(); }}));
}

void UIGamePack::OnClickPowerUp() {
  injector->End();
  fxPowerOn->Hide();
  // The steps of a charge redraw the gauge but do not save. The new count is written out here,
  // when the button is let go.
  Save(ESaveData::UserInfo);
  Save(ESaveData::GamePackInfo);
}

// The card stays in its locked look behind the popup and changes over when the popup closes. The
// unlock itself needs no flag, since Start works it out again from the count.
void UIGamePack::OnGaugeFull() {
  ShowPopup(PopupBoxType::PopupBoxGamePackOpen,
            PopupBoxGamePackOpenParam{.sptGamePack = imgGamePack->GetSprite(),
                                      .strGameName = txGameName->GetText(),
                                      .actClose = Guard([this] { ShowUnlocked(true); })});
}

void UIGamePack::OnClickGame() {
  if (isGameClick) return;
  if (!gamePackDataJson) return LogError("오락실 게임 Json이 없습니다. (게임타입: {0})", GetNode().name);
  if (!PayEntryFee(*gamePackDataJson)) return;

  // The flag is set after the fee is paid, so a failed payment can be tried again. It is not
  // cleared here, so further taps during the launch cannot charge a second fee.
  isGameClick = true;
  const ArcadeColumn& column = ColumnOf(eGamePackType);
  PlaySound(column.startSound);
  User().gamePackInfo.iRecentlyGame = eGamePackType;
  Save(ESaveData::GamePackInfo);
  // The action runs after the overlay's delay and holds only a reference to the column, so
  // ColumnOf must return an entry that lives at least that long.
  ShowLaunchOverlay(imgGamePack->GetSprite(), txGameName->GetText(), column.color, [&column] {
    LoadScene(column.scene);
    BackendManager::Instance().LogAnalyticsEvent(column.startEvent);
  });
}

void UIGamePack::OnClickGuild() { ShowFirstGuide(eGamePackType, PopupCanvasType::Popup_Bottom); }

void UIGamePack::OnClickTrophy() {
  // The trophy row is left null on purpose of the mode: the popup then shows the next trophy to
  // win, without the fanfare.
  ShowPopup(PopupBoxType::PopupBoxTrophy, PopupBoxTrophyParam{.eGamePackType = eGamePackType});
}

}  // namespace zorvane
