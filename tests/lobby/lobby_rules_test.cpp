/*
 * Checks the rules that light the lobby's badges, when a bonus stage is offered, and how fast
 * volts are injected. The badge tests load a few table rows, then change the save or the clock one
 * step at a time and ask for the badge after each step. Counts add up and earlier changes stay, so
 * each expectation rests on all the steps before it. The last two tests need no save and call
 * their rules directly.
 */
#include "foundation/state_fixture.h"
#include "foundation/tables/event_tables.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/tables/shop_tables.h"
#include "lobby/badges/badge_rules.h"
#include "lobby/chapters/chapter_rules.h"
#include "lobby/volt_injector.h"

namespace zorvane {
namespace {

class LobbyRules : public StateTest {
 protected:
  // Callers name Row themselves, since it cannot be deduced from a braced list.
  template <class Row>
  static void SetRows(std::vector<Row> rows) {
    JsonManager::Instance().SetJson(std::move(rows));
  }
  // Adds to the running count instead of replacing it: 109 and then 1 make 110.
  static void Count(ECollectionType type, double value) { User().SetCollectionValue(type, -1, -1, value); }
};

TEST_F(LobbyRules, ShopBadgeFollowsTodaysFreeOffers) {
  // Both offers are free for an ad twice a day, but the badge goes out once offer 1 is used up, so
  // the Energy tab's offer does not light it.
  SetRows<ShopData>({{.UID = 1, .ShopTab = EShopTab::Goods, .CostType = ECostType::Ads, .BuyCount = 2},
                     {.UID = 2, .ShopTab = EShopTab::Energy, .CostType = ECostType::Ads, .BuyCount = 2}});
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Shop));
  // The reference points into the shopDatas vector and holds only as long as nothing more is added
  // there.
  PShopData& bought = User().shopInfos.shopDatas.emplace_back(PShopData{.UID = 1, .buyCount = 1});
  bought.dtDtBuyTime(User().nowTime());
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Shop));
  bought.buyCount = 2;
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Shop));
  // The two purchases now lie on the day before, so they no longer use up today's two.
  bought.dtDtBuyTime(User().nowTime().AddDays(-1));
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Shop));
}

TEST_F(LobbyRules, PassBadgeStopsAtTheFirstStepNotReached) {
  // Two rows are traps. Level 9 belongs to pass 7 and needs no energy, so it would light the badge
  // at once if passes were mixed. Level 3 needs only 5, less than level 2's 50, so it would count
  // as reached if the walk went on past level 2.
  SetRows<Event_FOPassReward>({{.FOPassID = 7, .Level = 9, .UseEnergy = 0},
                               {.FOPassID = 0, .Level = 1, .UseEnergy = 10},
                               {.FOPassID = 0, .Level = 2, .UseEnergy = 50},
                               {.FOPassID = 0, .Level = 3, .UseEnergy = 5}});
  PPassData& pass = User().passData;
  // Energy counts from this start: 109 is 9 spent, one short of level 1, and 110 is the 10 it
  // needs.
  pass.dFOStartValueEnergy = 100;
  Count(ECollectionType::Energy, 109);
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_SeasonPass));
  Count(ECollectionType::Energy, 1);
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Event_SeasonPass));
  pass.getRewardFrees = {1};
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_SeasonPass));
  // Buying the pass opens a second reward on level 1, which is reached and not yet taken.
  pass.isPaid = true;
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Event_SeasonPass));
}

// The volt pass has no seasons: every row is one of its levels.
TEST_F(LobbyRules, VoltPassBadgeLightsForAReachedRewardAsTheSeasonPassDoes) {
  SetRows<Event_BoltPassReward>(
      {{.Level = 1, .UseEnergy = 10}, {.Level = 2, .UseEnergy = 50}, {.Level = 3, .UseEnergy = 5}});
  PBoltPassData& pass = User().boltPassData;
  // The same start as in the season pass test: a count of 109 gives 9 of the 10 needed, and 110
  // reaches level 1.
  pass.dFOStartValueEnergy = 100;
  Count(ECollectionType::Energy, 109);
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_VoltPass));
  Count(ECollectionType::Energy, 1);
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Event_VoltPass));
  pass.getRewardFrees = {1};
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_VoltPass)) << "level 3 lies after level 2, which is not reached";
  pass.isPaid = true;
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Event_VoltPass));
  // With the free and the paid reward of level 1 both taken, nothing reached is left.
  pass.getRewardPaids = {1};
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_VoltPass));
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_SeasonPass)) << "the season pass has levels of its own";
}

