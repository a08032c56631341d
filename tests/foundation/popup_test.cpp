/*
 * Opens popups through the game's own calls, lets frames pass, and checks how many are open, which
 * callbacks ran and what the nodes show. A popup needs at least one frame after the request before
 * a test can look for it in the scene. Times are counted in frames, 60 to a second, so the numbers
 * given to RunFrames lie just before or just after a limit. The last test leaves popups aside and
 * scrolls a list that reuses its cells.
 */
#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "foundation/localize.h"
#include "foundation/popup/dialogs.h"
#include "foundation/popup/params/reward_params.h"
#include "foundation/popup/reward_popups.h"
#include "foundation/sprite_manager.h"
#include "foundation/state_fixture.h"
#include "foundation/widgets/reward_widgets.h"
#include "foundation/widgets/scroll_view_content_size_filter.h"
#include "strings/common.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

class PopupTest : public StateTest {
 protected:
  PopupTest() {
    content::Mount(ContentFolder());
    // The reward popups are not registered here. Tests that show them call RegisterRewardPopups,
    // and one test depends on their absence.
    RegisterDialogs();
  }
  ~PopupTest() override { content::UnmountAll(); }

  int OpenCount() { return PopupBox::Instance().GetPopupCount(); }
};

TEST_F(PopupTest, AQuestionAnswersNoWhenClosedFromOutsideAndNothingWhenItsSceneGoes) {
  std::vector<std::string> answers;
  PopupBoxYesNoParam question;
  question.isAvoidDuplication = true;
  question.subjectYes.Subscribe(&world->Root(), [&] { answers.push_back("yes"); });
  question.subjectNo.Subscribe(&world->Root(), [&] { answers.push_back("no"); });
  const auto ask = [&] {
    ShowPopup(PopupBoxType::PopupBoxYesNo, question);
    RunFrames(1);
  };

  ask();
  ask();
  EXPECT_EQ(OpenCount(), 1);
  PopupBox::Instance().FocosClose();
  ask();
  FindInScene<PopupBoxYesNo>()->OnClickYes();
  ask();
  // The callbacks are subscribed for world->Root(), which goes with its scene, so the third
  // question ends without an answer.
  ChangeScene();
  EXPECT_THAT(answers, ElementsAre("no", "yes"));
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, ANoticeLastsTwoSecondsOfGameTime) {
  ShowNotice("Hello");
  RunFrames(100);
  // The first 100 frames are 1.7 of the two seconds. At scale 0 the next 100 do not count, and 25
  // more make 125, about 2.1 seconds.
  Time::SetScale(0);
  RunFrames(100);
  EXPECT_EQ(OpenCount(), 1);
  Time::SetScale(1);
  RunFrames(25);
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, TroubleWithTheDiskIsToldOnceForEachRunOfFailures) {
  LoadSaves();
  SetWriteFailureHook([](WriteStep step, const std::string&) { return step == WriteStep::Write; });
  // Closes what is still open, so that the count is of new notices, and then runs past the retry
  // time, so that a failed write has been tried again before the count.
  const auto told = [&](auto trouble) {
    PopupBox::Instance().FocosClose();
    trouble();
    RunFrames(60 * SaveManager::kRetrySeconds + 2);
    return OpenCount();
  };
  const auto fail = [] { Save(ESaveData::UserInfo); };
  const auto hostFails = [] { NoteStorageWrite(false); };
  // Before the texts are in, the notice waits for them.
  EXPECT_EQ(told(fail), 0);
  JsonManager::Instance().LoadJson();
  JsonManager::Instance().StringReflash();
  RunFrames(2);
  ASSERT_EQ(OpenCount(), 1);
  EXPECT_EQ(FindInScene<PopupBoxYes>()->desc->GetText(), Localize(Str::SaveTrouble));

  EXPECT_EQ(told(fail), 0);
  // Saves and the host have separate runs of failures: the host's trouble is told although the
  // save's has been. A good write reported by the host ends its run, and the next failure is told
  // again.
  EXPECT_EQ(told(hostFails), 1);
  EXPECT_EQ(told(hostFails), 0);
  NoteStorageWrite(true);
  EXPECT_EQ(told(hostFails), 1);
  SetWriteFailureHook({});
  // The retry succeeds and ends the run silently, which makes the next failure worth a notice
  // again.
  EXPECT_EQ(told([] {}), 0);
  EXPECT_FALSE(SaveManager::Instance().IsFailing());
  SetWriteFailureHook([](WriteStep, const std::string&) { return true; });
  EXPECT_EQ(told(fail), 1);
}

