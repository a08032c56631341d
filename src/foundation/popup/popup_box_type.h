// Every popup of the game. A value's name is that of its template and its class; the numbers are fixed.
#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

// clang-format off
#define POPUP_BOX_TYPES(X) \
  X(PopupBoxYesNo) X(PopupBoxYes) X(PopupBoxNickNameChange) \
  X(PopupBoxNotifiObjects) X(PopupBoxLoading) X(PopupBoxSetting) \
  X(PopupBoxToS) X(PopupBoxPuzzleAlbum) X(PopupBoxGamePackOpen) \
  X(PopupBoxPlayerLevel) X(PopupBoxLevelUp) X(PopupBoxFOEpisodeDone) \
  X(PopupBoxFOEpisodeEnd) X(PopupBoxFindObjectList) X(PopupBoxFOGetItem) \
  X(PopupBoxFindCollection) X(PopupBoxFOResetQuestTime) X(PopupBoxEpisodeOpen) \
  X(PopupBoxPuzzleAlbumOpen) X(PopupBoxPuzzleStamp) X(PopupBoxMapOpen) \
  X(PopupBoxWRResult) X(PopupBoxWRPause) X(PopupBoxWRFirstGuide) \
  X(PopupBoxRSPFirstGuide) X(PopupBoxRSPResult) X(PopupBoxZiz007Result) \
  X(PopupBoxZiz007FirstGuide) X(PopupBoxLuloShop) X(PopupBoxLuloShopReward) \
  X(PopupBoxLuloShopCarrotRocket) X(PopupBoxLuloShopCone) X(PopupBoxLuloShopDynamite) \
  X(PopupBoxLuloShopHat) X(PopupBoxEventGetReward) X(PopupBoxEventAttendance) \
  X(PopupBoxEventTazzelMission) X(PopupBoxEventPass) X(PopupBoxEventNewYear) \
  X(PopupBoxShopClock) X(PopupBoxShopFindItem) X(PopupBoxShopEnergy) \
  X(PopupBoxShopCoin) X(PopupBoxShop) X(PopupBoxShopBuyCheck) \
  X(PopupBoxShopBuyCheckNoAds) X(PopupBoxYesNoADS) X(PopupBoxShopNubbMoney) \
  X(PopupBoxTrophy) X(PopupBoxMail) X(PopupBoxGetReward) \
  X(PopupBoxWRGuideAndReward) X(PopupBoxRSPGuideAndReward) X(PopupBoxZiz007GuideAndReward) \
  X(PopupBoxWemtrisGuideAndReward) X(PopupBoxWaitlistGuideAndReward) X(PopupBoxWRGuideAndReward2) \
  X(PopupBoxRhythmGuideAndReward) X(PopupBoxGuideLobby) X(PopupBoxGuideGamePack) \
  X(PopupBoxGuideFindPicture) X(PopupBoxSaveCheck) X(PopupBoxUpdateNews) \
  X(PopupBoxWemtrisResult) X(PopupBoxWemtrisFirstGuide) X(PopupBoxEventTimeGod) \
  X(PopupBoxPushNotification) X(PopupBoxWaitlistFirstGuide) X(PopupBoxWaitlistResult) \
  X(PopupBoxPreviewEnter) X(PopupBoxEventPreview) X(PopupBoxEventPreviewLottery) \
  X(PopupBoxCatchModeOpen) X(PopupBoxCatchEpisodeOpen) X(PopupBoxCatchModeStart) \
  X(PopupBoxCatchFindObjectList) X(PopupBoxCatchBounsEpisodeOpen) X(PopupBoxCatchBonusResult) \
  X(PopupBoxCatchMagnifierGuide) X(PopupBoxCatchModeToon) X(PopupBoxPuzzleRecipe) \
  X(PopupBoxRecipeGuideAndReward) X(PopupBoxPuzzleRecipeOpen) X(PopupBoxCatchRecipeGuide) \
  X(PopupBoxGuideCatchLobby) X(PopupBoxShopVolt) X(PopupBoxProfile) \
  X(PopupBoxEventCatchThePass) X(PopupBoxEventZimzam) X(PopupBoxEventZimzamEntry) \
  X(PopupBoxEventZimzamTour) X(PopupBoxEpisodeBuyCheck) X(PopupBoxGuideNubbOpen) \
  X(PopupBoxPreviewResult) X(PopupBoxEventZimzamDailyMission) X(PopupBoxLuloShopQuiz) \
  X(PopupBoxEventZimzamQuiz) X(PopupBoxLuloStopWatch) X(PopupBoxRhythmFirstGuide) \
  X(PopupBoxRhythmResult) X(PopupBoxEventZimzamOpenReward) X(PopupBoxEventFindWembel) \
  X(PopupBoxEventNewYearMain) X(PopupBoxEventQuiz) X(PopupBoxEventFindWembelOpen) \
  X(PopupBoxFOEventDone) X(PopupBoxEventFindWembelObjectList) X(PopupBoxEventOpen) \
  X(PopupBoxEventGlorpcake)
// clang-format on

enum class PopupBoxType {
// Each entry takes its number from its place in the list, counting from 0: PopupBoxYesNo is 0,
// PopupBoxYes is 1 and PopupBoxNickNameChange is 2. A new popup therefore goes at the end; an
// entry put in, removed or moved further up would shift the numbers of those after it.
#define ENUMERATOR(name) name,
  POPUP_BOX_TYPES(ENUMERATOR)
#undef ENUMERATOR
};

// The value indexes the name table without a range check, so pass only values of the enum, not a
// number cast from elsewhere. The view points at a string literal and stays valid for the whole
// run. Renaming an entry also changes the template key that PopupBox builds from this name.
std::string_view NameOf(PopupBoxType type);
// The name must match in full and in case. "PopupBoxYes" gives the value 1, although PopupBoxYesNo
// comes before it and starts the same way; "Yes" or an empty string gives nullopt. It is the way
// to turn text into a value, as it checks what NameOf takes for granted.
std::optional<PopupBoxType> PopupBoxTypeNamed(std::string_view name);

}  // namespace zorvane