TEST_F(LobbyRules, MissionBadgeSumsTheFindsOfTheMissionsQuests) {
  SetRows<Event_TazzelMission>({{.Chapter = 1, .MissionID = 4, .FindObjectID = 8, .FOQuestID = "1,2", .FindCount = 3}});
  // Finds are kept by object and quest. Quest 1 gives 2, and the 5 of quest 3 do not count because
  // the mission lists only quests 1 and 2; one find in quest 2 then makes the 3 it needs.
  User().SetCollectionValue(ECollectionType::FindObject, 8, 1, 2);
  User().SetCollectionValue(ECollectionType::FindObject, 8, 3, 5);
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_TazzelMission));
  User().SetCollectionValue(ECollectionType::FindObject, 8, 2, 1);
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Event_TazzelMission));
  User().tazzelData.tazzelChapterDatas.at(0).iRewardIDs = {4};
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Event_TazzelMission));
  // Taking the reward puts the badge out, yet chapter 1 still has missions left by this rule;
  // chapter 2 has no mission row.
  EXPECT_TRUE(HasMissionsLeft(1));
  EXPECT_FALSE(HasMissionsLeft(2));
}

TEST_F(LobbyRules, EventBadgeWaitsForAnUnvisitedChapterOrAnOpenQuest) {
  SetRows<FO_QuestData>({{.QuestID = 1, .ChapterID = 1},
                         {.QuestID = 200001, .ChapterID = 200001},
                         {.QuestID = 300001, .ChapterID = 300001}});
  EXPECT_TRUE(IsBadgeDue(ENotifyType::NewYearEvent));
  // Chapter 200001 is now visited and its quest opens in a minute, so the badge goes out. Chapters
  // 1 and 300001 have no entry either, which shows that they do not light this badge.
  User().findObjectInfo.repeatQuests.emplace_back(PFindRepeatQuest{.chapterID = 200001});
  User().findObjectInfo.repeatQuests[0].dtQuestOpenTime(User().nowTime().AddMinutes(1));
  EXPECT_FALSE(IsBadgeDue(ENotifyType::NewYearEvent));
  // The clock moves on by exactly that minute, so a quest counts as open from its opening time
  // itself.
  device.AdvanceClock(60);
  EXPECT_TRUE(IsBadgeDue(ENotifyType::NewYearEvent));
}

TEST_F(LobbyRules, MailAndAlbumBadgesGoOutWhenAllIsTaken) {
  // Taking mail 2 alone puts the badge out, so mail 1, which ends on the date mail 2 starts,
  // already counts as over.
  SetRows<MailData>({{.MailUID = 1, .StartDate = "2026-03-01", .EndDate = "2026-03-02"},
                     {.MailUID = 2, .StartDate = "2026-03-02", .EndDate = "2026-03-03"}});
  EXPECT_TRUE(IsBadgeDue(ENotifyType::Mail));
  User().userInfo.getMailCount = {2};
  EXPECT_FALSE(IsBadgeDue(ENotifyType::Mail));

  // Stamp 2 is hidden by its negative target and must not keep the badge lit once stamp 1 is
  // taken.
  SetRows<StampData>(
      {{.StampUID = 1, .CollectionType1 = ECollectionType::Energy, .CollectionType2 = -1, .TargetValue = 5},
       {.StampUID = 2, .TargetValue = -1}});
  User().userInfo.isStampfirstAlram = true;
  EXPECT_FALSE(IsAlbumBadgeDue());
  Count(ECollectionType::Energy, 5);
  EXPECT_TRUE(IsAlbumBadgeDue());
  User().userInfo.getStamps = {1};
  EXPECT_FALSE(IsAlbumBadgeDue());
}

TEST(BonusStage, IsOfferedAfterEveryThirdEpisodeUntilPlayed) {
  // A stage comes up when the episodes before the current one fill a group of three and fewer
  // bonus stages than groups are cleared. Episode 7 has 6 behind it, two groups against one clear,
  // so it is offered; episode 13 has four groups and four clears. At episode 5 the offer has
  // passed, though it was never played.
  const struct {
    int episode, bonusClear;
    bool offered;
  } cases[] = {{1, 0, false}, {3, 0, false}, {4, 0, true}, {4, 1, false}, {5, 0, false}, {7, 1, true}, {13, 4, false}};
  for (const auto& [episode, bonusClear, offered] : cases) {
    EXPECT_EQ(IsBonusStageOffered(episode, bonusClear), offered) << episode << " " << bonusClear;
  }
}

TEST(InjectionPace, StartsWithSlowStepsAndThenMovesEveryFrame) {
  constexpr float kFrame = 0.06f;
  InjectionPace pace;
  std::vector<int> moved;
  // A zero marks a frame in which Advance held the step back. The 1000 volts left are far more
  // than a step takes, so they do not limit it.
  for (int frame = 0; frame < 18; ++frame) moved.push_back(pace.Advance(kFrame) ? pace.Take(1000) : 0);
  // Up to the twelfth frame every second one moves volts; from there each frame does, and the step
  // grows from 1 to 2 to 3.
  EXPECT_EQ(moved, (std::vector{0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 2, 2, 2, 2, 3, 3}));
  // The step has reached 3 by now, but no more is taken than is left.
  EXPECT_EQ(pace.Take(1), 1);
}

}  // namespace
}  // namespace zorvane