TEST_F(PopupTest, ADamagedSaveIsToldOnceInTheGamesOwnNotice) {
  const auto startWithTexts = [&] {
    Restart();
    RegisterDialogs();
    JsonManager::Instance().LoadJson();
    JsonManager::Instance().StringReflash();
    RunFrames(2);
  };
  LoadSaves();
  SaveAll();
  // The good save must be on the disk before the noise goes in, or a late write could cover the
  // damage. The first start deals with it, so the second has nothing to tell.
  FinishSaving();
  WriteFileAtomically(folder.PathOf("UserInfoNew.dat"), "noise");
  startWithTexts();
  ASSERT_EQ(OpenCount(), 1);
  EXPECT_EQ(FindInScene<PopupBoxYes>()->desc->GetText(), Localize(Str::SavePutBack));
  startWithTexts();
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, TheLoadingPopupOpensOnceAndNeverOutstaysItsStep) {
  User().OnLoading(true);
  User().OnLoading(true);
  RunFrames(590);
  EXPECT_EQ(OpenCount(), 1);
  RunFrames(20);
  EXPECT_EQ(OpenCount(), 0);

  User().OnLoading(true);
  User().OnLoading(false);
  RunFrames(1);
  EXPECT_EQ(OpenCount(), 0);

  // A later step of the same flow has ten seconds of its own.
  User().OnLoading(true);
  RunFrames(300);
  User().OnLoading(true);
  RunFrames(500);
  // This is 800 frames after the first call but 500 after the second, about 8.3 seconds, so the
  // popup is still open. At 620 it is gone.
  EXPECT_EQ(OpenCount(), 1);
  RunFrames(120);
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, ARewardIsPaidOnceEvenIfItsPopupCannotOpen) {
  LoadSaves();
  const int before = User().userInfo.diaCount;
  ShowThenGrant({.rewards = {ToReward(EItemClass::GameCash, -1, 30)}});
  // No template is registered for the popup, so the showing fails. The frames and the scene change
  // that follow give the grant further chances to pay, and the sum shows that it paid once.
  RunFrames(10);
  ChangeScene();
  EXPECT_EQ(CountLog("PopupBox.Show : there is no template"), 1);
  EXPECT_EQ(User().userInfo.diaCount, before + 30);
}

// An album piece has no amount to count, but a picture; an episode has neither, and a frame never flies.
TEST_F(PopupTest, ARewardFliesToItsCounterWhereThereIsSomethingToShow) {
  LoadSaves();
  RegisterRewardPopups();
  using enum EItemClass;
  const std::vector<FO_RewardData> rewards = {ToReward(GameCash, -1, 30), ToReward(FOCollectionItem, 101, 1),
                                              ToReward(EpisodeAdd, 3, 1), ToReward(Frame, 2, 1)};
  ShowPopup(PopupBoxType::PopupBoxEventGetReward, PopupBoxEventGetRewardParam{.rewardDatas = rewards});
  RunFrames(2);
  const PopupBoxEventGetReward& popup = *FindInScene<PopupBoxEventGetReward>();

  std::vector<std::string> counters;
  for (const Node* counter : popup.transTopGroup->Children())
    counters.push_back(counter->Get<UITopGroupGetReward>()->txTopCount->GetText());
  // The cash has a counter with its amount, and the album piece has one without text. The episode
  // and the frame get no counter.
  EXPECT_THAT(counters, ElementsAre(std::to_string(User().userInfo.diaCount), ""));
  std::vector<bool> flying;
  for (const Node* reward : popup.transRewardtGridGroup->Children())
    flying.push_back(reward->Get<UIEventGetRewardGroup>()->fx_Get->GetNode().IsActiveSelf());
  EXPECT_THAT(flying, ElementsAre(true, true, false, false));
}

// The chest shows the kinds of what it holds, each once, and nothing that it does not hold.
TEST_F(PopupTest, ARewardChestShowsWhatItHolds) {
  LoadSaves();
  RegisterRewardPopups();
  using enum EItemClass;
  const auto pictures = [](const Node& spilt) {
    std::vector<std::string> keys;
    for (const Node* picture : spilt.Children()) keys.push_back(picture->Get<Image>()->GetSprite().Key());
    return keys;
  };
  ShowPopup(PopupBoxType::PopupBoxGetReward, PopupBoxGetRewardParam{.rewardDatas = {ToReward(FOEnergy, -1, 20)}});
  ShowPopup(PopupBoxType::PopupBoxEventGetReward,
            PopupBoxEventGetRewardParam{
                .rewardDatas = {ToReward(FOEnergy, -1, 20), ToReward(FOEnergy, -1, 5), ToReward(GameCash, -1, 3)}});
  RunFrames(2);
  const std::string energy = ItemSprite(FOEnergy).Key();
  EXPECT_THAT(pictures(*FindInScene<PopupBoxGetReward>()->transTreasure), ElementsAre(energy));
  // Two lots of energy give one picture, and the pictures keep the order in which the kinds first
  // come.
  EXPECT_THAT(pictures(*FindInScene<PopupBoxEventGetReward>()->transTreasure),
              ElementsAre(energy, ItemSprite(GameCash).Key()));
}

