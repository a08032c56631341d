// The hub of the player's state: the nineteen save records, the game clock, the preferences, the flags that scenes pass
// to each other, and the event bus. Change a record in place, then save its block with SaveManager::SaveSync.
//
// A load replaces a record's lists, so never keep a pointer to one of their elements beyond the current call.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "foundation/game_events.h"
#include "foundation/preference_flag.h"
#include "foundation/records/user_data_wrapper.h"
#include "foundation/singleton.h"
#include "platform/date_time.h"

namespace zorvane {

// The keys of a counter that is asked for: GetCollectionValue({ECollectionType::FindObject, objectId}).
using CollectionType = PCollectionType;

class UserManager : public Singleton<UserManager>, public UserDataWrapper, public GameEvents {
 public:
  // The game clock runs this far ahead of UTC; a new day begins at its midnight.
  static constexpr TimeSpan kGameTimeZone{9, 0, 0};

  // These last for the run only.
  std::string userGamerID;  // the backend's user id
  TimeSpan TimeDistance;    // server time less device time
  EPatchType patchType = EPatchType::None;
  ELobbyActive eLobbyActive = ELobbyActive::None;  // what the lobby opens when it next starts
  bool isEventFindWembel = false;                  // the hunt was left from a find-event chapter
  bool isCopAndThief = false;                      // ... or from a cop-and-thief chapter
  bool isShowedGlorpcakePopup = false;
  bool isCatchWembelBonusStage = false;
  bool isPreviewMode = false;  // the hunt plays the try-out chapter
  bool isLuloShopQuizEvent = false;
  int luloShopQuizSpeedLevel = 0;  // in event mode, the speed quiz's level to play; 0 plays the ladder's next

  PreferenceFlag isTos{"ToS"};
  PreferenceFlag isPushPopup{"PushPopup"};
  PreferenceFlag isPush{"Push"};
  PreferenceFlag isWRFirstGuide{"WRFirstGuide"};
  PreferenceFlag isRSPFirstGuide{"RSPFirstGuide"};
  PreferenceFlag isSPYFirstGuide{"SPYFirstGuide"};
  PreferenceFlag isWemtrisFirstGuide{"WemtrisFirstGuide"};
  PreferenceFlag isWaitlistFirstGuide{"WaitlistFirstGuide"};
  PreferenceFlag isRhythmFirstGuide{"RhythmFirstGuide"};

  // Until the player chooses one, the device's language.
  ELanguage eLanguage() const;
  void eLanguage(ELanguage language);

  DateTime nowTime() const;
  bool IsToday(DateTime time) const { return time.Date() == nowTime().Date(); }
  bool IsInternetAvailable() const;

  // The daily resets, and the start of the autosave. The lobby calls both each time it starts.
  void OnInitData();
  void OnEverySave();

  // Shows or closes the popup that blocks the screen during an online step. It closes by itself ten seconds after the
  // last time it was asked for, so that a flow of several steps keeps it for as long as each step may take.
  void OnLoading(bool show);

  // Adds to the counter with exactly these keys. The caller saves the block CollectionType.
  void SetCollectionValue(ECollectionType type, int type2, int type3, double value);
  // A key of -1 sums over that key. Level, ChapterClear, CatchWembel and EventQuiz are worked out from other records.
  double GetCollectionValue(const CollectionType& query) const;

 private:
  void UpdateEventSeasons();
  void ArmLoadingClose();

  bool isSaveing = false;
  Ref<Node> popupBoxLoading;
  Handle aOnPopupBoxLoading;  // its own close
  bool isLoadingOpening = false;
  bool isLoadingWanted = false;
};

// Short for UserManager::Instance().
inline UserManager& User() { return UserManager::Instance(); }

}  // namespace zorvane
