// The popups about whole chapters: one has opened, one is for sale, or there are no more.
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/quests/popups/quest_popups.h"
#include "startup/backend_manager.h"
#include "strings/common.h"
#include "strings/hunt.h"
#include "strings/lobby.h"
#include "strings/quests.h"

namespace zorvane {

// One popup serves two announcements. With param.iTargetChapter at -1 it presents the chapter
// after the current one, and with any other value it presents that chapter as bought. Start also
// writes to the save, so merely opening the popup counts as having shown it.
class PopupBoxMapOpen : public ChainedPopup<PopupBoxMapOpenParam> {
 public:
  void Start() override;

  Ref<Image> imgMapOpen;
  Ref<Text> txDesc;
  Ref<Text> txChapterOpen;
  Ref<Text> txChapterName;
};

// Asks whether to spend cash on a chapter. Start only displays the offer; the cash check, the
// payment and the follow-up popup are all in OnClickBuy.
class PopupBoxEpisodeBuyCheck : public Popup<PopupBoxEpisodeBuyCheckParam> {
 public:
  void Start() override;
  void OnClickBuy();

  Ref<Image> imgChapter;
  Ref<Text> txCost;
  Ref<Text> txChapter;
  Ref<Text> txTopCount;
};

class PopupBoxFOEpisodeEnd : public Popup<> {
 public:
  void Close() override { User().OnFOLobby.Fire(); }
  // Starting over removes the stored hunt progress under FindObjectInfo at once; this handler asks
  // no second question.
  void OnClickReset() {
    Dismiss();
    SaveManager::Instance().DeleteDataSync(ESaveData::FindObjectInfo);
  }
};

namespace {

// Clouds stand in for a chapter whose pack is not installed.
Sprite ChapterPicture(int chapter) {
  // The lookup goes by number, so chapter 4 needs a sprite named FindPicture/MapOpen/MapOpen4. An
  // empty result is what selects the cloud.
  const Sprite island = Sprite::Find(Format("FindPicture/MapOpen/MapOpen{0}", chapter));
  return island ? island : Sprite("Scenery/cloud");
}

// Layers run from back to front: rays, the bobbing picture, then the foreground. Clipping is
// needed because the layers overhang the panel: a cloud 700 wide centred at 520 reaches 870, while
// the panel ends 610 from its middle.
ui::View Island(ui::View picture, ui::Views foreground) {
  return ui::Stack(theme::Rays(1300, kWhite.WithAlpha(0.7f)), std::move(picture) | ui::Plays(theme::Bob(14, 3)),
                   foreground) |
         ui::Size(1220, 860) | ui::Background({.color = Rgb(0x7CCBF7), .radius = 48, .bottom = Rgb(0xDDF3FF)}) |
         ui::Clipped;
}

// side is -1 for the left cloud and 1 for the right. The keys are offsets from the resting place,
// so the right cloud starts at 520 - 380 = 140 across, near the middle and enlarged, holds until
// 0.2 s, and has drawn aside and shrunk by 1.1 s.
ui::View PartingCloud(float side) {
  return ui::Picture("Scenery/cloud", 700) | ui::At(side * 520, -270) |
         ui::Plays(Clip().X({{0.2, -side * 380}, {1.1, 0}}).Y({{0.2, 250}, {1.1, 0}}).Scale({{0.2, 1.5}, {1.1, 0.8}}));
}

// The title, the picture and both lines are built empty, and Start fills them through the bound
// fields.
ui::View MapOpenView(PopupBoxMapOpen& popup) {
  return theme::Sheet({.title = "",
                       .ribbon = theme::kBlue,
                       .mascot = "Mascot/Tazzel_Happy",
                       .confetti = true,
                       .titleField = FIELD(popup, txChapterOpen)},
                      Island(ui::Icon({}, 820) | FIELD(popup, imgMapOpen),
                             ui::Views::Of(PartingCloud(-1), PartingCloud(1), theme::Sparkles({1000, 640}, kWhite))),
                      theme::Heading("") | FIELD(popup, txChapterName), theme::Note("") | FIELD(popup, txDesc),
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

// The buy button has no caption of its own: its label is the price, written by Start through
// txCost.
ui::View BuyView(PopupBoxEpisodeBuyCheck& popup) {
  ui::View lock = ui::Icon("Icon/locked", 260) | ui::At(390, -250) | ui::Plays(theme::Wiggle());
  return theme::Sheet({.title = Str::BuyChapterTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kOrange},
                      Island(ui::Icon({}, 820) | FIELD(popup, imgChapter), ui::Views::Of(lock)),
                      theme::Heading("") | FIELD(popup, txChapter),
                      theme::Button("", ACTION(popup, OnClickBuy), {.icon = "Item/Cash"}) | FIELD(popup, txCost)) |
         ui::With(theme::Pill("Item/Cash", "", {}, 400) | FIELD(popup, txTopCount) | ui::Anchor(ui::kTopRight) |
                  ui::Margin(theme::kMargin));
}

ui::View EndView(PopupBoxFOEpisodeEnd& popup) {
  const auto member = [](int i) {
    constexpr const char* kCast[] = {"Mascot/Tazzel_Happy", "Mascot/Grumbo_Happy", "Mascot/Brindlow_Happy",
                                     "Mascot/Nubb_Happy"};
    return ui::Icon(kCast[i], 280) | ui::Plays(theme::Bob(14, 1.6f, i * 0.25f));
  };
  return theme::Sheet(
      {.title = Str::LastEpisodeTitle, .ribbon = theme::kPurple, .mascot = "Mascot/Wembel_Happy", .confetti = true},
      ui::Stack(ui::Backdrop("Quests/Village"),
                ui::Row(ui::Repeat(4, member)) | ui::Anchor(ui::kBottom) | ui::Margin(14)) |
          ui::Size(1220, 480) | ui::Background({Rgb(0xBFE6FA), 48}),
      theme::Note(Str::LastEpisodeLine),
      theme::ButtonRow(theme::Button(Str::StartHuntOver, ACTION(popup, OnClickReset), {.color = theme::kRed}),
                       theme::Button(Str::Home, ACTION(popup, OnClickClose))));
}

}  // namespace

void PopupBoxMapOpen::Start() {
  PUserInfo& info = User().userInfo;
  const bool isBought = param.iTargetChapter != -1;
  // With currentChapter at 3, a target of -1 announces chapter 4, while a target of 3 announces
  // chapter 3 with the line for bought chapters.
  const int chapter = isBought ? param.iTargetChapter : info.currentChapter + 1;
  txDesc->SetText(Localize(isBought ? Str::BoughtChapterLine : Str::NextChapterLine));
  txChapterOpen->SetText(Localize(Str::ChapterOpened, chapter));
  imgMapOpen->SetSprite(ChapterPicture(chapter));
  // A chapter without a data row keeps the empty heading, and the rest of the popup still works.
  if (const FO_ChapterData* row = FindRow(&FO_ChapterData::ChapterID, chapter)) {
    txChapterName->SetText(Format("[{0}]", Localize(StringId{row->Title})));
  }
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock");

  // The flag belongs to the chapter before the announced one: announcing chapter 4 marks the
  // record of chapter 3. Without such a record nothing is marked, and this save is skipped.
  if (PFindChapterData* before = ChapterRecord(chapter - 1)) {
    before->isNextChapterOpenPopup = true;
    Save(ESaveData::FindObjectInfo);
  }
  info.chapterAlram = chapter;
  Save(ESaveData::UserInfo);
  // The number is padded to two digits, so chapter 4 logs chptr04_start.
  BackendManager::Instance().LogAnalyticsEvent(Format("chptr{0:00}_start", chapter));
}

void PopupBoxEpisodeBuyCheck::Start() {
  imgChapter->SetSprite(ChapterPicture(param.iChapter));
  txCost->SetNumber(FirstRow<FO_ConstValue>().ChapterBuyCost);
  txChapter->SetText(Localize(Str::BuyChapterQuestion, param.iChapter));
  txTopCount->SetText(Format("{0:#,##0}", User().userInfo.diaCount));
}

void PopupBoxEpisodeBuyCheck::OnClickBuy() {
  PUserInfo& info = User().userInfo;
  const int chapter = info.currentChapter;
  const int price = FirstRow<FO_ConstValue>().ChapterBuyCost;
  // The check comes before any change, so a refusal leaves the save untouched and this popup open.
  // Cash equal to the price is enough.
  if (info.diaCount < price) return ShowNotice(Localize(Str::NotEnoughCashForChapter));
  // The chapter and its price are both changed in memory before the single save below, so neither
  // is stored without the other.
  info.chapterBuyList.push_back(chapter);
  info.diaCount -= price;
  Save(ESaveData::UserInfo);
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::GameCash);
  BackendManager::Instance().LogAnalyticsEvent(Format("chptr{0:00}_buy", chapter));
  // Passing the chapter number rather than -1 makes the next popup use its wording for a bought
  // chapter.
  ShowPopup(PopupBoxType::PopupBoxMapOpen,
            OnLayer(PopupCanvasType::Popup_Middle, PopupBoxMapOpenParam{.iTargetChapter = chapter}));
  if (param.actBuyDone) param.actBuyDone();
  Dismiss();
}

void RegisterChapterPopups() {
  RegisterPopup<PopupBoxMapOpen>(PopupBoxType::PopupBoxMapOpen, MapOpenView,
                                 [] { return PopupBoxMapOpenParam{.iTargetChapter = 1}; });
  RegisterPopup<PopupBoxEpisodeBuyCheck>(PopupBoxType::PopupBoxEpisodeBuyCheck, BuyView);
  RegisterPopup<PopupBoxFOEpisodeEnd>(PopupBoxType::PopupBoxFOEpisodeEnd, EndView);
}

}  // namespace zorvane
