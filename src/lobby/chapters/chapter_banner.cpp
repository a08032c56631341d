/*
 * Shows the current chapter in the lobby and keeps it in step with the player's records.
 * ChapterBannerView lays the widgets out with empty texts and pictures and binds them to the
 * banner's fields, and Reflash fills them from userInfo.currentChapter. A change of chapter goes
 * through OnChapterChange, which stores the new number and leaves the redraw to the lobby. A
 * purchase is handed to a popup, whose callback redraws just the parts that depend on the chapter
 * being open.
 */
#include "lobby/chapters/chapter_banner.h"

#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/quests/quest_records.h"
#include "foundation/save/save_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "lobby/badges/notify_manager.h"
#include "lobby/chapters/chapter_rules.h"
#include "lobby/lobby_manager.h"
#include "platform/log.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

constexpr float kBuyCheckShade = 0.85f;
constexpr float kMainButtonY = -960;
constexpr Vec2 kMainButtonSize{820, 250};

int ChapterPrice() { return FirstRow<FO_ConstValue>().ChapterBuyCost; }

// The height follows from the width, so a cloud 300 wide is 201 tall. The callers pass different
// phases so that the clouds do not drift in step.
ui::View Cloud(float width, Vec2 place, float alpha, float phase) {
  return ui::Picture("Scenery/cloud", width, width * 0.67f) | ui::At(place) | ui::Alpha(alpha) |
         ui::Plays(theme::Drift(24, 8, phase));
}

ui::View Scenery(ChapterBanner& banner) {
  // The gradient lies under imgSky and is what shows when a chapter has no sky sprite of its own.
  return ui::Stack(theme::Sky(Rgb(0x55B4F2), Rgb(0xC6EFEA)), ui::Backdrop({}) | FIELD(banner, imgSky),
                   Cloud(300, {-400, 600}, 0.7f, 0), Cloud(230, {400, 660}, 0.7f, 0.3f),
                   Cloud(520, {-700, -330}, 0.85f, 0.6f), Cloud(580, {720, -390}, 0.85f, 0.1f),
                   ui::Picture("Lobby/CloudBank", 1620, 760) | ui::Anchor(ui::kBottom)) |
         ui::Fill;
}

ui::View Island(ChapterBanner& banner) {
  // The lock shares the island's stack, so both bob together, yet it can be hidden without
  // touching the picture.
  return ui::Stack(ui::Icon({}, 1340) | FIELD(banner, imgIsland),
                   ui::Stack(theme::Glow(620), ui::Icon("Icon/locked", 300) | ui::Plays(theme::Wiggle())) |
                       FIELD(banner, objChapterLock)) |
         ui::At(0, 110) | ui::Plays(theme::Bob(12, 4)) | ui::Name("transFindPictureBG");
}

ui::View Heading(ChapterBanner& banner) {
  ui::View line = ui::Stack(ui::Label("", theme::kTagText.Sized(56)) | FIELD(banner, txChapterNum)) |
                  ui::Padding(64, 0) | ui::Height(88) | ui::Background({theme::kInk, kRound});
  // The ribbon is bound twice: as imgTitleGroup, which ShowOpenOrClosed greys, and as txTitle,
  // which ShowPictures fills.
  return ui::Column(theme::Ribbon("", theme::kRed, 1100) | FIELD(banner, imgTitleGroup) | FIELD(banner, txTitle),
                    line) |
         ui::Gap(10) | ui::At(0, 990);
}

ui::View Arrow(ChapterBanner& banner, bool isNext) {
  return theme::RoundButton(isNext ? theme::Sign::Right : theme::Sign::Left,
                            ACTION(banner, OnClickChapterChange, isNext), theme::kOrange, 176) |
         ui::At(isNext ? 686 : -686, -220);
}

