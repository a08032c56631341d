/*
 * Plays character quests and their waits through the real managers, using a few table rows set in
 * the fixture instead of content. Finds and waiting slots are put straight into FindObjectInfo,
 * and the clock is moved by hand, so no map is needed. The tests then check what a claim, a clock
 * item or an ad changes in the user's records.
 */
#include "hunt/quests/character_quest.h"

#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/state_fixture.h"
#include "hunt/quests/quest_wait.h"

namespace zorvane {
namespace {

using enum EItemClass;
using enum EQuestProgress;

constexpr int kErrand = 21, kFollowUp = 22, kRepeat = 1101, kTeapot = 7;

class CharacterQuestTest : public StateTest {
 protected:
  // Reward 5 has three rows: 4 cash, the follow-up quest and a key. The repeat reward 9, which
  // AddSlot refers to, pays 3 cash. The sums expected below come from these rows.
  CharacterQuestTest() {
    JsonManager& tables = JsonManager::Instance();
    tables.SetJson<FO_ConstValue>({{.RepeatQuestCount = 1, .RepeatTimeAdsCount = 2}});
    tables.SetJson<Exp_FO_ConstValue>({{.NpcQuest = 30}});
    tables.SetJson<FO_QuestData>({{.QuestID = kErrand, .ChapterID = 1, .QuestType = EQuestType::NPC, .RewardID = 5},
                                  {.QuestID = kFollowUp, .ChapterID = 1, .QuestType = EQuestType::NPC},
                                  {.QuestID = kRepeat, .ChapterID = 1, .QuestType = EQuestType::NPC}});
    tables.SetJson<FO_QuestObject>({{{}, kErrand, kTeapot, 2}, {{}, kRepeat, kTeapot, 1}});
    tables.SetJson<FO_RewardData>(
        {{{}, 5, GameCash, -1, 4}, {{}, 5, GetFOQuest, kFollowUp, 1}, {{}, 5, WembelKey, -1, 1}});
    tables.SetJson<FO_RepeatReward>({{{}, 9, 1, 12, GameCash, -1, 3, 100}});
    Info().currentChapterData = {{.iChapter = 1, .iEpisode = 2}};
  }

  static PFindObjectInfo& Info() { return User().findObjectInfo; }
  static CharacterQuest Quest(int id) { return {FindRow(&FO_QuestData::QuestID, id), id >= kFirstRepeatQuest}; }

  // Opens the quest the given time from now on the game clock. The returned wait is looked up by
  // quest id, so tests that reuse an id clear the list first.
  static QuestWait AddSlot(int questId, TimeSpan wait, int hours = 1) {
    PFindRepeatQuest slot{.chapterID = 1, .questID = questId, .rewardUID = 9, .waitTimeMin = hours};
    slot.dtQuestOpenTime(User().nowTime() + wait);
    Info().repeatQuests.push_back(slot);
    return QuestWait::ForRepeatQuest(questId);
  }