// In a game a tap often comes just as the game opens a popup over the very place where the finger is going.
TEST_F(PopupTest, APopupTakesNoTapThatWasMeantForWhatItCovers) {
  std::vector<std::string> taps;
  world->Scene().Add(ui::ScreenCanvas(ui::Stack() | ui::Fill |
                                      ui::OnClick({"OnClickGame", &world->Root(), [&] { taps.push_back("game"); }})));
  PopupBoxYesNoParam question;
  question.subjectYes.Subscribe(&world->Root(), [&] { taps.push_back("yes"); });
  const auto ask = [&] {
    ShowPopup(PopupBoxType::PopupBoxYesNo, question);
    RunFrames(1);
  };
  const auto yesButton = [&] {
    // The button's rectangle is in world units and a touch is in window units, so the point goes
    // from world to screen and then to window.
    const Rect rect =
        Camera::Main().WorldToScreenTransform().Bounds(FindInScene<PopupBoxYesNo>()->btYes->GetNode().WorldRect());
    return Camera::Main().ScreenToWindow(rect.Centre());
  };
  const auto touch = [&](InputEvent::Kind kind, Vec2 window, int frames) {
    world->GetInput().Push({.kind = kind, .x = window.x, .y = window.y});
    RunFrames(frames);
  };
  using enum InputEvent::Kind;

  // The finger comes down once the popup has grown to its size, but before anyone could have seen it.
  ask();
  RunFrames(14);
  // Kept because the same spot is touched later while no popup is open and there is no button to
  // ask.
  const Vec2 yes = yesButton();
  touch(TouchDown, yes, 2);
  touch(TouchUp, yes, 1);
  EXPECT_THAT(taps, ElementsAre());
  EXPECT_EQ(OpenCount(), 1);

  // The finger was down on the game when the popup opened, and comes up on its button.
  PopupBox::Instance().FocosClose();
  RunFrames(1);
  touch(TouchDown, yes, 1);
  ask();
  RunFrames(60);
  // Makes sure that the finger comes up on the button; otherwise an empty list of taps would prove
  // nothing.
  ASSERT_EQ(yesButton(), yes);
  touch(TouchUp, yes, 1);
  EXPECT_THAT(taps, ElementsAre());

  // A popup that has settled takes taps as before.
  touch(TouchDown, yes, 1);
  touch(TouchUp, yes, 1);
  // The tap before this one answered the question and closed it, so the same spot now reaches the
  // game beneath.
  touch(TouchDown, yes, 1);
  touch(TouchUp, yes, 1);
  EXPECT_THAT(taps, ElementsAre("yes", "game"));
}

// Names a cell after the index it shows, so that Find can look it up; a cell that is used again
// takes the name of its new index.
class Numbers : public ScrollViewContentSizeFilter {
  void InitList(Node& cell, int listIndex) override { cell.name = std::to_string(listIndex); }
};

TEST_F(PopupTest, ARecyclingListKeepsOnlyWhatIsInView) {
  world->Scene().Add(ui::ScreenCanvas(ui::Stack(ui::Make<Numbers>([](Numbers& list) {
    list.m_element = [] { return ui::Stack() | ui::Size(100); };
    list.SetListCount(3000, 1500);
    return ui::Scroll(ui::Grid(3)) | ui::Height(450) | FIELD(list, m_scrollRect);
  }))));
  RunFrames(1);
  ScrollView& scroll = *FindInScene<ScrollView>();
  // With three columns 1500 begins a row and 1501 is the middle of it, so a list opened at 1500
  // has 1501 at the centre of the view.
  EXPECT_NEAR(scroll.Content().Find("1501")->WorldPosition().Length(), 0, 0.01);

  // A step is longer than a row, and 500 of them make 65000, more than the 50000 taken by the rows
  // from 1500 on, so the end is reached.
  for (int step = 0; step < 500; ++step) scroll.SetOffset(scroll.Offset() + 130);
  EXPECT_TRUE(scroll.Content().Find("2999")->IsActiveSelf());
  // A view of 450 can touch at most six rows of 100, the outer two in part, which makes 18 cells.
  EXPECT_LE(scroll.Content().ChildCount(), 18);
}

}  // namespace
}  // namespace zorvane
