// The save records of the events, the two passes and the missions.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/records/stored_date.h"
#include "platform/record/record.h"

namespace zorvane {

struct PEventFindWembel {
  int NpcID = 0;
  int getCount = 0;
  RECORD_FIELDS(PEventFindWembel, NpcID, getCount);
};

struct PEventData {
  int iAttendance = 1;  // the day reached
  std::string strDtAttendTime = kNeverText;
  std::string strDtTimeGod = kNeverText;
  int runEventItem = 0;  // the track race
  int runEventLap = 0;
  float fRunPercent = 0;
  std::vector<float> lRewardCapsulePoses;
  int iCapsuleRewardGet = 0;
  int zimzamEventItem = 0;  // the tie-in track race
  int zimzamEventLap = 0;
  float fzimzamPercent = 0;
  std::vector<float> lzimzamRewardCapsulePoses;
  int izimzamCapsuleRewardGet = 0;
  int quizLevel = 0;  // the quiz ladder
  int quizMaxLevel = 0;
  int quizRewardGet = 0;  // the highest level paid
  bool isQuizStart = false;
  bool isQuizPlay = false;          // the free play is used
  bool isQuizPlayAdsDone = false;   // the retry for an ad is used
  bool isQuizPlayNubbDone = false;  // the retry for cash is used
  std::vector<PEventFindWembel> eventFindWembels;
  RECORD_FIELDS(PEventData, iAttendance, strDtAttendTime, strDtTimeGod, runEventItem, runEventLap, fRunPercent,
                lRewardCapsulePoses, iCapsuleRewardGet, zimzamEventItem, zimzamEventLap, fzimzamPercent,
                lzimzamRewardCapsulePoses, izimzamCapsuleRewardGet, quizLevel, quizMaxLevel, quizRewardGet, isQuizStart,
                isQuizPlay, isQuizPlayAdsDone, isQuizPlayNubbDone, eventFindWembels);

  DATE_PROPERTY(dtDtAttendTime, strDtAttendTime);
  DATE_PROPERTY(dtTimeGod, strDtTimeGod);

  void InitAfterLoad();
};

// The missions claimed in a chapter.
struct PTazzelChapterData {
  int iChapter = 0;
  std::vector<int> iRewardIDs;
  RECORD_FIELDS(PTazzelChapterData, iChapter, iRewardIDs);

  static constexpr std::size_t kMissionCount = 6;
  bool isAllClear() const { return iRewardIDs.size() >= kMissionCount; }
};

struct PTazzelData {
  std::vector<PTazzelChapterData> tazzelChapterDatas;
  RECORD_FIELDS(PTazzelData, tazzelChapterDatas);
};

// The season pass.
struct PPassData {
  int iFOPassID = 0;
  double dFOStartValueEnergy = 0;  // the Energy counter when the season began
  bool isPaid = false;
  std::vector<int> getRewardFrees;  // levels claimed
  std::vector<int> getRewardPaids;
  RECORD_FIELDS(PPassData, iFOPassID, dFOStartValueEnergy, isPaid, getRewardFrees, getRewardPaids);

  // Starts the season that the calendar names for today, if it is another one, and then saves the block.
  void CheckPassAndReflash();
};

// The volt pass.
struct PBoltPassData {
  int iFOPassID = 0;
  double dFOStartValueEnergy = 0;  // the Energy counter at the first lobby entry
  bool isGetStart = false;         // that value has been taken
  bool isPaid = false;
  std::vector<int> getRewardFrees;
  std::vector<int> getRewardPaids;
  RECORD_FIELDS(PBoltPassData, iFOPassID, dFOStartValueEnergy, isGetStart, isPaid, getRewardFrees, getRewardPaids);
};

// A daily mission. Its progress is its counter, less startValue, plus addValue.
struct PPreviewDaily {
  int questID = -1;
  double startValue = 0;
  bool isGet = false;
  double addValue = 0;
  RECORD_FIELDS(PPreviewDaily, questID, startValue, isGet, addValue);

  // None, which reads as 0, for a mission that counts in addValue alone.
  ECollectionType Counter() const;
};

// The last season seen of an event.
struct PEventSeasonData {
  EEventID eventID{};
  int seasonID = 0;
  RECORD_FIELDS(PEventSeasonData, eventID, seasonID);
};

// The try-out mode, the daily missions and the tie-in events.
struct PPreviewEvents {
  std::vector<int> eventItemGet2;  // try-out goals paid
  std::vector<PPreviewDaily> previewDailies;
  int zimzamSpeedQuizLevel = 0;
  int zimzamSpeedQuizNth = 0;
  bool isZimzamSpeedQuizAds = false;
  std::vector<PEventSeasonData> eventSeasonDatas;
  int zimzamGameOpenEventDay = 0;  // log-in rewards claimed
  std::string strDtzimzamGameOpenEventGetTime = kNeverText;
  std::string strDtInitTime = kNeverText;  // when the daily missions were last set
  RECORD_FIELDS(PPreviewEvents, eventItemGet2, previewDailies, zimzamSpeedQuizLevel, zimzamSpeedQuizNth,
                isZimzamSpeedQuizAds, eventSeasonDatas, zimzamGameOpenEventDay, strDtzimzamGameOpenEventGetTime,
                strDtInitTime);

  DATE_PROPERTY(dtzimzamGameOpenEventGetTime, strDtzimzamGameOpenEventGetTime);
  DATE_PROPERTY(dtInitTime, strDtInitTime);

  void InitAfterLoad();
  // Sets today's missions. The caller saves the block.
  void InitDailyQuest();
};

struct PEventNewYearData {
  int id = 0;  // the card
  int getCount = 0;
  RECORD_FIELDS(PEventNewYearData, id, getCount);
};

// The cop-and-thief event.
struct PEventNewYear {
  int seasonID = 0;
  std::vector<PEventNewYearData> datas;
  int rewardRound = 1;
  RECORD_FIELDS(PEventNewYear, seasonID, datas, rewardRound);

  // Restarts the event when `season` is another one, and then saves the block.
  void CheckAndInitData(int season);
};

}  // namespace zorvane
