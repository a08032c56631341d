/*
 * Does the work that hunt scenes share: it loads the map, turns touches into finds and misses,
 * charges energy, makes the offers and leaves the scene. The map is read on a worker, so
 * currentMap is empty at first and stays so if loading fails. Each frame a press may find an
 * object, and a release that nothing has dealt with counts as a miss; isClickObject carries that
 * between the two. Derived scenes supply the map's key and type and react through the virtual
 * hooks.
 */
#include "hunt/scene/hunt_scene_manager.h"

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/data_manager.h"
#include "foundation/localize.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/popup/params/shop_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/shop_tables.h"
#include "foundation/user_manager.h"
#include "foundation/vibration_manager.h"
#include "foundation/widgets/anim_end_event.h"
#include "foundation/widgets/rows.h"
#include "hunt/list/world_marker.h"
#include "hunt/map/hunt_map.h"
#include "hunt/scene/energy_display.h"
#include "hunt/scene/find_tools.h"
#include "hunt/scene/tap_feedback.h"
#include "lobby/shop/ui_shop_content.h"
#include "platform/log.h"
#include "startup/ads_manager.h"
#include "startup/backend_manager.h"
#include "startup/purchase_manager.h"
#include "strings/common.h"
#include "strings/hunt.h"

namespace zorvane {
namespace {

constexpr float fTouchRange = 20;  // pixels that a finger may travel and still tap
constexpr float kIdleSeconds = 120;
constexpr int kMostMarkerOffersTaken = 3;  // in a day; with that many taken, one more is made

// Tells two failures apart for the log: exists is false when there is no such map, while exists
// with an empty file means that it could not be parsed.
struct LoadedMap {
  bool exists = false;
  std::optional<MapFile> file;
};

LoadedMap ReadMap(const std::string& key) {
  const std::optional<std::string> text = content::Read(key);
  return text ? LoadedMap{true, MapFile::Parse(*text, key)} : LoadedMap{};
}

}  // namespace

void HuntSceneManager::Start() {
  const bool isInternal = User().patchType == EPatchType::Internal;
  objTestBtn->SetActive(isInternal);
  objTestBtn2->SetActive(isInternal);
  OnCreateMap();
  User().OnFOLobby.Subscribe(this, [this] { OnClickLobby(); });
  AdsManager::Instance().BannerAdLoad(false);
}

void HuntSceneManager::OnCreateMap() {
  const std::string key = MapKey();
  // The worker only reads and parses, with its own copy of the key. Everything that touches nodes
  // is left to the second function.
  RunOnWorker([key] { return ReadMap(key); },
              [this, key](const LoadedMap& loaded) {
                if (!loaded.exists) return LogError("There is no chapter map {0}.", key);
                if (!loaded.file) return LogError("chapter map error.! [ID: {0}]", key);
                auto node = std::make_unique<Node>(key);
                // The tools get the same map, and both are set before OnMapPlaced, which reads
                // currentMap. The node lives on the heap, so the map inside it keeps its address
                // when the pointer is moved into the field.
                tools->currentMap = currentMap = AddMap(*node);
                currentMap->Build(*loaded.file);
                FindFieldView->Add(std::move(node));
                OnMapPlaced();
              });
}

void HuntSceneManager::LateUpdate() {
  // While taps are not taken the idle clock stands still as well.
  if (!TakesTaps()) return;
  OnClickObject();
  CheckIdleOffer();
}

void HuntSceneManager::OnClickObject() {
  const Input& input = Input::Current();
  // The order matters: a press resets isClickObject, a second finger sets it again, and only then
  // is the release judged. A press and release in the same frame still work.
  if (const Touch* touch = input.Pressed()) OnPress(*touch);
  // The fingers of a pinch are no miss.
  if (input.Touches().size() > 1) isClickObject = true;
  if (const Touch* touch = input.Released()) OnRelease(*touch);
}

void HuntSceneManager::OnPress(const Touch& touch) {
  isClickObject = touch.beganOverUI;
  if (isClickObject) return LogDebug("UI return");
  vecDownPos = touch.position;
  v2WorldPoint = Camera::Main().ScreenToWorld(touch.position);
  for (const Ref<Findable>& hit : Findable::At(v2WorldPoint)) {
    // Checked only once something is hit, so without energy a tap on an empty spot is still an
    // ordinary miss.
    if (FindsCostEnergy() && User().userInfo.foEnergy <= 0) {
      // Marks the touch as dealt with, so that lifting the finger does not add a miss to the
      // notice.
      isClickObject = true;
      ShowNotice(Localize(Str::NotEnoughEnergy), PopupCanvasType::Popup_Bottom);
      return OnOutOfEnergy();
    }
    // The first object that accepts the tap ends the search. If all of them refuse, isClickObject
    // stays false and the release counts as a miss.
    if (hit->OnClickObject()) return OnFound();
  }
}

void HuntSceneManager::OnFound() {
  isClickObject = true;
  // A find starts the idle clock for the marker offer anew.
  fFindObjectTime = 0;
  ++currentMap->currentCount;
  currentMap->ReflashCondition();
  if (FindsCostEnergy()) {
    DataManager::Instance().ConsumeEnergy(1);
    User().SetCollectionValue(ECollectionType::Energy, -1, -1, 1);
    Save(ESaveData::CollectionType);
    objEnergyGroup->UpdateEnergy();
  }
  VibrateForTap();
  PlayAudioSuccess(IsFindEvent());
  OnTappedFind();
}

void HuntSceneManager::OnRelease(const Touch& touch) {
  // The exchange marks the touch as dealt with whatever follows, so another release without a new
  // press is no second miss. A finger that travelled 19 pixels still tapped; at 20 it was
  // dragging.
  if (std::exchange(isClickObject, true) || Distance(touch.position, vecDownPos) >= fTouchRange) return;
  // The press was not over the UI, but something may have opened or moved under the finger since.
  if (Input::Current().IsPointerOverUI()) return LogDebug("UI return");
  PlayAudioFail();
  VibrateForTap();
  // The marker goes where the finger came down, not where it was lifted.
  TakeFromPool(*FindFailGroup, MissMarkerView).Get<UIFindFailObject>()->ShowAt(v2WorldPoint);
}

void HuntSceneManager::CheckIdleOffer() {
  if (isAdsRewardFO) return;
  fFindObjectTime += Time::Delta();
  // The clock runs on while foItem1 is above zero, so after a long idle time the offer can come as
  // soon as the last one is used.
  if (fFindObjectTime <= kIdleSeconds || User().findObjectInfo.foItem1 > 0) return;
  // Set even when the daily limit then stops the offer, which ends the counting either way.
  isAdsRewardFO = true;
  // With 3 taken, 3 > 3 fails and one more offer is made; with 4 there are none.
  if (User().userInfo.iRewardGroupItem1 > kMostMarkerOffersTaken) return;
  OnAdsRewardGroup(EItemClass::FOItem, ToInt(FindTool::Marker), 1);
  OnIdleOffer();
}

void HuntSceneManager::OnAdsRewardGroup(EItemClass itemClass, int id, int count) {
  constexpr int kMilliseconds = 50;
  constexpr int kStrength = 100;
  // An energy offer that this one replaces may be made again.
  isAdsRewardEnergy = itemClass == EItemClass::FOEnergy;
  adsReward.RewardType1 = itemClass;
  adsReward.RewardType2 = id;
  adsReward.RewardValue = count;
  VibrationManager::Instance().Vibrate(kMilliseconds, kStrength);
  // Hidden first, so that a group still open from an earlier offer appears anew.
  AdsRewardGroup->Hide();
  AdsRewardGroup->Show();
  imgAdsRewardIcon->SetSprite(ItemSprite(itemClass, id));
  txAdsRewardCount->SetText(Format("x{0}", count));
}

void HuntSceneManager::OnClickAdsReward() {
  // The offer is copied at the tap. Another may replace adsReward while the ad plays, and the
  // player still gets the one that was chosen.
  AdsManager::Instance().ShowRewardedAd(Guard([this, offer = adsReward] { GrantAdsReward(offer); }));
}

void HuntSceneManager::GrantAdsReward(const FO_RewardData& offer) {
  const bool isEnergy = offer.RewardType1 == EItemClass::FOEnergy;
  PUserInfo& info = User().userInfo;
  DataManager::Instance().SaveRewardItem(offer);
  // Counted here and not when the offer is shown, so an ignored offer does not use up the day's
  // limit.
  ++(isEnergy ? info.iRewardGroupEnergy : info.iRewardGroupItem1);
  BackendManager::Instance().LogAnalyticsEvent(isEnergy ? EAnalyticsLogEvent::ad_hd_energ
                                                        : EAnalyticsLogEvent::ad_hd_magic);
  // The counters are part of the user info, so that is saved for both kinds; a tool also changes
  // the find object info.
  Save(ESaveData::UserInfo);
  if (!isEnergy) Save(ESaveData::FindObjectInfo);
  // Lets OnOutOfEnergy make its next offer.
  isAdsRewardEnergy = false;
  AdsRewardGroup->Hide();
}

void HuntSceneManager::PrepareJackpot(int shopUID, std::string nodeName) {
  const ShopData* offer = FindRow(&ShopData::UID, shopUID);
  // With no such row jackpotUID stays empty, and OnJackpotShopCheck then does nothing.
  if (!offer) return;
  jackpotUID = shopUID;
  objJackpotGroup->AddName(std::move(nodeName));
  AddRow<UIShopContent>(*objJackpotGroup, OfferBadgeView(shopUID)).InitData(*offer);
  PurchaseManager::Instance().OnShopBuyDone.Subscribe(this, [this](int bought) {
    if (bought == jackpotUID) objJackpotGroup->Hide();
  });
}

void HuntSceneManager::OnJackpotShopCheck() {
  if (!jackpotUID) return;
  const PShopData* bought = FindBy(User().shopInfos.shopDatas, &PShopData::UID, *jackpotUID);
  // No record and a count of zero both mean that the offer has not been bought yet.
  if (!bought || bought->buyCount <= 0) objJackpotGroup->Show();
}

void HuntSceneManager::ShowChapterLabel(const PFindChapterData& chapter, int endEpisode) {
  // With endEpisode 10, episode 9 is shown as a number and 10 as the text for a cleared chapter.
  const std::string episode = chapter.iEpisode < endEpisode ? std::to_string(chapter.iEpisode) : Localize(Str::Cleared);
  txChapter->SetText(Localize(Str::ChapterEpisodeLabel, chapter.iChapter, episode));
}

void HuntSceneManager::Leave(Action covered) {
  // The first call wins: once the scene is being left, another way out is ignored, so two scene
  // loads cannot compete.
  if (std::exchange(isGoLobby, true)) return;
  popupSceneConversion->InitData(std::move(covered));
  popupSceneConversion->Show();
}

void HuntSceneManager::OnClickLobby() {
  Leave(Guard([this] {
    // Runs before the load, so that the flags it sets are there when the lobby starts.
    OnReachingLobby();
    LoadScene(ESceneType::Lobby);
  }));
}

void HuntSceneManager::OnClickSetting() { ShowPopup(PopupBoxType::PopupBoxSetting); }

void HuntSceneManager::OnClickShop(EShopTab tab) {
  ShowPopup(PopupBoxType::PopupBoxShop, PopupBoxShopParam{.eShopTab = tab});
}

void HuntSceneManager::OnClickTestFind() {
  // Start hides the test buttons in other builds; this also stops a call that reaches the method
  // another way.
  if (User().patchType == EPatchType::Internal) tools->FindAll();
}

void HuntSceneManager::OnClickTestBackGround() {
  // The exchange passes the old value and stores its opposite, so each call switches between the
  // two backgrounds.
  if (currentMap) currentMap->OnTestBackGroundColor(std::exchange(isTestBlack, !isTestBlack));
}

}  // namespace zorvane
