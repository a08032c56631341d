/*
 * Drives the quest service with small quest tables and checks which quests, repeat slots, episodes
 * and popups come of it. The fixture puts chapter 1 at episode 1 and registers an empty popup for
 * each type the flows open, which notes its type in a shared list. SitThroughPopups closes them
 * frame by frame, so a chain of popups runs to its end, then hands over the list and empties it.
 * The tests call the service repeatedly on purpose, since most of its steps must happen once
 * however often they are asked for.
 */
#include <gmock/gmock-matchers.h>
#include <gmock/gmock-more-matchers.h>

#include "foundation/data_manager.h"
#include "foundation/links.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/quests/quest_records.h"
#include "foundation/state_fixture.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/tables/sidegame_tables.h"

namespace zorvane {
namespace {

using enum EQuestGetType;
using enum EQuestType;
using enum PopupBoxType;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a real popup. Closing it runs actClose where the parameter type has one, so a flow
// that waits for the closing can go on; the requires test lets types without that member compile
// too.
template <class Param>
struct BlankPopup : Popup<Param> {
  void Close() override {
    if constexpr (requires { this->param.actClose; }) this->param.actClose();
  }
};

class QuestServiceTest : public StateTest {
 protected:
  QuestServiceTest() {
    AddPopup<PopupBoxFindObjectListParam>(PopupBoxFindObjectList);
    AddPopup<PopupBoxFOEpisodeDoneParam>(PopupBoxFOEpisodeDone);
    AddPopup<PopupBoxEpisodeOpenParam>(PopupBoxEpisodeOpen);
    AddPopup<PopupBoxPuzzleAlbumOpenParam>(PopupBoxPuzzleAlbumOpen);
    AddPopup<PopupBoxGuideFindPictureParam>(PopupBoxGuideFindPicture);
    AddPopup<PopupBoxCatchEpisodeOpenParam>(PopupBoxCatchEpisodeOpen);
    AddPopup<PopupBoxCatchModeStartParam>(PopupBoxCatchModeStart);
    AddPopup<PopupBoxBaseParam>(PopupBoxCatchMagnifierGuide);
    tables.SetJson<FO_ConstValue>({{.RepeatQuestFirstTimeMin1 = 10,
                                    .RepeatQuestFirstTimeMin2 = 45,
                                    .RepeatQuestCount = 3,
                                    .PreviewModeNpcTimeMin = 30,
                                    .PreviewChapter = 100001}});
    tables.SetJson<FO_RepeatReward>({{.UID = 1, .TimeMin = 1, .TimeMax = 24, .Percent = 100}});
    tables.SetJson<Lulo_ConstValue>({{{}, 60, 90}});
    tables.SetJson<Lulo_GameData>({{.GameID = 1}});
    tables.SetJson<Lulo_RewardData>({{.RewardID = 8}});
    info.currentChapterData = {{.iChapter = 1, .iEpisode = 1}};
  }

  template <class Param>
  void AddPopup(PopupBoxType type) {
    // The type is noted when the view is built, so the list holds popups that did open, in their
    // order.
    RegisterPopup<BlankPopup<Param>>(type, [this, type](auto&) {
      shown.push_back(type);
      return ui::Stack();
    });
  }

  // Closes each popup as it opens, for some seconds, and tells which there were.
  std::vector<PopupBoxType> SitThroughPopups() {
    // Closing after each frame makes room for a popup that follows another, and 120 frames leave
    // two seconds for delays in between.
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      PopupBox::Instance().AllClose();
    }
    return std::exchange(shown, {});
  }

  // One quest for each character.
  void SetRepeatQuests(int chapter, int firstId, std::vector<int> characters) {
    std::vector<FO_QuestData> quests;
    for (const int npc : characters) quests.push_back({.QuestID = firstId++, .ChapterID = chapter, .NpcID = npc});
    tables.SetJson(quests);
  }

  static std::vector<int> Ids(const auto& held) {
    std::vector<int> ids;
    for (const auto& quest : held) ids.push_back(quest.questID);
    return ids;
  }

  std::vector<int> MinutesUntilSlotsOpen() const {
    std::vector<int> minutes;
    for (const PFindRepeatQuest& slot : info.repeatQuests) {
      // A slot that is already open gives 0, and other waits are cut to whole minutes.
      minutes.push_back(std::max(0.0, (slot.dtQuestOpenTime() - User().nowTime()).TotalMinutes()));
    }
    return minutes;
  }

