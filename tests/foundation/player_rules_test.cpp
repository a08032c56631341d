/*
 * Sets up table rows and records, calls the managers that apply the player's rules, and reads the
 * records back. SetJson supplies the rows a test needs, the device clock and RunFrames move time
 * on, and rewards go in either directly through Pay or through RewardGrants, which pays first and
 * shows later. Several expected values rest on the starting clock: it stands at 03:00 UTC on 2
 * March 2026, twelve hours before the next game day.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "foundation/data_manager.h"
#include "foundation/links.h"
#include "foundation/reward_grants.h"
#include "foundation/state_fixture.h"
#include "foundation/tables/arcade_tables.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/vibration_manager.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerRulesTest : public StateTest {
 protected:
  void Pay(EItemClass itemClass, int type2, int value) { data.SaveRewardItem(ToReward(itemClass, type2, value)); }

  // These bind when the fixture is built and cannot be rebound, so the test that calls Restart()
  // asks User() again afterwards.
  UserManager& user = User();
  PUserInfo& info = user.userInfo;
  JsonManager& tables = JsonManager::Instance();
  DataManager& data = DataManager::Instance();
};

TEST_F(PlayerRulesTest, PreferencesReadStrictly) {
  EXPECT_EQ(user.eLanguage(), ELanguage::EN);
  EXPECT_EQ(device.Prefs().GetInt("Language"), 1);
  device.Prefs().SetInt("Language", 12);
  // 12 names no language, so the getter answers EN, yet the stored number stays: reading does not
  // repair the preference.
  EXPECT_EQ(user.eLanguage(), ELanguage::EN);
  EXPECT_EQ(device.Prefs().GetInt("Language"), 12);

  user.isTos = true;
  EXPECT_TRUE(user.isTos);
  device.Prefs().SetInt("ToS", 2);
  EXPECT_FALSE(user.isTos);

  VibrationManager& vibration = VibrationManager::Instance();
  vibration.Vibrate(50, 255);
  // A strength of 255 is still passed on. 256 leaves a vibration that has only its length, and the
  // call made with vibration off leaves no record.
  vibration.Vibrate(50, 256);
  vibration.isVibration = false;
  vibration.Vibrate(50, 60);
  EXPECT_THAT(device.Record().vibrations, ElementsAre(Vibration{50, 255}, Vibration{50}));
}

TEST_F(PlayerRulesTest, DailyResetsRunOnceForEachGameDay) {
  tables.SetJson<Event_DailyQuest>({{.QuestID = 1}, {.QuestID = 3}});
  user.SetCollectionValue(ECollectionType::MiniGameCoin, 1, -1, 2);
  user.SetCollectionValue(ECollectionType::MiniGameCoin, 4, -1, 3);
  user.OnInitData();
  EXPECT_EQ(info.miniGameCoin, 10);
  EXPECT_EQ(user.previewEvents.previewDailies.at(0).startValue, 0);
  EXPECT_EQ(user.previewEvents.previewDailies.at(1).startValue, 5);

  user.luloShopInfo.adsCount = 2;
  device.AdvanceClock(12 * 3600 - 1);
  user.OnInitData();
  EXPECT_EQ(info.miniGameCoin, 10);
  EXPECT_EQ(user.luloShopInfo.adsCount, 2);
  // TimeDistance is part of the game's time: its one second crosses into the next game day while
  // the device clock stands still. The new day adds 5 coins, 10 to 15.
  user.TimeDistance = TimeSpan(0, 0, 1);
  user.OnInitData();
  EXPECT_EQ(info.miniGameCoin, 15);
  EXPECT_EQ(user.luloShopInfo.adsCount, 0);
}

TEST_F(PlayerRulesTest, ANewSeasonRestartsItsEvent) {
  const auto enterLobbyInSeason = [&](int season) {
    user.previewEvents.zimzamSpeedQuizLevel = 4;
    user.eventNewYear.rewardRound = 3;
    tables.SetJson<Event_Data>(
        {{.EventID = EEventID::ZimzamQuiz, .SeasonID = season}, {.EventID = EEventID::NewYear, .SeasonID = season}});
    user.OnInitData();
    return std::pair(user.previewEvents.zimzamSpeedQuizLevel, user.eventNewYear.rewardRound);
  };
  // Progress is put back before each entry, so a changed value comes from OnInitData. The first
  // season seen keeps the quiz at level 4 but sets the New Year round to 1, the same season again
  // touches neither, and season 2 restarts both.
  EXPECT_EQ(enterLobbyInSeason(1), std::pair(4, 1));
  EXPECT_EQ(enterLobbyInSeason(1), std::pair(4, 3));
  EXPECT_EQ(enterLobbyInSeason(2), std::pair(0, 1));
}

TEST_F(PlayerRulesTest, TheSeasonPassFollowsTheCalendar) {
  // The range 12-20 to 3-10 runs over the turn of the year. On 2 March both rows hold, as an end
  // date belongs to its season, and the pass moves from 6 to 7.
  tables.SetJson<Event_FOPassInfo>({{.FOPassID = 6, .StartDate = "12-20", .EndDate = "3-10"},
                                    {.FOPassID = 7, .StartDate = "2-1", .EndDate = "3-2"}});
  user.SetCollectionValue(ECollectionType::Energy, -1, -1, 40);
  PPassData& pass = user.passData;
  pass = {.iFOPassID = 6, .isPaid = true, .getRewardFrees = {1}};
  pass.CheckPassAndReflash();
  EXPECT_EQ(pass.iFOPassID, 7);
  EXPECT_EQ(pass.dFOStartValueEnergy, 40);
  EXPECT_FALSE(pass.isPaid);
  EXPECT_THAT(pass.getRewardFrees, IsEmpty());
  pass.isPaid = true;
  // With the season unchanged the check must leave the record alone, or it would take away a pass
  // already paid for.
  pass.CheckPassAndReflash();
  EXPECT_TRUE(pass.isPaid);
}

// The calendar has a season for every day of the year, leap days too.
TEST_F(PlayerRulesTest, FebruarysSeasonEndsWithTheMonth) {
  // An end date of 2-29 works in years without that day too: in 2027 pass 2 lasts through 28
  // February, and pass 3 holds a minute after midnight.
  tables.SetJson<Event_FOPassInfo>(
      {{.FOPassID = 2, .StartDate = "2-1", .EndDate = "2-29"}, {.FOPassID = 3, .StartDate = "3-1", .EndDate = "3-31"}});
  const std::pair<DateTime, int> days[] = {{DateTime(2027, 2, 28, 23, 59), 2},
                                           {DateTime(2027, 3, 1, 0, 1), 3},
                                           {DateTime(2028, 2, 29, 12), 2},
                                           {DateTime(2028, 2, 29, 23, 59), 2},
                                           {DateTime(2028, 3, 1, 0, 1), 3}};
  for (const auto& [day, season] : days) {
    device.AdvanceClock((day - user.nowTime()).TotalSeconds());
    user.passData.CheckPassAndReflash();
    EXPECT_EQ(user.passData.iFOPassID, season) << day.ToString();
  }
}

TEST_F(PlayerRulesTest, TheAutosaveStartsOnce) {
  // Two calls must leave one timer. At 60 frames a second nothing is saved in 29 seconds, and by
  // 32 the log has one line for each save block; a second timer would double that.
  user.OnEverySave();
  user.OnEverySave();
  RunFrames(29 * 60);
  EXPECT_EQ(CountLog("데이터 저장 완료"), 0);
  RunFrames(3 * 60);
  EXPECT_EQ(CountLog("데이터 저장 완료"), kSaveBlockCount);
}

TEST_F(PlayerRulesTest, CountersSumOverTheKeysLeftOpen) {
  using enum ECollectionType;
  for (const int quest : {10, 10, 10, 11}) user.SetCollectionValue(FindObject, 501, quest, 1);
  user.SetCollectionValue(FindObject, 502, 10, 1);
  user.SetCollectionValue(Energy, -1, -1, 6);
  user.SetCollectionValue(Level, -1, -1, 99);
  user.findObjectInfo.currentChapterData = {{.iChapter = 2, .iEpisode = 5}};
  // The fourth value is the expected count. An open second key sums under the first: 3 + 1 = 4 for
  // 501. With the first key open the second is not looked at, so (-1, 11) gives the whole 5 and
  // not 1. ChapterClear counts the 4 episodes before the current fifth, and Level answers 1 in
  // spite of the 99 written to its counter.
  const CollectionType cases[] = {{FindObject, 501, 10, 3}, {FindObject, 501, -1, 4}, {FindObject, -1, 11, 5},
                                  {FindObject, 501, 12, 0}, {Energy, 7, 3, 6},        {Coupon, -1, -1, 0},
                                  {Level, -1, -1, 1},       {ChapterClear, 2, -1, 4}, {CatchWembel, 2, -1, 0}};
  for (const CollectionType& query : cases) EXPECT_EQ(user.GetCollectionValue(query), query.Value) << &query - cases;
}

TEST_F(PlayerRulesTest, EnergyChargesFromTheMomentItDropsBelowTheMaximum) {
  tables.SetJson<FO_ConstValue>({{.EnergyMaxCount = 10, .EnergyChargeMin = 30, .EnergeChargeCount = 1}});
  const DateTime now = user.nowTime();
  // In spite of its name, dtLastGetEnergy holds the moment when the next charge is due. Minutes
  // count from the start of the test, since now is read once.
  const auto expect = [&](int energy, int minutesToCharge) {
    EXPECT_EQ(info.foEnergy, energy);
    EXPECT_EQ(info.dtLastGetEnergy(), now.AddMinutes(minutesToCharge)) << energy;
  };
  // A charge is announced, so that a counter open on the screen (the shop's) shows it; a check with none due is not.
  int announced = 0;
  data.OnReflashRewardCount.Subscribe(&data,
                                      [&](EItemClass itemClass) { announced += itemClass == EItemClass::FOEnergy; });
  info.foEnergy = 2;
  // Charges fell due 95, 65, 35 and 5 minutes ago, so 2 becomes 6 and the next comes in 25
  // minutes.
  info.dtLastGetEnergy(now.AddMinutes(-95));
  data.CheckAndChargeEnergy();
  expect(6, 25);
  data.CheckAndChargeEnergy();
  EXPECT_EQ(announced, 1);
  data.ConsumeEnergy(1);
  expect(5, 25);
  info.dtLastGetEnergy(now.AddDays(-9));
  data.CheckAndChargeEnergy();
  expect(10, 0);
  // A reward may pass the maximum, 10 + 2 = 12, and the check does not cut it back. Spending to 11
  // starts no charge; at 9, below the maximum, a full 30 minutes runs.
  Pay(EItemClass::FOEnergy, -1, 2);
  data.CheckAndChargeEnergy();
  data.ConsumeEnergy(1);
  expect(11, 0);
  data.ConsumeEnergy(1);
  data.ConsumeEnergy(1);
  expect(9, 30);
  info.foEnergy = 0;
  data.ConsumeEnergy(1);
  expect(0, 30);

  tables.isLoadDone = true;
  // The charge is now due, but loaded tables alone do not bring it; it comes once the saves are in
  // too.
  device.AdvanceClock(30 * 60);
  RunFrames(70);
  expect(0, 30);
  LoadSaves();
  RunFrames(2);
  expect(1, 60);
}

TEST_F(PlayerRulesTest, RewardsChangeTheirRecordsAndAnnounceThemselves) {
  std::vector<int> announced;
  std::vector<ENotifyType> badges;
  data.OnReflashRewardCount.Subscribe(&data, [&](EItemClass itemClass) { announced.push_back(ToInt(itemClass)); });
  Links::Instance().reflashBadge = [&](ENotifyType badge) { badges.push_back(badge); };
  Pay(EItemClass::MiniGameOpen, -1, 20);
  Pay(EItemClass::FOItem, 4, 2);
  Pay(EItemClass::FOItem, 5, 2);
  Pay(EItemClass::Frame, 3, 1);
  Pay(EItemClass::Frame, 3, 1);
  Pay(EItemClass::AdsRemove, -1, 10);
  Pay(EItemClass::AdsRemove, -1, 30);
  Pay(EItemClass::GetFOQuest, 404, 1);
  // Eight payments make seven announcements, as the quest gives none. The second frame 3 is
  // announced, but adds no second id and no second badge.
  EXPECT_THAT(announced, ElementsAre(2, 5, 5, 12, 12, 1000, 1000));
  EXPECT_EQ(info.miniGameOpen, 1520);
  EXPECT_EQ(user.GetCollectionValue({ECollectionType::BoltGet}), 20);
  EXPECT_EQ(user.findObjectInfo.foItem4, 2);
  EXPECT_THAT(info.frameIDs, ElementsAre(0, 3));
  EXPECT_THAT(badges, ElementsAre(ENotifyType::Frame));
  EXPECT_EQ(info.dtAdsRemove(), user.nowTime().AddDays(40));
}

TEST_F(PlayerRulesTest, AMapRegionIssuesTheQuestsThatAreNotHeld) {
  tables.SetJson<FO_QuestData>({{.QuestID = 1, .ChapterID = 1, .QuestType = EQuestType::Default},
                                {.QuestID = 2, .ChapterID = 1, .QuestType = EQuestType::NPC}});
  // The x and the empty entry are skipped, the blanks around 2 do no harm, and 3 has no quest row,
  // so nothing is issued for it.
  tables.SetJson<FO_MapOpen>({{.MapOpenID = 5, .ChapterID = 8, .QuestIDs = "1,x,, 2 ,3"}});
  Pay(EItemClass::GetFOQuest, 1, 1);
  Pay(EItemClass::GetFOQuest, 1, 1);
  Pay(EItemClass::MapOpen, 5, 1);
  Pay(EItemClass::MapOpen, 5, 1);
  EXPECT_THAT(user.findObjectInfo.mapOpenIDs, ElementsAre(5));
  const std::string utc = "2026-03-02 03:00:00";
  // Quest 1 was already held and keeps chapter 1. Quest 2 takes chapter 8 from the region instead
  // of the 1 in its own row.
  EXPECT_THAT(user.findObjectInfo.getQuests,
              ElementsAre(testing::FieldsAre(1, 1, false, true, utc), testing::FieldsAre(2, 8, false, false, utc)));
}

TEST_F(PlayerRulesTest, AShownRewardIsPaidAtOnceAndSeenOnceWhateverHappens) {
  LoadSaves();
  tables.SetJson<Exp_FO_ConstValue>({{.EpisodeDefault = 100, .EpisodeAdd = 20, .BoltCalc = 0.5f}});
  user.findObjectInfo.currentChapterData = {{.iChapter = 1, .iEpisode = 2}};
  RewardGrants& grants = RewardGrants::Instance();
  std::vector<int> announced;
  data.OnReflashRewardCount.Subscribe(&data, [&](EItemClass itemClass) { announced.push_back(ToInt(itemClass)); });
  int seen = 0;
  const Grant cash{.rewards = {ToReward(EItemClass::GameCash, -1, 1)}, .delay = 0.1, .then = [&] { ++seen; }};

  // The episode pays its volts and experience with the grant, not when its popup opens.
  const Action shown = grants.Pay(
      {.rewards = {ToReward(EItemClass::EpisodeAdd, 1, 1), cash.rewards[0]}, .delay = cash.delay, .then = cash.then});
  // Finishing episode 2 gives 100 + 2 * 20 = 140 experience, and half of that, 70, goes to
  // miniGameOpen: 1500 + 70 = 1570.
  EXPECT_EQ(info.diaCount, 1);
  EXPECT_EQ(user.findObjectInfo.currentChapterData[0].iEpisode, 3);
  EXPECT_EQ(info.exp, 140);
  EXPECT_EQ(info.miniGameOpen, 1570);
  EXPECT_EQ(DataManager::GetShownCount(EItemClass::GameCash), 0) << "counters wait for the showing";
  EXPECT_THAT(announced, ElementsAre(2)) << "the volts belong to the episode's popup";
  // Half a second without a showing must not use up the delay. It starts with shown(), and the
  // second call adds nothing: 4 frames are too short for 0.1 seconds, 8 are enough.
  RunFrames(30);
  shown();
  shown();
  RunFrames(4);
  EXPECT_EQ(seen, 0) << "it waits for the showing, and then for its delay";
  RunFrames(4);
  EXPECT_EQ(seen, 1);
  EXPECT_THAT(announced, ElementsAre(2, 101, 7));
  EXPECT_EQ(DataManager::GetShownCount(EItemClass::GameCash), 1);

  // The returned Action is thrown away, so nobody can report a showing any more; then runs within
  // a frame all the same.
  std::ignore = grants.Pay(cash);
  RunFrames(1);
  EXPECT_EQ(seen, 2) << "the showing was given up";

  const Action shownLate = grants.Pay(cash);
  ChangeScene();
  EXPECT_EQ(seen, 3);
  shownLate();
  RunFrames(30);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(info.diaCount, 3);

  // The game ends before the reward is shown: it is on the disk all the same.
  const Action neverShown = grants.Pay(cash);
  FinishSaving();
  Restart();
  EXPECT_EQ(User().userInfo.diaCount, 4);
  EXPECT_EQ(User().userInfo.exp, 140);
}

TEST_F(PlayerRulesTest, TablesLoadFromTheContentAndTextsFollowTheLanguage) {
  const TemporaryFolder pack;
  MakeFolders(pack.PathOf("Json"));
  // The first row of an id wins and an unknown column is ignored. The text holds a backslash
  // followed by an n, which Localize gives out as a line break.
  WriteFileAtomically(pack.PathOf("Json/StringData.json"),
                      R"([{"StringID": 1, "EN": "Day\\n{0}", "Extra": 1}, {"StringID": 1, "EN": "x", "KR": "x"}])");
  WriteFileAtomically(pack.PathOf("Json/GamePackConstValue.json"), "[{}]");
  content::Mount(pack.Path());
  EXPECT_TRUE(tables.LoadJson());
  EXPECT_EQ(CountLog("Json이 없습니다. : Json/"), 76);
  EXPECT_EQ(Rows<GamePackConstValue>().at(0).GameCoinAddCount, 5);
  tables.StringReflash();

  WriteFileAtomically(pack.PathOf("Json/StringData.json"), R"([{"StringID": "one"}])");
  EXPECT_FALSE(tables.LoadJson());
  content::UnmountAll();
  EXPECT_THAT(Rows<GamePackConstValue>(), IsEmpty());

  EXPECT_EQ(Localize(StringId{1}, 7), "Day\n7");
  EXPECT_EQ(Localize(StringId{2}), "StringError!");
  // A language without a text gets the error text, not the English one. KR stands only in the
  // second row of id 1, which does not count.
  for (const ELanguage language : {ELanguage::KR, ELanguage::JP}) {
    user.eLanguage(language);
    EXPECT_EQ(Localize(StringId{1}), "StringError!");
  }
}

TEST_F(PlayerRulesTest, TextsThatAreNoDateFallBack) {
  EXPECT_EQ(MailData{.StartDate = "2024-2-29"}.dtStartDate(), DateTime(2024, 2, 29));
  for (const char* text : {"", "2024-2", "2023-2-29", "2024-13-1", "2024-x-1", "2024-1-1-1"}) {
    EXPECT_EQ(MailData{.StartDate = text}.dtStartDate(), user.nowTime()) << text;
  }
  // A mail date that cannot be read becomes the present, whereas a stored date falls back to a
  // fixed day.
  for (const char* text : {"", "2024-13-40 10:00:00"}) EXPECT_EQ(ReadStoredDate(text), DateTime(2000, 1, 1));
}

}  // namespace
}  // namespace zorvane