  static void Find(int questId) { Info().findObjects.push_back({.id = kTeapot, .questID = questId}); }
};

TEST_F(CharacterQuestTest, AnErrandPaysEveryRowOnceAndOnlyWhenAllIsFound) {
  const CharacterQuest errand = Quest(kErrand);
  HoldQuest(*errand.row, 1);
  EXPECT_EQ(errand.Preview()->RewardType1, GameCash);
  ASSERT_TRUE(errand.Accept());
  EXPECT_EQ(errand.Progress(), QuestProgress);

  Find(kErrand);
  // The same kind of object found for another quest does not count, so the errand stands at one of
  // two.
  Find(kRepeat);
  EXPECT_FALSE(errand.Claim());
  Find(kErrand);
  const std::optional<QuestPayment> payment = errand.Claim();
  ASSERT_TRUE(payment);
  EXPECT_EQ(payment->item->RewardType1, WembelKey);
  EXPECT_EQ(payment->exp, 0);
  EXPECT_EQ(ListedQuests(), std::vector{Quest(kFollowUp)});
  // The claim removes the errand's own two finds and leaves the one that belongs to the repeat
  // quest.
  EXPECT_EQ(Info().findObjects.size(), 1u);

  EXPECT_FALSE(errand.Claim());
  EXPECT_EQ(User().userInfo.diaCount, 4);
}

TEST_F(CharacterQuestTest, ARepeatQuestOpensOnTimePaysByItsWaitAndIsReplaced) {
  // A wait of up to six hours pays the base 30, and seven hours pay double: 30 + 30 + 60 makes the
  // 120 below. Three claims of 3 cash make the 9.
  for (const auto& [hours, exp] : {std::pair{1, 30}, {6, 30}, {7, 60}}) {
    Info().repeatQuests.clear();
    AddSlot(kRepeat, {0, 0, 10}, hours);
    const CharacterQuest quest = Quest(kRepeat);
    EXPECT_FALSE(quest.Accept());
    device.AdvanceClock(10);
    ASSERT_TRUE(quest.Accept());
    Find(kRepeat);
    EXPECT_EQ(quest.Claim()->exp, exp);
    // The claimed slot is filled again at once. The table has one repeat quest, so the same id is
    // waiting anew.
    EXPECT_EQ(quest.Progress(), WaitTime);
  }
  EXPECT_EQ(User().userInfo.exp, 120);
  EXPECT_EQ(User().userInfo.diaCount, 9);
  EXPECT_EQ(Info().clearQuestIds, std::vector{kRepeat});
}

TEST_F(CharacterQuestTest, EachStartedHalfHourCostsAClock) {
  // The wait is cut to whole minutes and then rounded up to half hours: 40 seconds cost nothing,
  // 30 minutes 40 cost one clock, 31 minutes two, and 105 minutes four. The total is the 7
  // collected below.
  const std::pair<TimeSpan, int> cases[] = {{{0, 0, 40}, 0}, {{0, 30, 40}, 1}, {{0, 31, 0}, 2}, {{1, 45, 0}, 4}};
  for (const auto& [wait, clocks] : cases) {
    Info().repeatQuests.clear();
    User().userInfo.timeResetItem = 10;
    ASSERT_TRUE(AddSlot(kRepeat, wait).UseClocks());
    EXPECT_EQ(User().userInfo.timeResetItem, 10 - clocks);
  }
  EXPECT_EQ(Quest(kRepeat).Progress(), QuestIssued);
  EXPECT_EQ(User().GetCollectionValue({ECollectionType::TimeResetItem}), 7);
}

TEST_F(CharacterQuestTest, AdsAreCappedBySlotAndByDay) {
  // Watches until an ad is refused, so the result is the cap itself.
  const auto watchAll = [](const QuestWait& wait) {
    int ads = 0;
    while (wait.BeginAd() && wait.RewardAd()) ++ads;
    return ads;
  };
  const QuestWait slot = AddSlot(kRepeat, {1, 10, 0});
  EXPECT_EQ(watchAll(slot), 2);
  // Two ads took 70 minutes down to 10, half an hour each.
  EXPECT_EQ(WaitText(slot.Remaining()), "10m 00s");

  Info().adsCount = 5;
  // Five hours are far more than the ads could use up, so it is a cap that stops them after one
  // and not the end of the wait.
  EXPECT_EQ(watchAll(AddSlot(kFirstTryOutQuest, {5, 0, 0})), 1);

  EXPECT_EQ(watchAll(QuestWait::ForVisit(1)), 0);
  User().luloShopInfo.luloShopDatas.push_back({.chapterID = 1});
  User().luloShopInfo.luloShopDatas[0].dtGetTime(User().nowTime().AddHours(3));
  EXPECT_EQ(watchAll(QuestWait::ForVisit(1)), 3);
  EXPECT_EQ(WaitText(QuestWait::ForVisit(1).Remaining()), "01h 30m");
}

}  // namespace
}  // namespace zorvane