ui::View PlayButton(ChapterBanner& banner) {
  ui::View caption = ui::Row(ui::Icon("Icon/magnifying-glass-tilted-left", 140),
                             ui::Label(Localize(Str::Play), theme::kOutlined.Sized(136))) |
                     ui::Gap(28);
  return theme::ButtonWith(std::move(caption), ACTION(banner, OnClickChapterPlay),
                           {theme::kGreen, kMainButtonSize.x, kMainButtonSize.y}) |
         ui::Plays(theme::Pulse(0.025f, 1.6f)) | ui::Name("OnClickFindPictureStart");
}

ui::View BuyButton(ChapterBanner& banner) {
  ui::View caption =
      ui::Row(ui::Label(Localize(Str::OpenChapterNow), theme::kOutlined.Sized(80)), ui::Icon("Item/Cash", 130),
              ui::Label("", theme::kOutlined.Sized(88)) | FIELD(banner, txChapterBuyPrice)) |
      ui::Gap(16);
  return theme::ButtonWith(std::move(caption), ACTION(banner, OnClickChapterBuy),
                           {theme::kBlue, kMainButtonSize.x, kMainButtonSize.y});
}

}  // namespace

void ChapterBanner::Reflash() {
  PUserInfo& info = User().userInfo;
  const int chapter = info.currentChapter;
  EnsureChapterRecord(chapter);
  // Writes the save only when the chapter is new to the list, so further refreshes of the same
  // chapter cost no write. IsNextChapterUnseen reads this list to decide on the "new" tag.
  if (AddUnique(info.chapterViewList, chapter)) Save(ESaveData::UserInfo);
  // Looking at the newly opened chapter uses up its alert; 0 means that there is none. This must
  // come before ShowWaysOn, which reads the field and would otherwise still light the red dots for
  // the chapter on screen.
  if (info.chapterAlram == chapter) info.chapterAlram = 0;

  chapterList->Hide();
  ShowPictures(chapter);
  ShowOpenOrClosed();
  ShowWaysOn(chapter);
  // The guide on prices comes up at a closed chapter until PopupBoxGuideNubbOpen::Close sets the
  // flag.
  if (!IsChapterOpen(chapter) && !info.isGuideNubbOpen) {
    ShowPopup(PopupBoxType::PopupBoxGuideNubbOpen, PopupBoxBaseParam{.isNoTouch = false});
  }
}

void ChapterBanner::ShowPictures(int chapter) {
  // The number is padded to two digits, so chapter 3 looks for "Lobby/Sky/Chapter03". A missing
  // sky is not logged, unlike a missing island or title, because the gradient covers for it.
  imgSky->SetSprite(Sprite::Find(Format("Lobby/Sky/Chapter{0:00}", chapter)));
  imgIsland->SetSprite(Sprite::Find(Format("FindPicture/ChapterBG/ChapterBG_Group{0:00}", chapter)));
  if (!imgIsland->GetSprite()) LogError("챕터에 해당하는 로비 프리팹이 없습니다. (챕터: {0})", chapter);
  txTitle->SetText(ChapterTitle(chapter));
  if (txTitle->GetText().empty()) LogError("챕터에 해당하는 타이틀 이미지가 없습니다. (챕터: {0})", chapter);
}

// Sets everything that differs between an open and a closed chapter, and nothing else, so that it
// can run alone after a purchase. The play and buy buttons occupy the same place, and opposite
// conditions here keep exactly one of them visible.
void ChapterBanner::ShowOpenOrClosed() {
  constexpr Color kDimmed = Rgb(0xA9A6C8);
  const int chapter = CurrentChapter();
  const bool isOpen = IsChapterOpen(chapter);
  imgTitleGroup->grey = !isOpen;
  imgIsland->color = isOpen ? kWhite : kDimmed;
  objChapterLock->SetActive(!isOpen);
  btChapterPlay->SetActive(isOpen);
  btCatchWembel->SetActive(isOpen);
  btChapterBuy->SetActive(!isOpen);
  txChapterBuyPrice->SetNumber(ChapterPrice());
  txChapterNum->SetText(isOpen ? Localize(Str::ChapterAndEpisode, chapter, HuntEpisode(chapter))
                               : Localize(Str::ChapterNotOpen));
}

