// The save records of the arcade: the hall's progress and each game's best result.
#pragma once

#include <vector>

#include "foundation/enums.h"
#include "platform/record/record.h"

namespace zorvane {

struct PGamePackData {
  EGamePackType packID{};
  int enterOpenCount = 0;  // volts injected toward unlocking it
  ETrophyType iTrophyGrade{};
  int iRank = 0;
  RECORD_FIELDS(PGamePackData, packID, enterOpenCount, iTrophyGrade, iRank);
};

struct PGamePackInfo {
  std::vector<PGamePackData> gamePackDatas;  // one for each game that has been touched
  EGamePackType iRecentlyGame{};
  RECORD_FIELDS(PGamePackInfo, gamePackDatas, iRecentlyGame);
};

// What the six best-result blocks share.
struct PGamePackRankData {
  int highScore = 0;
  RECORD_FIELDS(PGamePackRankData, highScore);
};

struct PWembelRunInfo : PGamePackRankData {
  float highDistance = 0;
  RECORD_FIELDS(PWembelRunInfo, highDistance, highScore);
};

struct PRSPInfo : PGamePackRankData {
  int highWin = 0;
  RECORD_FIELDS(PRSPInfo, highWin, highScore);
};

struct PZiz007Info : PGamePackRankData {
  int highRound = 0;
  RECORD_FIELDS(PZiz007Info, highRound, highScore);
};

struct PWemtrisInfo : PGamePackRankData {
  int highRound = 0;
  RECORD_FIELDS(PWemtrisInfo, highRound, highScore);
};

struct PWaitlistInfo : PGamePackRankData {
  int highRound = 0;
  RECORD_FIELDS(PWaitlistInfo, highRound, highScore);
};

struct PVudIvereInfo : PGamePackRankData {
  float highDistance = 0;
  RECORD_FIELDS(PVudIvereInfo, highDistance, highScore);
};

}  // namespace zorvane
