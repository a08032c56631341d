/*
 * Runs the picture hunt on top of the shared scene controller, which calls back into it when the
 * map is placed, a find is tapped, energy runs out or the lobby is reached. Start runs the shared
 * part first, and that only begins to load the map, so nothing else in Start may count on
 * currentMap. Episode changes drive the chapter label and the button to the next chapter. Both
 * ways out of the scene go through Leave, so only the first of them takes effect.
 */
#include "hunt/scene/find_picture_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "hunt/list/object_list.h"
#include "hunt/map/find_picture_map.h"
#include "hunt/object_ids.h"
#include "hunt/popups/guide_find_picture.h"
#include "hunt/scene/find_tools.h"
#include "startup/ads_manager.h"
#include "strings/hunt.h"

namespace zorvane {
namespace {

constexpr const char* kDefaultMusic = "BGM/BGM_FindPicture1";
constexpr double kFindGuideDelay = 0.5;
constexpr double kEnergyGuideDelay = 1;
constexpr double kNextChapterDelay = 2;

constexpr double kEnergyOfferDelay = 1;
constexpr int kEnergyOffered = 20;
constexpr int kMostEnergyOffersTaken = 5;  // in a day; with that many taken, one more is made
constexpr int kEnergyJackpotUID = 71;
constexpr int kFindsPerInterstitial = 50;

bool HasNextChapter() { return !User().isPreviewMode && CurrentChapter() < FirstRow<FO_ConstValue>().MaxChapter; }

}  // namespace

void FindPictureManager::Start() {
  HuntSceneManager::Start();
  const PUserInfo& info = User().userInfo;
  // Quests are issued only in a chapter that has its record, and the map that would add it is still loading.
  EnsureChapterRecord(HuntChapter());
  if (info.isGuideFindPicture) {
    IssueChapterQuests();
  } else {
    After(kFindGuideDelay, [] { ShowHuntGuide(HuntGuide::Find); });
  }

  objChapterFrame->SetActive(!User().isPreviewMode && CurrentChapter() < kFirstEventChapter);
  // Called once by hand, because the subscription below tells only of later changes.
  OnEpisodeChanged();
  User().OnFOEpisodeReflash.Subscribe(this, [this] { OnEpisodeChanged(); });

  tools->nothingToMagnify = Str::NoPieceToFind;
  tools->bt_ItemMagnifier->SetActive(User().isPreviewMode || info.isGuidePuzzleItem);
  User().OnItemMagnifier.Subscribe(this, [this] { tools->bt_ItemMagnifier->Show(); });
  PrepareJackpot(kEnergyJackpotUID, "JackpotEnergyGroup");

  if (World::Current().HasTemplate(kShopCharacterTemplate)) {
    GetNode().Add(World::Current().Instantiate(kShopCharacterTemplate));
  }
}

std::string FindPictureManager::MapKey() const {
  if (User().isPreviewMode) return "FindPicture/Map/ChapterPreview.tmj";
  return Format("FindPicture/Map/Chapter{0:00}.tmj", CurrentChapter());
}

HuntMap& FindPictureManager::AddMap(Node& node) const { return node.AddComponent<FindPictureMap>(); }

// The shared controller calls this last, when currentMap is set, built and in the field, so
// listeners to OnFindPictureMapDone can use the map.
void FindPictureManager::OnMapPlaced() {
  AudioManager::Instance().PlayBGM(currentMap->music.empty() ? kDefaultMusic : currentMap->music);
  FOManager::Instance().OnFindPictureMapDone.Fire();
}

Ref<Node> FindPictureManager::GetLuloShop() const {
  return currentMap ? currentMap->GetNode().Get<FindPictureMap>()->transLuloShopPos : nullptr;
}

void FindPictureManager::OnEpisodeChanged() {
  const PFindChapterData* chapter = User().isPreviewMode ? nullptr : ChapterRecord(CurrentChapter());
  if (!chapter) return;
  ShowChapterLabel(*chapter, kHuntEndEpisode);
  // Drops a check still waiting from an earlier change, so that only the latest episode decides
  // about the button.
  nextChapterCheck.Stop();
  if (chapter->iEpisode < kHuntEndEpisode || !HasNextChapter()) return objNextChapterButton->Hide();
  nextChapterCheck = After(kNextChapterDelay, [this] {
    // Map and quests are looked at when the delay ends, not when the episode changed. If the map
    // has not loaded by then, the button stays hidden.
    const auto* map = currentMap ? currentMap->GetNode().Get<FindPictureMap>() : nullptr;
    objNextChapterButton->SetActive(map && !objectList->IsActiveQuest() && !map->IsCollectionQuestHave());
  });
}

void FindPictureManager::OnClickNextChapter() {
  if (!HasNextChapter() || isGoLobby) return;
  // The chapter changes behind the clouds, so that nothing in this scene sees the new one.
  Leave([] {
    // The number is raised first, so the record made sure of is the new chapter's: from chapter 4
    // this prepares 5, and the scene loaded next reads 5.
    EnsureChapterRecord(++User().userInfo.currentChapter);
    LoadScene(ESceneType::FindPicture);
  });
}

bool FindPictureManager::IsFindEvent() const { return CurrentChapter() > kFirstFindEventChapter; }

void FindPictureManager::OnOutOfEnergy() {
  // GrantAdsReward counts the offers taken, not those shown. With 5 taken, 5 > 5 fails and one
  // more offer is made; with 6 there are no more.
  if (isAdsRewardEnergy || User().userInfo.iRewardGroupEnergy > kMostEnergyOffersTaken) return;
  // Set before the delay, so that further taps without energy during that second do not queue a
  // second offer.
  isAdsRewardEnergy = true;
  After(kEnergyOfferDelay, [this] {
    OnAdsRewardGroup(EItemClass::FOEnergy, -1, kEnergyOffered);
    const int taken = User().userInfo.iRewardGroupEnergy;
    // The jackpot comes along when no offer has been taken yet, and again with the last one.
    if (taken == 0 || taken == kMostEnergyOffersTaken) OnJackpotShopCheck();
  });
}

void FindPictureManager::OnTappedFind() {
  AdsManager& ads = AdsManager::Instance();
  if (ads.iFOObjectCount >= kFindsPerInterstitial) {
    ads.iFOObjectCount = 0;
    ads.ShowInterstitialAd();
  }
  // The exchange sets the flag and returns its old value, so only the first tapped find gets past
  // this line and brings up the energy guide.
  if (std::exchange(User().userInfo.isGuideEnergy, true)) return;
  After(kEnergyGuideDelay, [] { ShowHuntGuide(HuntGuide::Energy); });
}

// The lobby reopens the event that the player came from.
void FindPictureManager::OnReachingLobby() {
  // The first test that holds wins, so at most one of the two flags is set.
  if (CurrentChapter() >= kFirstFindEventChapter) {
    User().isEventFindWembel = true;
  } else if (CurrentChapter() >= kFirstEventChapter) {
    User().isCopAndThief = true;
  }
}

}  // namespace zorvane
