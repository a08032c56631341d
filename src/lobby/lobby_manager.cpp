/*
 * Runs the lobby from its start to the ways out of it. Start repairs the user's state, opens the
 * first page, subscribes to the user's events and queues the popups that are due; from then on
 * clicks and events switch pages, open popups or close the clouds over a change of scene. Which
 * tab looks selected is not stored: it is read from the active pages each frame. Flags on the user
 * manager carry requests into the lobby, and are changed as they are read so that each is served
 * once.
 */
#include "lobby/lobby_manager.h"

#include "engine/core/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/event_params.h"
#include "foundation/popup/params/shop_params.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "lobby/album/lobby_album_group.h"
#include "lobby/badges/badge_rules.h"
#include "lobby/badges/notify_manager.h"
#include "lobby/chapters/catch_gauge.h"
#include "lobby/chapters/chapter_banner.h"
#include "lobby/chapters/chapter_rules.h"
#include "lobby/lobby_guides.h"
#include "lobby/lobby_top_bar.h"
#include "lobby/mail/balloon_ad.h"
#include "lobby/player/level_popups.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "startup/stand_ins/system_sheet.h"
#include "startup/version_number.h"
#include "strings/common.h"
#include "strings/lobby.h"

namespace zorvane {
namespace {

using Type = PopupBoxType;
using enum PopupCanvasType;

// The waits for the album tab and the arcade guide count from the event or click that asks for
// them. The others count from the lobby's start.
constexpr double kReturnPageDelay = 0.05;
constexpr double kAlbumTabDelay = 0.01;
constexpr double kArcadeGuideDelay = 0.1;
constexpr double kLobbyGuideDelay = 0.5;
constexpr double kLevelUpDelay = 1.2;
constexpr double kFirstSaveDelay = 3;
constexpr float kQuitShade = 0.85f;

bool IsTieInRunning() { return User().nowTime() < DateTime(2026, 9, 16); }

}  // namespace

// The two nodes are switched against each other, so exactly one look shows after a call.
void UILobbyTab::Select(bool selected) const {
  imgSelectMotion->SetActive(selected);
  btFindPictureOff->SetActive(!selected);
}

void LobbyManager::Start() {
  UserManager& user = User();
  user.isPreviewMode = false;
  LogInfo("게임 기준 현재 시간: {0:yyyy년 M월 d일 H시 m분 s초}", user.nowTime());
  // Numbers from Event upwards are not ordinary chapters. The lobby falls back to chapter 1 before
  // anything below draws from the current chapter.
  if (user.userInfo.currentChapter >= ToInt(EFindObjectChapterType::Event)) user.userInfo.currentChapter = 1;
  objZimzamEvent->SetActive(IsTieInRunning());
  user.OnInitData();
  user.passData.CheckPassAndReflash();

  // The hunt page comes first in any case. A page asked for by eLobbyActive replaces it a moment
  // later.
  OnClickBottomMenu(ELobbyBottomMenu::FindPicture);
  if (user.eLobbyActive != ELobbyActive::None) After(kReturnPageDelay, [this] { OpenPageOfReturn(); });
  Listen();
  // The page switch above has only set which row of counters the bar shows. Their numbers are
  // filled in here, after OnInitData.
  topBar->InitData();
  if (IsLevelUpDue()) {
    // This is queued later than the greeting's popups, whose guide comes after 0.5, and with the
    // priority Last.
    After(kLevelUpDelay, [this] {
      waitPopups->AddWaitPopup(Type::PopupBoxLevelUp, PopupBoxBaseParam{.isNoTouch = false}, EPopupWaitPriority::Last);
    });
  }
  AlbumAlramReflash();
  ChapterReflash();
  AdsManager::Instance().BannerAdDestory();
  Greet();

  for (const ENotifyType badge : {ENotifyType::Shop, ENotifyType::Event_SeasonPass, ENotifyType::Event_VoltPass,
                                  ENotifyType::NewYearEvent, ENotifyType::Event_TazzelMission}) {
    NotifyManager::Instance().ReflashData(badge);
  }
  user.OnEverySave();
  After(kFirstSaveDelay, SaveAll);
  balloon->OnBallonAdsCheck();
  ReopenEvent();
}

void LobbyManager::Update() {
  if (Input::Current().KeyReleased(Key::Escape) && !IsSystemInFront()) OnBackKey();
  // The album can hide its own node without a call to this class, so the tabs are polled.
  ShowSelectedTab();
}

void LobbyManager::Listen() {
  UserManager& user = User();
  user.OnGamePackMove.Subscribe(this, [this] { OnClickBottomMenu(ELobbyBottomMenu::GamePack); });
  user.OnStampAlbumAlramReflash.Subscribe(this, [this] { AlbumAlramReflash(); });
  user.OnChangedChapterLobby.Subscribe(this, [this](int chapter) { banner->OnChapterChange(chapter); });
  user.OnFOSceneIn.Subscribe(this, [this] { OnClickFindPictureStart(); });
  user.OnFOSceneCatchWembelIn.Subscribe(this, [this] { catchGauge->OnClickCatchWembelStart(); });
  // OnClickAlbum has to show the group first. The tab is picked a moment later, from the copy of
  // the event's value that the callback holds.
  user.OnAlbumOpen.Subscribe(this, [this](EAlbumType tab) {
    OnClickAlbum();
    After(kAlbumTabDelay, [this, tab] { lobbyAlbumGroup->OnClickTapType(tab); });
  });
}

void LobbyManager::OpenPageOfReturn() {
  // The request is cleared as it is read. The next start of the lobby stays on the hunt page
  // unless a page is asked for again.
  const ELobbyActive page = std::exchange(User().eLobbyActive, ELobbyActive::None);
  if (page == ELobbyActive::GamePackGroup) OnClickBottomMenu(ELobbyBottomMenu::GamePack);
  if (page == ELobbyActive::CollectionAlbam) OnClickAlbum();
}

// A new player gets the guide, which leads straight into the hunt; anyone else the news that they have not seen.
void LobbyManager::Greet() {
  PUserInfo& info = User().userInfo;
  const int version = AppVersionNumber();
  const bool hasNews = info.iUpdateVersion < version;
  // The version is stored before any popup shows, so the news comes once per version: with 12
  // stored and 13 running, hasNews is true and 13 is saved, and the next start compares 13 with
  // 13. A player who still needs the guide has the version stored too, and so does not get that
  // version's news later.
  if (hasNews || !info.isGuideLobby) {
    info.iUpdateVersion = version;
    Save(ESaveData::UserInfo);
  }

  if (!info.isGuideLobby) {
    const PopupBoxGuideLobbyParam guide{{.isNoTouch = false}, Guard([this] { OnClickFindPictureStart(); })};
    After(kLobbyGuideDelay, [guide] { ShowPopup(Type::PopupBoxGuideLobby, guide); });
    // The news and the poster are kept off the guide. The poster's flag has not been touched yet,
    // so it can still come at a later start.
    return;
  }
  if (hasNews)
    waitPopups->AddWaitPopup(Type::PopupBoxUpdateNews, OnLayer(Popup_Middle, PopupBoxBaseParam{.isNoTouch = false}));
  // Once its gift is taken the poster stays behind its button.
  if (!info.isGlorpcakeRewardInstall && !std::exchange(User().isShowedGlorpcakePopup, true)) {
    // The condition above sets isShowedGlorpcakePopup while testing it, so the poster is not
    // queued again as long as that flag stays set. The gift is tested first; once it is taken, the
    // flag is left as it was.
    waitPopups->AddWaitPopup(Type::PopupBoxEventGlorpcake, {}, EPopupWaitPriority::First);
  }
}

// A player who comes back from an event's chapter finds its popup open again.
void LobbyManager::ReopenEvent() {
  // Both flags are cleared as they are read, so the popup does not open at every later start.
  if (std::exchange(User().isEventFindWembel, false)) ShowPopup(Type::PopupBoxEventFindWembel);
  if (std::exchange(User().isCopAndThief, false)) ShowPopup(Type::PopupBoxEventNewYear);
}

void LobbyManager::ChapterReflash() {
  banner->Reflash();
  // Each page has a mission button of its own, and both follow the current chapter.
  const bool hasMissions = HasMissionsLeft(User().userInfo.currentChapter);
  btTazzelMission->SetActive(hasMissions);
  btTazzelMissionGamePack->SetActive(hasMissions);
  catchGauge->Reflash();
}

void LobbyManager::AlbumAlramReflash() { objAlbumAlram->SetActive(IsAlbumBadgeDue()); }

// The callback is handed over before the clouds show, so it is in place when their animation ends.
// Hiding first makes Show switch them on anew, even if they were still active.
void LobbyManager::CloseClouds(Action closed) {
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh01");
  animEndClouds->InitData(std::move(closed));
  animEndClouds->Hide();
  animEndClouds->Show();
}

void LobbyManager::BehindClouds(Action change) {
  // The change runs once the clouds have closed. The opening clouds are then shown before the
  // closed ones are hidden, which leaves no gap between the two.
  CloseClouds([this, change] {
    change();
    objCloudsOpen->Show();
    animEndClouds->Hide();
  });
}

void LobbyManager::LeaveFor(ESceneType scene) {
  // Unlike BehindClouds, this does not part the clouds again, because the lobby is being left.
  CloseClouds([scene] { LoadScene(scene); });
}

void LobbyManager::OnClickBottomMenu(ELobbyBottomMenu menu) {
  // The album lies over the pages, so a page chosen from the menu would stay covered if it were
  // not hidden first.
  objAlbumGroup->Hide();
  for (const UILobbyPage& page : uILobbyPages) page.pageObject->SetActive(page.eLobbyBottomMenu == menu);
  const bool isArcade = menu == ELobbyBottomMenu::GamePack;
  topBar->ShowArcadeCounters(isArcade);
  ShowSelectedTab();
  if (isArcade && !User().userInfo.isGuideGamePack) {
    // Each switch to the arcade asks for the guide while isGuideGamePack is unset. Quick taps can
    // start several of these waits, and the popup is sent with isAvoidDuplication.
    After(kArcadeGuideDelay,
          [] { ShowPopup(Type::PopupBoxGuideGamePack, PopupBoxBaseParam{.isAvoidDuplication = true}); });
  }
}

void LobbyManager::OnClickAlbum() {
  // The selected page keeps its own active flag, so it is there again when the album closes.
  objAlbumGroup->Show();
  ShowSelectedTab();
}

// The album lies over the selected page, and may close itself at any time.
void LobbyManager::ShowSelectedTab() {
  const bool isAlbum = objAlbumGroup->IsActiveSelf();
  // Only the parent of the pages is hidden here. The pages' own flags stay as OnClickBottomMenu
  // left them, and the loop below reads the selected tab from them.
  objPages->SetActive(!isAlbum);
  albumTab.Select(isAlbum);
  for (const UILobbyPage& page : uILobbyPages) page.tab.Select(!isAlbum && page.pageObject->IsActiveSelf());
}

void LobbyManager::OnClickEventTazzelMission() {
  PopupBoxEventTazzelMissionParam missions;
  // The missions of a closed chapter can be read, but are no way into it.
  if (IsChapterOpen(User().userInfo.currentChapter))
    missions.actGoMission = Guard([this] { OnClickFindPictureStart(); });
  ShowPopup(Type::PopupBoxEventTazzelMission, missions);
}

void LobbyManager::OnClickPlayerLevel() { ShowPopup(Type::PopupBoxPlayerLevel); }
void LobbyManager::OnClickShop(EShopTab tab) { ShowPopup(Type::PopupBoxShop, PopupBoxShopParam{.eShopTab = tab}); }
void LobbyManager::OnClickCoinShop() { ShowPopup(Type::PopupBoxShopCoin, OnLayer(Popup_Middle)); }
void LobbyManager::OnClickEnergy() { ShowPopup(Type::PopupBoxShopEnergy, OnLayer(Popup_Middle)); }
void LobbyManager::OnClickBoltShop() { ShowPopup(Type::PopupBoxShopVolt, OnLayer(Popup_Middle)); }

void LobbyManager::OnBackKey() {
  // The first press asks whether to quit. While objPopupEndGame still holds that question, the
  // next press closes it instead of opening a second one.
  if (objPopupEndGame) return ClosePopup(objPopupEndGame);

  AudioManager::Instance().PlaySFX(kClickSound);
  PopupBoxYesNoParam question{
      .Desc = Localize(Str::QuitGameQuestion), .btYesName = Localize(Str::Quit), .btNoName = Localize(Str::Cancel)};
  question.NoTouchAlpha = kQuitShade;
  // Only the answer yes gets a handler here, so the other button does nothing to the lobby.
  question.subjectYes.Subscribe(this, [] { World::Current().RequestQuit(); });
  ShowPopup(Type::PopupBoxYesNo, OnLayer(Popup_Top, question),
            Guard([this](Ref<Node> popup) { objPopupEndGame = popup; }));
}

}  // namespace zorvane
