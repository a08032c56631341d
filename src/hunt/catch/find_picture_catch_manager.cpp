/*
 * Runs catch mode's scene, splitting early between the story and a bonus stage. Start makes sure
 * of a chapter record, and in the story StartStory subscribes to the quest events, checks the
 * quests and leads into the cartoon or the episode popups. OnReflashQuestUI redraws the counters
 * from CatchProgress on the quest and episode events. isCartoonDue holds the music back until the
 * cartoon has closed.
 */
#include "hunt/catch/find_picture_catch_manager.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/user_manager.h"
#include "hunt/catch/bonus_stage.h"
#include "hunt/catch/catch_map.h"
#include "hunt/catch/catch_progress.h"
#include "hunt/object_ids.h"
#include "hunt/scene/energy_display.h"
#include "hunt/scene/find_tools.h"
#include "strings/catch.h"

namespace zorvane {
namespace {

constexpr const char* kDefaultMusic = "BGM/BGM_CatchWembel";
constexpr int kMagnifierJackpotUID = 79;
constexpr double kFirstVisitDelay = 0.03;

bool IsBonusStage() { return User().isCatchWembelBonusStage; }

}  // namespace

void FindPictureCatchManager::Start() {
  HuntSceneManager::Start();
  EnsureCatchChapterRecord(CurrentChapter());
  tools->nothingToMagnify = Str::NoWembelToFind;
  objHiddenUI->SetActive(!IsBonusStage());
  objEnergyGroup->SetActive(!IsBonusStage());
  if (!IsBonusStage()) StartStory();
}

void FindPictureCatchManager::StartStory() {
  // Subscribed before the quest check below, so that an event it fires at once is not missed.
  FOManager::Instance().OnCatchWembelQuestGet.Subscribe(this, [this] { OnReflashQuestUI(); });
  User().OnFOEpisodeReflash.Subscribe(this, [this] { OnReflashQuestUI(); });
  User().OnCatchWembelMagnifierGuide.Subscribe(this, [this] { GiveGuideMagnifier(); });
  PrepareJackpot(kMagnifierJackpotUID, "JackpotMagnifierGroup");
  // A recipe popup left from the last visit checks the quests as it closes.
  if (!ShowOwedRecipePopup()) FOManager::Instance().OnCatchWembelQuestCheck(CurrentChapter());
  OnReflashQuestUI();
  isCartoonDue = !User().catchWembel.isAnimationPopup;
  After(kFirstVisitDelay, [this] { CheckFirstVisit(); });
}

std::string FindPictureCatchManager::MapKey() const {
  // Chapter 3 gives CatchMap03.tmj.
  return Format("FindPicture/CatchWembel/CatchMap{0:00}.tmj", CurrentChapter());
}

HuntMap& FindPictureCatchManager::AddMap(Node& node) const { return node.AddComponent<CatchMap>(); }

void FindPictureCatchManager::OnMapPlaced() {
  if (!isCartoonDue) PlayMusic();
}

void FindPictureCatchManager::PlayMusic() const {
  // The map may be placed before or after the cartoon closes. If it is not there yet, this does
  // nothing, and OnMapPlaced plays the music later, as isCartoonDue is false by then.
  if (currentMap) AudioManager::Instance().PlayBGM(currentMap->music.empty() ? kDefaultMusic : currentMap->music);
}

bool FindPictureCatchManager::TakesTaps() const { return !bonusStage || bonusStage->IsRunning(); }

bool FindPictureCatchManager::FindsCostEnergy() const { return !IsBonusStage(); }

void FindPictureCatchManager::CheckFirstVisit() {
  if (!isCartoonDue) return FOManager::Instance().EpiopenPopupCheckAndOn();
  // Saved before the cartoon is shown, so that leaving in the middle of it does not bring it back
  // on the next visit.
  User().catchWembel.isAnimationPopup = true;
  Save(ESaveData::CatchWembel);
  const auto afterCartoon = [this] {
    isCartoonDue = false;
    PlayMusic();
    FOManager::Instance().EpiopenPopupCheckAndOn();
  };
  ShowPopup(PopupBoxType::PopupBoxCatchModeToon, PopupBoxCatchModeToonParam{.actClose = Guard(afterCartoon)});
}

void FindPictureCatchManager::OnReflashQuestUI() {
  const PFindChapterData* chapter = CatchChapterRecord(CurrentChapter());
  if (chapter) ShowChapterLabel(*chapter, kCatchEndEpisode);
  const CatchProgress progress = chapter ? CatchProgress::Of(*chapter) : CatchProgress();
  // At 2 of 3 the Wembel counter shows; at 3 of 3 the recipe takes its place if one is due.
  // Without a record both numbers are 0 and neither shows.
  const bool isAnyAtLarge = progress.caught < progress.characters;
  objLeftWembel->SetActive(isAnyAtLarge);
  txLeftWembelCount->SetText(Format("{0} / {1}", progress.caught, progress.characters));
  objLeftRecipe->SetActive(!isAnyAtLarge && progress.recipeToFind);
  if (progress.recipeToFind) imgRecipe->SetSprite(SpriteManager::GetSpriteRecipeMini(*progress.recipeToFind));
}

// Gives one magnifier and uses the tool at once. The stock goes up first, so that there is one to
// use even if it stood at 0.
void FindPictureCatchManager::GiveGuideMagnifier() {
  User().catchWembel.isMagnifierGuide = true;
  ++User().findObjectInfo.foItem4;
  Save(ESaveData::CatchWembel);
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::FOItem);
  tools->OnClickUseItem(FindTool::Magnifier);
}

}  // namespace zorvane
