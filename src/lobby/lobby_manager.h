// The lobby: the hub between the hunt, catch mode, the arcade and every popup of the shop, the collections and the
// events. This class runs its start, its pages and its ways out; the bar, the chapter banner, the catch area and the
// queue of waiting popups are components of their own.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "foundation/enums.h"
#include "foundation/scenes.h"
#include "foundation/widgets/anim_end_event.h"
#include "lobby/wait_popup_queue.h"

namespace zorvane {

class BalloonAd;
class CatchGauge;
class ChapterBanner;
class LobbyAlbumGroup;
class LobbyTopBar;

enum class ELobbyBottomMenu { FindPicture = 1, GamePack = 2 };

// The two looks of a tab of the bottom menu.
struct UILobbyTab {
  Ref<Node> btFindPictureOff;
  Ref<Node> imgSelectMotion;

  void Select(bool selected) const;
};

struct UILobbyPage {
  ELobbyBottomMenu eLobbyBottomMenu;
  Ref<Node> pageObject;
  UILobbyTab tab;
};

class LobbyManager : public Component {
 public:
  std::vector<UILobbyPage> uILobbyPages{{ELobbyBottomMenu::FindPicture}, {ELobbyBottomMenu::GamePack}};
  Ref<Node> objPages;
  Ref<BalloonAd> balloon;
  Ref<Node> objAlbumGroup;
  Ref<LobbyAlbumGroup> lobbyAlbumGroup;
  Ref<Node> objAlbumAlram;
  UILobbyTab albumTab;
  Ref<Node> objZimzamEvent;
  Ref<Node> btTazzelMission;
  Ref<Node> btTazzelMissionGamePack;
  Ref<AnimEndEvent> animEndClouds;
  Ref<Node> objCloudsOpen;
  Ref<LobbyTopBar> topBar;
  Ref<ChapterBanner> banner;
  Ref<CatchGauge> catchGauge;
  Ref<WaitPopupQueue> waitPopups;

  void Start() override;
  void Update() override;

  // Redraws everything that depends on the current chapter.
  void ChapterReflash();
  void AlbumAlramReflash();

  // Closes the clouds, calls back behind them, and parts them again.
  void BehindClouds(Action change);
  void LeaveFor(ESceneType scene);

  void OnClickBottomMenu(ELobbyBottomMenu menu);
  void OnClickAlbum();
  void OnClickFindPictureStart() { LeaveFor(ESceneType::FindPicture); }
  void OnClickEventTazzelMission();
  void OnClickPlayerLevel();
  void OnClickShop(EShopTab tab = EShopTab::Pack);
  void OnClickCoinShop();
  void OnClickEnergy();
  void OnClickBoltShop();

 private:
  void Listen();
  void OpenPageOfReturn();
  void Greet();
  void ReopenEvent();
  void ShowSelectedTab();
  void CloseClouds(Action closed);
  void OnBackKey();

  Ref<Node> objPopupEndGame;
};

ui::View LobbyView(LobbyManager& lobby);

}  // namespace zorvane
