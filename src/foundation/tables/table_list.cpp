/*
 * Ties each table's name to the type descriptions of its row and of a vector of such rows, so that
 * a table can be handled without naming its C++ type. A template makes each entry from a row type,
 * and the whole list is built once, on first use. Lookup by name walks the same list, so both
 * functions hand out views into one shared array that lives until the program ends.
 */
#include "foundation/tables/table_list.h"

#include "foundation/tables/arcade_tables.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/tables/rhythm_tables.h"
#include "foundation/tables/rsp_tables.h"
#include "foundation/tables/shop_tables.h"
#include "foundation/tables/sidegame_tables.h"
#include "foundation/tables/spy_tables.h"
#include "foundation/tables/wembel_run_tables.h"
#include "foundation/tables/wemtris_tables.h"
#include "platform/record/describe.h"

namespace zorvane {
namespace {

// The name comes from the row type, not from a second spelling here: the entry for LevelData has
// the path Json/LevelData.
template <class Row>
TableInfo Table() {
  // The order follows TableInfo: name, row, rows. The last two have the same pointer type, so
  // swapping them would still compile.
  return {Row::kRecordName, &TypeOf<Row>(), &TypeOf<std::vector<Row>>()};
}

}  // namespace

std::span<const TableInfo> AllTables() {
  // A row type left out here can't be found by FindTable. Entries stand in load order, so the
  // place of a new one matters. The local static is filled on the first call, thread-safely.
  static const TableInfo kTables[] = {
      Table<StringData>(),
      Table<ItemName>(),
      Table<LevelData>(),
      Table<GamePackData>(),
      Table<Exp_FO_ConstValue>(),
      Table<Exp_Game_ConstValue>(),
      Table<MailData>(),
      Table<ShopData>(),
      Table<ShopGoodsData>(),
      Table<WR_ScoreData>(),
      Table<WR_SpeedData>(),
      Table<WR_CarSpawnData>(),
      Table<WR_ConstValue>(),
      Table<WR_ObstacleData>(),
      Table<FO_ConstValue>(),
      Table<FO_QuestData>(),
      Table<FO_QuestObject>(),
      Table<FO_ObjectName>(),
      Table<FO_RewardData>(),
      Table<FO_QuestDialogueData>(),
      Table<FO_MapOpen>(),
      Table<FO_CollectionData>(),
      Table<FO_CollectionDesc>(),
      Table<FO_RepeatReward>(),
      Table<FO_ChapterData>(),
      Table<RSP_TimingData>(),
      Table<RSP_ScoreData>(),
      Table<RSP_ComboMulti>(),
      Table<RSP_RoundData>(),
      Table<SPY_RoundData>(),
      Table<SPY_TimeValue>(),
      Table<SPY_ConstValue>(),
      Table<SPY_ScoreData>(),
      Table<Lulo_ConstValue>(),
      Table<Lulo_GameData>(),
      Table<Lulo_RewardData>(),
      Table<Lulo_GameValue>(),
      Table<Event_Attendance>(),
      Table<Event_TazzelMission>(),
      Table<Event_FOPassReward>(),
      Table<Event_FOPassInfo>(),
      Table<Event_TaiwanRunCapsuleReward>(),
      Table<Event_TaiwanRunConstValue>(),
      Table<Event_TaiwanRunFinishReward>(),
      Table<TrophyData>(),
      Table<TrophyReward>(),
      Table<GamePackConstValue>(),
      Table<Wemtris_ScoreData>(),
      Table<Wemtris_ConstValue>(),
      Table<Wemtris_Block>(),
      Table<TipString>(),
      Table<Event_TimeGod>(),
      Table<Catch_QuestData>(),
      Table<Catch_QuestObject>(),
      Table<Catch_ObjectName>(),
      Table<Catch_RecipeData>(),
      Table<Catch_RecipeDesc>(),
      Table<Catch_ChapterInfo>(),
      Table<Catch_BonusReward>(),
      Table<Catch_RecipeReward>(),
      Table<Catch_FindObjectString>(),
      Table<Event_BoltPassReward>(),
      Table<Event_Preview>(),
      Table<Event_DailyQuest>(),
      Table<ProfileFrameDesc>(),
      Table<Lulo_QuizData>(),
      Table<Event_QuizData>(),
      Table<Event_Data>(),
      Table<Event_ZimzamQuizReward>(),
      Table<BallonAdsReward>(),
      Table<Rhythm_NoteData>(),
      Table<Rhythm_ConstValue>(),
      Table<Rhythm_Combo>(),
      Table<Event_ZimzamOpenReward>(),
      Table<Event_NewYearReward>(),
      Table<StampData>(),
      Table<StampBookData>(),
      Table<Event_FindWembel>(),
  };
  return kTables;
}

// Matches the exact, case-sensitive name: LevelData is found, Json/LevelData isn't.
const TableInfo* FindTable(std::string_view name) {
  for (const TableInfo& table : AllTables()) {
    // The loop variable must stay a reference, since the address of a copy would dangle after the
    // return.
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace zorvane
