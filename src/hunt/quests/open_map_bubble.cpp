/*
 * Runs the bubble that stands on the next closed area of a chapter's map and opens that area for
 * keys. An event hands over the anchor and the chapter; from then on UIWembelCountText works out
 * the whole look afresh from the player's records, on that event and whenever the number of keys
 * changes. A tap either opens the area, which spends the keys and pays out its rewards, or brings
 * up a notice that keys are lacking.
 */
#include "hunt/quests/open_map_bubble.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "hunt/quests/map_bubble.h"
#include "startup/ads_manager.h"
#include "strings/common.h"
#include "strings/hunt.h"

namespace zorvane {
namespace {

// An area that asks for this many keys or more shows no bubble at all.
constexpr int kNoKeysOpenIt = 99999;
constexpr Vec2 kCameraOffset{0, -3};
constexpr double kInterstitialDelay = 3;

ui::View BubbleView(UIFOOpenMap& bubble) {
  ui::View keys = ui::Row(ui::Icon("Item/Key", 110) | ui::Plays(theme::Wiggle()) | FIELD(bubble, imgWembelKey),
                          ui::Label("", theme::kHeading) | FIELD(bubble, txWembelKeyCount)) |
                  ui::Gap(10);
  ui::View open = ui::Stack(theme::Button(Str::Open, ACTION(bubble, OnClickMapOpen), {.width = 300, .height = 130}) |
                                ui::Plays(theme::Pulse()),
                            theme::Sparkles({440, 420})) |
                  ui::Margin(0, 0, 0, 10);
  // An unseen layer over the whole bubble, active while keys are short. It takes the tap and
  // answers with the notice.
  ui::View refusal = ui::Stack() | ui::Float | ui::Fill | ui::OnClick(ACTION(bubble, OnClickDisable));
  // The whole bubble opens the area, not just its button. It starts hidden until UIWembelCountText
  // finds an area to show.
  return MapBubbleFrame(ui::Views::Of(
      theme::Bubble(keys, std::move(open) | FIELD(bubble, objActive),
                    std::move(refusal) | FIELD(bubble, objWembelDisable)) |
      ui::Padding(30, 20) | ui::OnClick({"OnClickBubble", &bubble, [&bubble] { bubble.OnClickMapOpen(); }}) |
      StandsOnPoint | ui::Plays(theme::Bob(10)) | ui::Hidden | FIELD(bubble, UIFOOpenMapObject)));
}

}  // namespace

void UIFOOpenMap::Awake() {
  User().OnFOWembelKeyUIChanged.Subscribe(this, [this](Ref<Node> anchor, int chapter) {
    transWorld = anchor;
    iMapChapterID = chapter;
    UIWembelCountText();
  });
  DataManager::Instance().OnReflashRewardCount.Subscribe(this, [this](EItemClass changed) {
    if (changed == EItemClass::WembelKey) UIWembelCountText();
  });
}

void UIFOOpenMap::Start() {
  After(0, [this] { FOManager::Instance().OnSendFOOpenMap.Fire(this); });
  UIWembelCountText();
}

// Picks the chapter's unopened area with the lowest Index: with 1, 2 and 3 in the table and 1
// opened, it returns 2. Of equal ones the first row wins, and null means that none is left.
const FO_MapOpen* UIFOOpenMap::GetMapOpenJson() const {
  const FO_MapOpen* next = nullptr;
  for (const FO_MapOpen& area : Rows<FO_MapOpen>()) {
    if (area.ChapterID != iMapChapterID || Contains(User().findObjectInfo.mapOpenIDs, area.MapOpenID)) continue;
    if (!next || area.Index < next->Index) next = &area;
  }
  return next;
}

void UIFOOpenMap::UIWembelCountText() {
  const FO_MapOpen* area = GetMapOpenJson();
  const int keys = User().userInfo.wembelKey;
  isNoCount = area && area->NeedKeyCount >= kNoKeysOpenIt;
  const bool isShown = area && !isNoCount;
  // Having just enough is enough: with 5 needed, 3 keys show "3/5" and the refusal, 5 show "5/5"
  // and the button.
  const bool canOpen = isShown && keys >= area->NeedKeyCount;
  UIFOOpenMapObject->SetActive(isShown);
  objActive->SetActive(canOpen);
  objWembelDisable->SetActive(!canOpen);
  if (!isShown) return;

  txWembelKeyCount->SetText(Format("{0}/{1}", keys, area->NeedKeyCount));
  // Until an anchor has been handed over there is no place to stand, so only the text is set.
  if (!transWorld) return;
  const Vec2 anchor = transWorld->WorldPosition();
  GetNode().SetWorldPosition(anchor);
  // The camera goes to the bubble only when the area can be opened, so a key that still leaves too
  // few does not pull the view away.
  if (canOpen) User().OnFindObjectCameraMove.Fire(anchor + kCameraOffset, kBubbleZoom, ECameraMoveType::WembelUI);
}

void UIFOOpenMap::OnClickMapOpen() {
  const FO_MapOpen* area = GetMapOpenJson();
  PUserInfo& info = User().userInfo;
  // Asked again at the tap, so the keys can't fall below zero and a tap with no area left does
  // nothing.
  if (!area || info.wembelKey < area->NeedKeyCount) return;
  info.wembelKey -= area->NeedKeyCount;
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Unlock");
  UIFOOpenMapObject->Hide();  // until the map hands over the next area's anchor
  objActive->Hide();

  const bool paysEpisode = area->EpisodeOpen == 1;
  DataManager& rewards = DataManager::Instance();
  AddUnique(User().findObjectInfo.mapOpenIDs, area->MapOpenID);  // those who hear of the episode see it open
  if (paysEpisode) rewards.SaveRewardItem(ToReward(EItemClass::EpisodeAdd, area->ChapterID, 1));
  rewards.SaveRewardItem(
      ToReward(EItemClass::MapOpen, area->MapOpenID, 1));  // issues its quests, saves, parts the clouds
  // An area that pays an episode brings no ad, and neither does one opened while the current
  // chapter is the first. Otherwise the ad waits, which leaves time for the opening to be seen.
  if (!paysEpisode && info.currentChapter > 1)
    After(kInterstitialDelay, [] { AdsManager::Instance().ShowInterstitialAd(); });
}

void UIFOOpenMap::OnClickDisable() {
  AudioManager::Instance().PlaySFX("SFX/Default/Common_Denied");
  ShowNotice(Localize(Str::NotEnoughKeys), PopupCanvasType::Popup_Middle);
}

ui::View OpenMapBubbleView() { return ui::Make<UIFOOpenMap>(BubbleView); }

}  // namespace zorvane
