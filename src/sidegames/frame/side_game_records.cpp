/*
 * Reads and changes the side games' part of the player's save, and looks up table rows by what it
 * finds there. A visit belongs to a chapter and is consumed by UseVisit, while a level belongs to
 * a game and moves one step with each recorded win or loss. The functions that change this data
 * also save it, so callers need not.
 */
#include "sidegames/frame/side_game_records.h"

#include "foundation/json_manager.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kSpareRewardID = 1;

PLuloShopGameData& RecordOf(SideGameId game) {
  return FindOrAdd(User().luloShopInfo.luloShopGameData, &PLuloShopGameData::gameID, static_cast<int>(game));
}

void MoveLevel(SideGameId game, int steps) {
  int& level = RecordOf(game).iLevel;
  // Levels stay within 1 to 3: a win at 3 and a loss at 1 leave the level where it is.
  level = std::clamp(level + steps, kEasiestLevel, kHardestLevel);
  Save(ESaveData::LuloShopInfo);
}

bool HasSparePrize(SideGameId game) {
  return game == SideGameId::Cone || game == SideGameId::Quiz || game == SideGameId::StopWatch;
}

}  // namespace

const PLuloShopData* PendingVisit() {
  return FindBy(User().luloShopInfo.luloShopDatas, &PLuloShopData::chapterID, User().userInfo.currentChapter);
}

bool IsReady(const PLuloShopData& visit) { return visit.dtGetTime() <= User().nowTime(); }

int UseVisit() {
  PLuloShopInfo& shop = User().luloShopInfo;
  int rewardID = -1;
  if (const PLuloShopData* visit = PendingVisit()) {
    // The id must be copied before the erase, which invalidates the pointer. The pointer's
    // distance from data() is the element's index, so the third visit gives begin() + 2.
    rewardID = visit->rewardID;
    shop.luloShopDatas.erase(shop.luloShopDatas.begin() + (visit - shop.luloShopDatas.data()));
    FOManager::Instance().OnLuloShopNew(User().userInfo.currentChapter);
  }
  shop.isPopupOn = false;
  Save(ESaveData::LuloShopInfo);
  return rewardID;
}

int LevelOf(SideGameId game) {
  const auto& records = User().luloShopInfo.luloShopGameData;
  const std::size_t known = records.size();
  const int level = RecordOf(game).iLevel;
  // RecordOf adds a record when the game has none, which shows as a changed size. Only then is
  // there something new to save.
  if (records.size() != known) Save(ESaveData::LuloShopInfo);
  return level;
}

void RecordWin(SideGameId game) {
  MoveLevel(game, +1);
  User().SetCollectionValue(ECollectionType::LuloShopClearCount, static_cast<int>(game), -1, 1);
  Save(ESaveData::CollectionType);
}

void RecordLoss(SideGameId game) { MoveLevel(game, -1); }

const Lulo_GameValue* ValuesOf(SideGameId game, int level) {
  const int gameID = static_cast<int>(game);
  for (const Lulo_GameValue& row : Rows<Lulo_GameValue>()) {
    if (row.GameID == gameID && row.Level == level) return &row;
  }
  // No row fits this level, so the game is played with its first row rather than not at all.
  const Lulo_GameValue* first = FindRow(&Lulo_GameValue::GameID, gameID);
  if (!first) LogError("gameValueJson를 불러오는데 실패했습니다!!");
  return first;
}

const Lulo_RewardData* PrizeOf(SideGameId game, int rewardID) {
  const Lulo_RewardData* prize = FindRow(&Lulo_RewardData::RewardID, rewardID);
  // These games fall back to the spare reward when the id has no row, as with the -1 that UseVisit
  // returns without a visit. The others get null, and so does a caller when the spare row is
  // absent too.
  if (!prize && HasSparePrize(game)) {
    LogWarning("보상 Json이 없어서 임시로 1번 지급");
    prize = FindRow(&Lulo_RewardData::RewardID, kSpareRewardID);
  }
  if (!prize) LogError("보상 Json가 없습니다.");
  return prize;
}

}  // namespace zorvane