  JsonManager& tables = JsonManager::Instance();
  FOManager& service = FOManager::Instance();
  PFindObjectInfo& info = User().findObjectInfo;
  PCatchWembel& catchState = User().catchWembel;
  std::vector<PopupBoxType> shown;
};

TEST_F(QuestServiceTest, AQuestIsIssuedOnceWhenBothItsConditionsHold) {
  // After the quest type come two conditions, each a kind and a number. Error with -1 asks for
  // nothing, while None with 0 is not met, so quest 2 is not issued. Quest 4 needs quest 1 cleared
  // as well as episode 1. Quest 6 belongs to chapter 2, for which the player has no record.
  tables.SetJson<FO_QuestData>({{{}, 1, 1, NPC, Episode, 1, Error, -1},
                                {{}, 2, 1, NPC, Episode, 1, None, 0},
                                {{}, 3, 1, NPC, Episode, 1, Episode, 2},
                                {{}, 4, 1, NPC, Quest, 1, Episode, 1},
                                {{}, 5, 1, NPC, Quest, 1, Error, -1},
                                {{}, 6, 2, NPC, Episode, 1, Error, -1}});
  // Issuing quest 1 drops the finds recorded for it, while those of quest 9 stay.
  info.findObjects = {{.questID = 1}, {.questID = 9}};
  service.FOQuestReflashEpisode(1);
  service.FOQuestReflashEpisode(2);
  service.FOQuestReflashQuestClear(1);
  EXPECT_THAT(Ids(info.getQuests), ElementsAre(1));
  EXPECT_THAT(Ids(info.findObjects), ElementsAre(9));

  HeldQuest(1)->isClear = true;
  service.FOQuestReflashQuestClear(1);
  EXPECT_THAT(Ids(info.getQuests), ElementsAre(1, 4, 5));

  info.getQuests.clear();
  // Cleared quests do not come back although their conditions hold. Quest 3 asks for episodes 1
  // and 2 and is issued at 2, so an episode once reached goes on counting.
  info.clearQuestIds = {1, 4, 5};
  ChapterRecord(1)->iEpisode = 2;
  service.FOQuestReflashEpisode(1);
  EXPECT_THAT(Ids(info.getQuests), ElementsAre(3));
  EXPECT_THAT(SitThroughPopups(), IsEmpty());
}

TEST_F(QuestServiceTest, EachEpisodeHasItsIntroductionAndTheSecondBringsTheVisitor) {
  tables.SetJson<FO_QuestData>({{{}, 1, 1, Default, Episode, 1, Error, -1},
                                {{}, 2, 1, Default, Episode, 2, Error, -1},
                                {{}, 3, 1, Default, Error, -1, Episode, 3}});
  const FO_RewardData episode = ToReward(EItemClass::EpisodeAdd, 1, 1);
  service.FOQuestReflashEpisode(1);
  EXPECT_TRUE(HeldQuest(1)->isNpcGet);
  EXPECT_THAT(SitThroughPopups(), ElementsAre(PopupBoxFindObjectList));

  DataManager::Instance().SaveRewardItem(episode);
  EXPECT_THAT(SitThroughPopups(), ElementsAre(PopupBoxFOEpisodeDone, PopupBoxEpisodeOpen, PopupBoxPuzzleAlbumOpen,
                                              PopupBoxGuideFindPicture));
  DataManager::Instance().SaveRewardItem(episode);
  EXPECT_THAT(SitThroughPopups(), ElementsAre(PopupBoxFOEpisodeDone, PopupBoxEpisodeOpen));

  std::vector<PLuloShopData>& visits = User().luloShopInfo.luloShopDatas;
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_LT(visits[0].dtGetTime(), User().nowTime().AddSeconds(10));
  visits.clear();
  // The visit brought by the second episode is due within ten seconds. This one waits between the
  // 60 and 90 minutes set in the fixture, hence 75 with 15 either way.
  service.OnLuloShopNew(1);
  EXPECT_NEAR((visits.at(0).dtGetTime() - User().nowTime()).TotalMinutes(), 75, 15.1);
}

TEST_F(QuestServiceTest, AChapterIsSeededOnceWithASlotForEachOfSomeCharacters) {
  SetRepeatQuests(1, 1000, {9, 1, 1, 1, 2, 3});
  service.RepeatQuest(1);
  EXPECT_THAT(info.repeatQuests, IsEmpty());

  ChapterRecord(1)->iEpisode = 2;
  service.RepeatQuest(1);
  service.IssueSingleRepeatQuest(1, {}, false);
  // The slots open after 10, 45 and 0 minutes, and the single issue on top does not go beyond the
  // limit of three. Character 1 gets one slot in spite of its three quests, and character 9 gets
  // none.
  EXPECT_THAT(MinutesUntilSlotsOpen(), ElementsAre(10, 45, 0));
  for (const int npc : {1, 2, 3}) EXPECT_TRUE(FindBy(info.repeatQuests, &PFindRepeatQuest::npcID, npc));

  info.repeatQuests.pop_back();
  service.RepeatQuest(1);
  ASSERT_EQ(info.repeatQuests.size(), 2u);
  service.IssueSingleRepeatQuest(1, {}, false);
  // Seeding again did not fill the gap, but the single issue does. The two checks together show
  // that waitTimeMin counts hours: at least 5, and 60 minutes for each.
  EXPECT_GE(info.repeatQuests.at(2).waitTimeMin, 5);
  EXPECT_EQ(MinutesUntilSlotsOpen()[2], info.repeatQuests[2].waitTimeMin * 60);
}

TEST_F(QuestServiceTest, EventSlotsOpenAtOnceAndTryOutQuestsComeOnceEach) {
  SetRepeatQuests(200001, 200001, {1, 2, 3, 4});
  info.currentChapterData = {{.iChapter = 200001, .iEpisode = 2}};
  service.RepeatQuest(200001);
  EXPECT_THAT(MinutesUntilSlotsOpen(), ElementsAre(0, 0, 0));

  SetRepeatQuests(100001, 100001, {1, 2});
  User().isPreviewMode = true;
  // In preview mode the quests come from the preview chapter, though chapter 1 is asked for. The
  // first slot opens at once, the second after 30 minutes, and then both quests are used up.
  // previewQuestIDs remembers them, so clearing the slots does not bring them back.
  for (const std::vector<int>& expected : {std::vector{0}, std::vector{30}, std::vector<int>{}}) {
    info.repeatQuests.clear();
    service.IssueSingleRepeatQuest(1, {}, info.previewQuestIDs.empty());
    EXPECT_EQ(MinutesUntilSlotsOpen(), expected);
  }
}

TEST_F(QuestServiceTest, ARewardIsDrawnFromItsBandOrElseIsTheFirst) {
  const auto row = [](int uid, int from, int to, float percent) {
    return FO_RepeatReward{.UID = uid, .TimeMin = from, .TimeMax = to, .Percent = percent};
  };
  const std::vector table{row(1, 1, 4, 100), row(1000, 5, 8, 100), row(2, 5, 8, 60), row(3, 5, 8, 40),
                          row(4, 9, 12, 50)};
  // For 7 hours the band 5 to 8 applies. Row 1000 is passed over, or its 100 percent would win;
  // rows 2 and 3 then add up to 60 and 100, so a roll of 60 still gives 2 and 60.5 gives 3. At 9
  // hours a roll of 51 lies beyond the 50 of row 4, and 13 hours has no band: both give the first
  // row.
  const std::tuple<int, float, int> cases[] = {{7, 60, 2}, {7, 60.5, 3}, {9, 50, 4}, {9, 51, 1}, {13, 0, 1}};
  for (const auto& [hours, roll, uid] : cases) EXPECT_EQ(PickRepeatReward(table, hours, roll)->UID, uid) << roll;
}

TEST_F(QuestServiceTest, ACatchEpisodeAdvancesOnceHoweverOftenItIsChecked) {
  tables.SetJson<Catch_QuestData>(
      {{{}, 1, 1, 1, -1, 0}, {{}, 2, 1, 1, 1, 1001}, {{}, 3, 1, 2, 2, 1}, {{}, 4, 1, 2, 2, 1}, {{}, 5, 1, 3, -1, 0}});
  service.OnCatchWembelQuestCheck(1);
  EXPECT_THAT(Ids(catchState.getQuests), ElementsAre(1));
  service.OnCatchWembelQuestWembel(1001);
  service.OnCatchWembelQuestWembel(1001);
  EXPECT_THAT(Ids(catchState.getQuests), ElementsAre(1, 2));

  catchState.getQuests.clear();
  catchState.clearQuestIds = {1, 2};
  service.OnCatchWembelQuestCheck(1);
  // The checks are repeated with frames and a scene change in between, where a step under way
  // could be lost or taken twice. One popup and episode 2 show that neither happens.
  RunFrames(30);
  service.OnCatchWembelQuestCheck(1);
  ChangeScene();
  RunFrames(90);
  service.OnCatchWembelQuestCheck(1);
  EXPECT_THAT(SitThroughPopups(), ElementsAre(PopupBoxFOEpisodeDone));
  EXPECT_EQ(CatchChapterRecord(1)->iEpisode, 2);
  EXPECT_THAT(Ids(catchState.getQuests), ElementsAre(3, 4, 5));

  service.EpiopenPopupCheckAndOn();
  service.EpiopenPopupCheckAndOn();
  EXPECT_THAT(SitThroughPopups(),
              ElementsAre(PopupBoxCatchEpisodeOpen, PopupBoxCatchModeStart, PopupBoxCatchMagnifierGuide));
}

TEST_F(QuestServiceTest, TheLastCatchEpisodeEndsTheStory) {
  std::vector<std::string> events;
  Links::Instance().logAnalyticsEvent = [&](const std::string& name) { events.push_back(name); };
  tables.SetJson<Catch_QuestData>({{{}, 7, 5, 12, 2, 11}});
  User().userInfo.currentChapter = 5;
  catchState.currentChapterData = {{.iChapter = 5, .iEpisode = 12}};
  service.OnCatchWembelQuestCheck(5);
  EXPECT_THAT(SitThroughPopups(), IsEmpty());

  catchState.clearQuestIds = {7};
  // Until quest 7 is cleared the check does nothing. Then the episode goes from 12 to 13, with the
  // closing popup but none for a next episode, and the event, which carries the chapter in two
  // digits, is logged once despite the second check.
  service.OnCatchWembelQuestCheck(5);
  RunFrames(90);
  service.OnCatchWembelQuestCheck(5);
  EXPECT_THAT(SitThroughPopups(), ElementsAre(PopupBoxFOEpisodeDone));
  EXPECT_EQ(CatchChapterRecord(5)->iEpisode, 13);
  EXPECT_THAT(events, ElementsAre("catchwembel05_done"));
}

}  // namespace
}  // namespace zorvane
