/*
 * Holds the table of facts that the shared arcade code reads in place of a branch for each game,
 * and the lookups around it. A pack leads to its column here, to its row in the game's data, to
 * the player's record of it and to the player's best result. The entry fee is taken here too, with
 * its own saves. The lookups search anew at each call and keep no state beyond the table.
 */
#include "arcade/frame/arcade_column.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/palette.h"
#include "platform/log.h"
#include "strings/common.h"

namespace zorvane {
namespace {

using enum EAnalyticsLogEvent;
using enum PopupBoxType;

// Lists the bands from the highest down, with the lowest included when a step lands on it:
// Bands(2'000'000, 1'500'000, 100'000) gives six, from 2'000'000 to 1'500'000. ScoreBand relies on
// this falling order. The step must be above zero, or the loop would not come down to its end.
std::vector<int> Bands(int highest, int lowest, int step = 500'000) {
  std::vector<int> bands;
  for (int band = highest; band >= lowest; band -= step) bands.push_back(band);
  return bands;
}

}  // namespace

// The table is built at the first call and lives until the program ends, so references to its
// columns may be kept. Initialisers must follow the order in which the struct declares its fields.
// What a column leaves out takes the default there: Waitlist names no expDivisor, so its
// experience comes from the play itself, and VudIvere names no resultEvent, so that field stays
// empty.
const std::vector<ArcadeColumn>& ArcadeColumns() {
  static const std::vector<ArcadeColumn> kColumns = {
      {.pack = EGamePackType::WembelRun,
       .scene = ESceneType::WembelRun,
       .block = ESaveData::WembelRunInfo,
       .firstGuideSeen = &UserManager::isWRFirstGuide,
       .guidePopup = PopupBoxWRFirstGuide,
       .resultPopup = PopupBoxWRResult,
       .count = ArcadeCount::Metres,
       .expDivisor = &Exp_Game_ConstValue::WR_Add,
       .hasCouponEffect = false,
       .startEvent = arcade_run,
       .resultEvent = arcade_run_result,
       .retryEvent = arcade_run_retry,
       .scoreEvent = arcade_run_score,
       .scoreBands = Bands(5'000'000, 2'000'000),
       .color = theme::kOrange,
       .host = "Mascot/Wembel",
       .happyHost = "Mascot/Wembel_Happy",
       .startSound = "SFX/Arcade/Start_WembelRun"},
      {.pack = EGamePackType::TreeFrogRSP,
       .scene = ESceneType::TreeFrogRSP,
       .block = ESaveData::RSPInfo,
       .firstGuideSeen = &UserManager::isRSPFirstGuide,
       .guidePopup = PopupBoxRSPFirstGuide,
       .resultPopup = PopupBoxRSPResult,
       .resultLayer = PopupCanvasType::Popup_Middle,
       .count = ArcadeCount::Wins,
       .expDivisor = &Exp_Game_ConstValue::RSP_Add,
       .startEvent = arcade_rps,
       .resultEvent = arcade_rps_result,
       .retryEvent = arcade_rps_retry,
       .scoreEvent = arcade_rps_score,
       .scoreBands = {5'000'000, 4'500'000, 4'000'000, 3'500'000, 3'000'000, 2'000'000, 1'000'000},
       .color = theme::kTeal,
       .host = "Rsp/Frog2",
       .happyHost = "Rsp/Frog1",
       .startSound = "SFX/Arcade/Start_TreeFrogRSP"},
      {.pack = EGamePackType::Ziz007,
       .scene = ESceneType::Ziz007,
       .block = ESaveData::Ziz007Info,
       .firstGuideSeen = &UserManager::isSPYFirstGuide,
       .guidePopup = PopupBoxZiz007FirstGuide,
       .resultPopup = PopupBoxZiz007Result,
       .count = ArcadeCount::Rounds,
       .expDivisor = &Exp_Game_ConstValue::SPY_Add,
       .startEvent = arcade_die,
       .resultEvent = arcade_die_result,
       .retryEvent = arcade_die_retry,
       .scoreEvent = arcade_die_score,
       .scoreBands = Bands(7'000'000, 3'000'000),
       .color = theme::kBlue,
       .host = "Mascot/Grumbo",
       .happyHost = "Mascot/Grumbo_Happy",
       .startSound = "SFX/Arcade/Start_Ziz007"},
      {.pack = EGamePackType::Wemtris,
       .scene = ESceneType::Wemtris,
       .block = ESaveData::WemtrisInfo,
       .firstGuideSeen = &UserManager::isWemtrisFirstGuide,
       .guidePopup = PopupBoxWemtrisFirstGuide,
       .resultPopup = PopupBoxWemtrisResult,
       .count = ArcadeCount::Combo,
       .expDivisor = &Exp_Game_ConstValue::Wemtris_Add,
       .startEvent = arcade_wemtri,
       .resultEvent = arcade_wemtri_result,
       .retryEvent = arcade_wemtri_retry,
       .scoreEvent = arcade_wemtri_score,
       .scoreBands = Bands(4'000'000, 1'000'000),
       .color = theme::kPurple,
       .host = "Mascot/Nubb",
       .happyHost = "Mascot/Nubb_Happy",
       .startSound = "SFX/Arcade/Start_Wemtris"},
      {.pack = EGamePackType::Waitlist,
       .scene = ESceneType::Waitlist,
       .block = ESaveData::WaitlistInfo,
       .firstGuideSeen = &UserManager::isWaitlistFirstGuide,
       .guidePopup = PopupBoxWaitlistFirstGuide,
       .resultPopup = PopupBoxWaitlistResult,
       .count = ArcadeCount::Time,
       .startEvent = arcade_waitlist,
       .resultEvent = arcade_waitlist_result,
       .retryEvent = arcade_waitlist_retry,
       .scoreEvent = arcade_waitlist_score,
       .scoreBands = Bands(2'000'000, 1'500'000, 100'000),
       .color = theme::kRed,
       .host = "Mascot/Tazzel",
       .happyHost = "Mascot/Tazzel_Happy",
       .startSound = "SFX/Arcade/Start_Waitlist"},
      {.pack = EGamePackType::VudIvere,
       .scene = ESceneType::Rhythm,
       .block = ESaveData::VudIvereInfo,
       .firstGuideSeen = &UserManager::isRhythmFirstGuide,
       .guidePopup = PopupBoxRhythmFirstGuide,
       .resultPopup = PopupBoxRhythmResult,
       .count = ArcadeCount::Rounds,
       .expDivisor = &Exp_Game_ConstValue::VudIvere_Add,
       .hasBanner = false,
       .startEvent = arcade_vudivere,
       .retryEvent = arcade_vudivere_retry,
       .scoreEvent = arcade_vudivere_score,
       .scoreBands = Bands(4'000'000, 1'000'000),
       .color = theme::kPink,
       .host = "Mascot/Brindlow",
       .happyHost = "Mascot/Brindlow_Happy",
       .startSound = "SFX/Arcade/Start_VudIvere"},
  };
  return kColumns;
}

// The search result is dereferenced untested, so a new pack needs its column before anything asks
// for it.
const ArcadeColumn& ColumnOf(EGamePackType pack) { return *FindBy(ArcadeColumns(), &ArcadeColumn::pack, pack); }

// The log message takes its name from the pack's column, so the pack must have a column even when
// its row is absent.
const GamePackData* FindPackRow(EGamePackType pack) {
  const GamePackData* row = FindRow(&GamePackData::GamePackType, pack);
  if (!row) LogError("게임 팩에 대한 Json을 가져올 수 없습니다. (게임종류: {0})", NameOf(ColumnOf(pack).scene));
  return row;
}

// Logs nothing when there is no record, so the caller decides what that means: the payout skips
// the rank, while the trophy code logs it and stops awarding.
PGamePackData* FindPackRecord(EGamePackType pack) {
  return FindBy(User().gamePackInfo.gamePackDatas, &PGamePackData::packID, pack);
}

// The pack's distance from WembelRun in the enum is the index, so WembelRun gives 0 and the first
// entry. The array must keep the enum's order, and the packs' values must follow one another
// without a gap. The result refers to the player's own data: raising a score through it changes
// what is saved.
PGamePackRankData& BestRecordOf(EGamePackType pack) {
  UserManager& user = User();
  PGamePackRankData* const records[] = {&user.wembelRunInfo, &user.rspInfo,      &user.ziz007Info,
                                        &user.wemtrisInfo,   &user.waitlistInfo, &user.vudIvereInfo};
  return *records[ToInt(pack) - ToInt(EGamePackType::WembelRun)];
}

// Having exactly the fee is enough: 3 coins pay a fee of 3 and leave 0. A refusal changes and
// saves nothing.
bool PayEntryFee(const GamePackData& pack) {
  // A reference, so the subtraction below acts on the player's balance itself.
  int& coins = User().userInfo.miniGameCoin;
  if (coins < pack.NeedEnterCount) {
    ShowNotice(Localize(Str::NotEnoughCoins), PopupCanvasType::Popup_Middle);
    return false;
  }
  coins -= pack.NeedEnterCount;
  // The coins spent are also counted under this pack. The count and the balance belong to
  // different save blocks, which is why two saves follow.
  User().SetCollectionValue(ECollectionType::MiniGameCoin, ToInt(pack.GamePackType), -1, pack.NeedEnterCount);
  Save(ESaveData::CollectionType);
  Save(ESaveData::UserInfo);
  // Fired after the subtraction, so a listener that reads the balance sees what is left.
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::MiniGameCoin);
  return true;
}

}  // namespace zorvane