// Both red dots follow the alert whatever chapter it names, while the "new" tag depends on the
// chapter right after this one. With a last chapter of 5, chapter 1 has no way back and chapter 5
// no way on.
void ChapterBanner::ShowWaysOn(int chapter) {
  const bool hasNewChapter = User().userInfo.chapterAlram != 0;
  btChapterPrev->SetActive(chapter > 1);
  btChapterNext->SetActive(chapter < LastChapter());
  objAlbumAlramChapterNext_NoHave->SetActive(IsNextChapterUnseen(chapter));
  objAlbumAlramChapterNext->SetActive(hasNewChapter);
  objAlbumAlramChapterListIcon->SetActive(hasNewChapter);
}

void ChapterBanner::OnChapterChange(int chapter) {
  // Callers may pass a number outside the range, and it is dropped here before the clouds are
  // called.
  if (chapter < 1 || chapter > LastChapter()) return;
  lobby->BehindClouds([this, chapter] {
    // The new chapter has to be stored before the calls below, since Reflash takes the chapter to
    // draw from this field and not from an argument.
    User().userInfo.currentChapter = chapter;
    Save(ESaveData::UserInfo);
    NotifyManager::Instance().ReflashData(ENotifyType::Event_TazzelMission);
    lobby->ChapterReflash();
  });
}

// From chapter 1 a step back gives 0, which OnChapterChange ignores.
void ChapterBanner::OnClickChapterChange(bool isNext) { OnChapterChange(CurrentChapter() + (isNext ? 1 : -1)); }

void ChapterBanner::OnClickChapterPlay() {
  if (IsChapterOpen(CurrentChapter())) User().OnFOSceneIn.Fire();
}

void ChapterBanner::OnClickChapterBuy() {
  if (IsChapterOpen(CurrentChapter())) return;
  // A balance equal to the price is enough. Nothing is deducted here; the popup opened below
  // carries on from this point.
  if (User().userInfo.diaCount < ChapterPrice()) return ShowNotice(Localize(Str::NotEnoughCashForChapter));

  PopupBoxEpisodeBuyCheckParam check;
  check.NoTouchAlpha = kBuyCheckShade;
  check.iChapter = CurrentChapter();
  // Pictures, title and arrows do not depend on whether this chapter is open, so a full Reflash is
  // not needed after buying.
  check.actBuyDone = Guard([this] { ShowOpenOrClosed(); });
  ShowPopup(PopupBoxType::PopupBoxEpisodeBuyCheck, check);
}

// Sets banner.lobby, which OnChapterChange needs. The view does not bind chapterList or
// btCatchWembel, although Reflash uses both, so they must be set before the first Reflash.
ui::View ChapterBannerView(ChapterBanner& banner, LobbyManager& lobby) {
  banner.lobby = lobby;
  ui::View unseen = theme::Tag(Str::New, theme::kAlert) | ui::Pin(ui::kTop, 0, 24) | ui::Plays(theme::Bob(6, 1.2f));
  return ui::Stack(Scenery(banner), Island(banner), Heading(banner),
                   Arrow(banner, false) | FIELD(banner, btChapterPrev),
                   Arrow(banner, true) | FIELD(banner, btChapterNext) |
                       ui::With(std::move(unseen) | FIELD(banner, objAlbumAlramChapterNext_NoHave)) |
                       ui::With(theme::RedDot(64) | FIELD(banner, objAlbumAlramChapterNext)),
                   theme::MenuButton("Icon/world-map", Str::ButtonChapters, ACTION(banner, OnChapterList, true),
                                     theme::kBlue, 200) |
                       ui::With(theme::RedDot(64) | FIELD(banner, objAlbumAlramChapterListIcon)) |
                       ui::At(-620, kMainButtonY + 10),
                   PlayButton(banner) | ui::At(0, kMainButtonY) | FIELD(banner, btChapterPlay),
                   BuyButton(banner) | ui::At(0, kMainButtonY) | FIELD(banner, btChapterBuy)) |
         ui::Fill;
}

}  // namespace zorvane
