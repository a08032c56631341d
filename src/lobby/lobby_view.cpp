/*
 * Builds the node tree of the lobby screen and binds its parts to the fields of LobbyManager.
 * LobbyView stacks the pages, the album, the menu, the bar, the chapter list and the admin panel,
 * and adds the clouds beside that canvas; the helpers make one page or one part of the menu each.
 * FIELD fills the lobby's fields while the tree grows, so a field can be used only after the view
 * behind it is made. Clicks go back to the lobby through ACTION.
 */
#include "foundation/audio/audio_play.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/scene_wipe.h"
#include "lobby/album/lobby_album_group.h"
#include "lobby/badges/notify_object.h"
#include "lobby/chapters/catch_gauge.h"
#include "lobby/chapters/chapter_banner.h"
#include "lobby/chapters/chapter_select_group.h"
#include "lobby/lobby_buttons.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_slots.h"
#include "lobby/lobby_top_bar.h"
#include "lobby/mail/balloon_ad.h"
#include "startup/settings/popup_admin.h"
#include "strings/common.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

constexpr Color kMenuColor = Rgb(0x6B55B8);

ui::View Slot(const char* key) {
  // Without a template under the key, an empty stack takes its place, and the lobby still builds.
  ui::View content = World::Current().Instantiate(key);
  return content ? std::move(content) : ui::Stack();
}

ui::View HuntPage(LobbyManager& lobby) {
  // A statement of its own makes sure that lobby.banner is set before the other parts are built.
  // Among the arguments below, the order of evaluation would be unspecified.
  ui::View banner = ui::Make<ChapterBanner>(ChapterBannerView, lobby) | FIELD(lobby, banner);
  return ui::Stack(banner, ui::Make<CatchGauge>(CatchGaugeView, lobby) | ui::At(0, -680) | FIELD(lobby, catchGauge),
                   DailyButtons(lobby), EventButtons(lobby), MailButton(lobby) | ui::At(620, -950),
                   BalloonAdView() | FIELD(lobby, balloon) | ui::At(-430, 590)) |
         ui::Fill;
}

ui::View ArcadePage(LobbyManager& lobby) {
  // The button's margin is 236 for the bar plus 30, so it starts 266 below the top. The page
  // begins hidden, and OnClickBottomMenu shows it.
  return ui::Stack(Slot(kArcadePageSlot) | ui::Fill, MissionButton(lobby) | ui::Anchor(ui::kTopRight) |
                                                         ui::Margin(0, kLobbyTopBarHeight + 30, theme::kMargin, 0) |
                                                         FIELD(lobby, btTazzelMissionGamePack)) |
         ui::Fill | ui::Hidden;
}

ui::View FlatTab(Sprite icon, StringId caption) {
  return ui::Column(ui::Stack(ui::Icon(icon, 124)) | ui::Size(144) | ui::Background({kWhite.WithAlpha(0.14f), kRound}),
                    ui::Label(Localize(caption), theme::kOutlined.Sized(52))) |
         ui::At(0, -8);
}

ui::View RaisedTab(Sprite icon, StringId caption) {
  // It reaches below the screen, which hides its lower corners.
  constexpr float kRise = 44, kSunk = 80;
  ui::View gloss = ui::Plate({kWhite.WithAlpha(0.3f), 36}) | ui::Float | ui::Anchor(ui::kTop) | ui::FillX |
                   ui::Height(64) | ui::Margin(24, 20);
  // The negative margins let the tab stick out of its cell by 44 above and 80 below. In the menu's
  // height of 260 that makes 384, of which 304 are on the screen. The padding of 80 keeps the icon
  // and caption within that visible part.
  return ui::Column(gloss, ui::Icon(icon, 176) | ui::Plays(theme::PopIn()),
                    ui::Label(Localize(caption), theme::kOutlined.Sized(62))) |
         ui::Float | ui::Fill | ui::Margin(0, -kRise, 0, -kSunk) | ui::Padding(0, 0, 0, kSunk) |
         ui::Background({.color = theme::kFrame, .radius = 64, .outline = 8, .outlineColor = theme::kInk});
}

// The red dot sits on the icon.
ui::View MenuCell(ui::View looks, const ui::Command& command, ui::View dot = {}) {
  // The dot is optional. A cell that passes none, such as a page's tab, gets the same overlay with
  // nothing to show in it. Grow lets the cells share the menu's width.
  return std::move(looks) | ui::With(ui::Stack(dot) | ui::Size(160) | ui::At(14, 24)) | ui::Grow | ui::FillY |
         theme::Clickable(command);
}

