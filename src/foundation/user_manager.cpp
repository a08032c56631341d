/*
 * Keeps the player's saved state in step with the calendar, the event tables and the device.
 * OnInitData compares stored dates with nowTime, renews what is due on a new day and then brings
 * the event seasons up to date. OnEverySave starts the regular saving. The collection counters are
 * a flat list that SetCollectionValue adds to and GetCollectionValue reads, together with values
 * taken straight from the player's progress.
 */
#include "foundation/user_manager.h"

#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/tables/arcade_tables.h"
#include "foundation/tables/event_tables.h"
#include "platform/device.h"

namespace zorvane {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr double kAutosaveSeconds = 30;
// Marks a second or third key that is not in use, in counters and in queries alike.
constexpr int kNoKey = -1;

ELanguage LanguageOf(SystemLanguage language) {
  if (language == SystemLanguage::Korean) return ELanguage::KR;
  return language == SystemLanguage::ChineseTraditional ? ELanguage::ZH_Hant : ELanguage::EN;
}

// Stamps the stored date with `now` when it lies on another day, earlier or later, and tells whether it did.
bool BeginsNewDay(std::string& storedDate, DateTime now) {
  // Only the dates count, not the hours: 23:59 and 00:01 are different days, though two minutes
  // apart.
  if (ReadStoredDate(storedDate).Date() == now.Date()) return false;
  storedDate = now.ToString();
  return true;
}

int ClearedEpisodes(const std::vector<PFindChapterData>& chapters, int chapter) {
  const PFindChapterData* data = FindBy(chapters, &PFindChapterData::iChapter, chapter);
  // iEpisode is the episode the player has reached, so those before it are cleared: 5 means 4. A
  // chapter without an entry counts as 0.
  return data ? data->iEpisode - 1 : 0;
}

double StoredValue(const std::vector<PCollectionType>& counters, const CollectionType& query) {
  const PCollectionType* first = FindBy(counters, &PCollectionType::CollectionType1, query.CollectionType1);
  if (!first) return 0;
  // A type whose first counter has no second key has a single total, which answers every query for
  // that type, whatever its other keys.
  if (first->CollectionType2 == kNoKey) return first->Value;

  double sum = 0;
  for (const PCollectionType& counter : counters) {
    if (counter.CollectionType1 != query.CollectionType1) continue;
    // A key left out of the query matches all counters. With 5 stored under key 1 and 3 under key
    // 2, a query without a second key gives 8 and one for key 2 gives 3. The third key is looked
    // at only when the second is given.
    if (query.CollectionType2 != kNoKey) {
      if (counter.CollectionType2 != query.CollectionType2) continue;
      if (query.CollectionType3 != kNoKey && counter.CollectionType3 != query.CollectionType3) continue;
    }
    sum += counter.Value;
  }
  return sum;
}

}  // namespace

ELanguage UserManager::eLanguage() const {
  Device& device = Device::Current();
  auto language = static_cast<ELanguage>(device.Prefs().GetInt(kLanguageKey, ToInt(ELanguage::None)));
  // The first call settles the language and stores it, so a later change of the device's language
  // has no effect.
  if (language == ELanguage::None) {
    language = LanguageOf(device.GetSystemLanguage());
    device.Prefs().SetInt(kLanguageKey, ToInt(language));
  }
  // Relies on KR being the first and VN the last language in the enum. A stored number outside
  // them reads as English.
  return language >= ELanguage::KR && language <= ELanguage::VN ? language : ELanguage::EN;
}

void UserManager::eLanguage(ELanguage language) { Device::Current().Prefs().SetInt(kLanguageKey, ToInt(language)); }

DateTime UserManager::nowTime() const { return Device::Current().UtcNow() + TimeDistance + kGameTimeZone; }

bool UserManager::IsInternetAvailable() const { return Device::Current().IsOnline(); }

void UserManager::OnInitData() {
  // Read once, so that all the checks below agree on the day even if midnight passes meanwhile.
  const DateTime now = nowTime();
  if (BeginsNewDay(userInfo.strDtRewardGroupEnergy, now)) {
    userInfo.iRewardGroupEnergy = 0;
    userInfo.iRewardGroupItem1 = 0;
    Save(ESaveData::UserInfo);
  }
  if (BeginsNewDay(userInfo.strDtLastGetGameCoin, now)) {
    // Added to what is left, unlike the counts around it, which start again from 0.
    userInfo.miniGameCoin += FirstRow<GamePackConstValue>().GameCoinAddCount;
    Save(ESaveData::UserInfo);
  }
  if (BeginsNewDay(luloShopInfo.strDtAdsTime, now)) {
    luloShopInfo.adsCount = 0;
    Save(ESaveData::LuloShopInfo);
  }
  if (BeginsNewDay(findObjectInfo.strDtAdsTime, now)) {
    findObjectInfo.adsCount = 0;
    Save(ESaveData::FindObjectInfo);
  }
  if (BeginsNewDay(previewEvents.strDtInitTime, now)) {
    previewEvents.InitDailyQuest();
    Save(ESaveData::PreviewEvents);
  }
  UpdateEventSeasons();
  if (BeginsNewDay(userInfo.strDtRewardBallonAdsInit, now)) userInfo.iRewardBallonAdsCount = 0;
}

void UserManager::UpdateEventSeasons() {
  for (const Event_Data& event : Rows<Event_Data>()) {
    // This event keeps track of its season itself and has no entry in eventSeasonDatas.
    if (event.EventID == EEventID::NewYear) {
      eventNewYear.CheckAndInitData(event.SeasonID);
      continue;
    }
    PEventSeasonData* seen = FindBy(previewEvents.eventSeasonDatas, &PEventSeasonData::eventID, event.EventID);
    // An event met for the first time is only noted down. Progress is reset only when a known
    // season changes.
    if (!seen) {
      previewEvents.eventSeasonDatas.push_back({event.EventID, event.SeasonID});
    } else if (seen->seasonID != event.SeasonID) {
      seen->seasonID = event.SeasonID;
      if (event.EventID == EEventID::ZimzamQuiz) {
        previewEvents.zimzamSpeedQuizLevel = 0;
        previewEvents.isZimzamSpeedQuizAds = false;
      }
    }
  }
}

void UserManager::OnEverySave() {
  // The exchange lets only the first call through; a second timer would save twice as often.
  if (std::exchange(isSaveing, true)) return;
  EveryReal(kAutosaveSeconds, SaveAll);
}

void UserManager::SetCollectionValue(ECollectionType type, int type2, int type3, double value) {
  // Despite the name this adds: 3 and then 2 for the same keys make 5. A counter is created when
  // first needed.
  const PCollectionType added{type, type2, type3, value};
  for (PCollectionType& counter : collectionType.collectionTypes) {
    if (counter.Equal(added)) {
      counter.Value += value;
      return;
    }
  }
  collectionType.collectionTypes.push_back(added);
}

double UserManager::GetCollectionValue(const CollectionType& query) const {
  // The named cases read progress that is saved elsewhere, so counters stored under those types
  // have no effect here.
  switch (query.CollectionType1) {
    case ECollectionType::Level:
      return userInfo.level;
    case ECollectionType::ChapterClear:
      return ClearedEpisodes(findObjectInfo.currentChapterData, query.CollectionType2);
    case ECollectionType::CatchWembel:
      return ClearedEpisodes(catchWembel.currentChapterData, query.CollectionType2);
    case ECollectionType::EventQuiz:
      return eventData.quizMaxLevel;
    default:
      return StoredValue(collectionType.collectionTypes, query);
  }
}

}  // namespace zorvane