ui::View TabLooks(UILobbyTab& tab, Sprite icon, StringId caption) {
  // Both looks are built at once and lie over each other. UILobbyTab::Select later shows one and
  // hides the other.
  return ui::Stack(FlatTab(icon, caption) | FIELD(tab, btFindPictureOff),
                   RaisedTab(icon, caption) | FIELD(tab, imgSelectMotion));
}

ui::View BottomMenu(LobbyManager& lobby) {
  // The page is taken by reference, so that its tab's fields are filled in the lobby's own vector.
  // With a copy, Select would find them empty.
  const auto pageCell = [&](UILobbyPage& page, Sprite icon, StringId caption, const char* name) {
    const ELobbyBottomMenu menu = page.eLobbyBottomMenu;
    return MenuCell(TabLooks(page.tab, icon, caption), ACTION(lobby, OnClickBottomMenu, menu)) | ui::Name(name);
  };
  // The indices rely on the order in which LobbyManager lists its pages: the hunt first, then the
  // arcade. The shop has only the flat look and no UILobbyTab, because it opens a popup and is
  // never the selected page.
  return ui::Row(ui::Plate({theme::kInk}) | ui::Float | ui::Anchor(ui::kTop) | ui::FillX | ui::Height(8),
                 MenuCell(TabLooks(lobby.albumTab, "Icon/open-book", Str::MenuAlbum), ACTION(lobby, OnClickAlbum),
                          theme::RedDot() | FIELD(lobby, objAlbumAlram)),
                 pageCell(lobby.uILobbyPages[0], "Icon/magnifying-glass-tilted-left", Str::MenuHunt, "btHuntPage"),
                 pageCell(lobby.uILobbyPages[1], "Icon/joystick", Str::MenuArcade, "btArcadePage"),
                 MenuCell(ui::Stack(FlatTab("Ui/Symbol/Shop", Str::Shop)), ACTION(lobby, OnClickShop),
                          BadgeDot(ENotifyType::Shop)) |
                     ui::Name("btShop")) |
         ui::FillX | ui::Height(kLobbyMenuHeight) | ui::Anchor(ui::kBottom) | ui::Background({kMenuColor}) | ui::Blocks;
}

}  // namespace

ui::View LobbyView(LobbyManager& lobby) {
  // FIELD stores the node of each whole page, which is what OnClickBottomMenu switches on and off.
  ui::View pages = ui::Stack(HuntPage(lobby) | FIELD(lobby.uILobbyPages[0], pageObject),
                             ArcadePage(lobby) | FIELD(lobby.uILobbyPages[1], pageObject));
  // HuntPage has filled lobby.banner by now. The chapter list below needs it, both for its action
  // and for its field, so the pages must be built first.
  ChapterBanner& banner = *lobby.banner;
  // Later entries lie over earlier ones. The album covers the pages but leaves the menu and the
  // bar in reach. Its component and its node go to separate fields: one picks the tab, the other
  // shows or hides the album.
  ui::View screen =
      ui::Stack(std::move(pages) | ui::Fill | FIELD(lobby, objPages),
                AlbumPageView() | FIELD(lobby, lobbyAlbumGroup) | ui::Hidden | FIELD(lobby, objAlbumGroup),
                BottomMenu(lobby), ui::Make<LobbyTopBar>(LobbyTopBarView, lobby) | FIELD(lobby, topBar),
                ChapterListView(ACTION(banner, OnChapterList, false)) | ui::Hidden | FIELD(banner, chapterList),
                AdminPanelView());

  ui::View root = std::make_unique<Node>("Lobby");
  root->AddComponent<AudioPlay>("BGM/BGM_Lobby");
  root->Add(ui::ScreenCanvas(std::move(screen) | ui::Fill));
  // The clouds are added to the root after the canvas and not inside it. They are the pair that
  // BehindClouds swaps.
  root->Add(WipeOpenView() | FIELD(lobby, objCloudsOpen));
  root->Add(WipeCloseView() | FIELD(lobby, animEndClouds));
  // The queue of waiting popups sits on the root itself, so it is not affected when pages are
  // hidden.
  return std::move(root) | ui::Has<WaitPopupQueue> | FIELD(lobby, waitPopups);
}

}  // namespace zorvane
