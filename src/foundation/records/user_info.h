// The save record of the player's account: level, currencies, guides seen, and what the profile and lobby remember.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/stored_date.h"
#include "platform/record/record.h"

namespace zorvane {

struct PUserInfo {
  int level = 1;
  int exp = 0;  // toward the next level
  std::string nickname;
  int miniGameCoin = 5;
  std::string strDtLastGetGameCoin = kNeverText;
  int miniGameOpen = 1500;  // volts
  int diaCount = 0;         // cash
  int wembelKey = 0;
  int timeResetItem = 0;  // clocks
  int gameCoupon = 0;
  int foEnergy = 0;
  int currentChapter = 1;
  int chapterAlram = 0;  // the chapter that the lobby marks as new
  bool isStampfirstAlram = false;
  std::string strDtLastGetEnergy = kNeverText;  // when the next charge is due
  std::string strDtAdsRemove = kNeverText;      // the end of the ad-free time; from the year 3000 up, for ever
  int iRewardGroupEnergy = 0;                   // energy ad offers taken today
  int iRewardGroupItem1 = 0;                    // tool ad offers taken today
  std::string strDtRewardGroupEnergy = kNeverText;
  std::string strDtRewardMailEnergy = kNeverText;
  std::string strDtSaveTime = kNeverText;  // the last cloud upload
  std::vector<int> getMailCount;           // ids of the mail taken
  bool isGuideFindPicture = false;
  bool isGuideGamePack = false;
  bool isGuideLobby = false;
  bool isGuideEnergy = false;
  bool isGuidePuzzleItem = false;
  bool isGuidePreviewEventMode = false;
  bool isGuideNubbOpen = false;
  int equipProfileID = 0;
  int equipFrameID = 0;
  bool isGlorpcakeReward = false;
  bool isGlorpcakeRewardInstall = false;
  std::vector<int> profilesIDs = {0};
  std::vector<int> frameIDs = {0};
  std::vector<int> profileRedDots;
  std::vector<int> frameRedDots;
  std::vector<int> chapterBuyList;
  std::vector<int> chapterViewList;
  int iUpdateVersion = 10000;  // the latest version whose news was shown
  std::vector<std::string> useCoupons;
  std::string strDtRewardBallonAds = kNeverText;
  int iRewardBallonAdsCount = 0;  // today
  std::string strDtRewardBallonAdsInit = kNeverText;
  std::vector<int> getStamps;
  RECORD_FIELDS(PUserInfo, level, exp, nickname, miniGameCoin, strDtLastGetGameCoin, miniGameOpen, diaCount, wembelKey,
                timeResetItem, gameCoupon, foEnergy, currentChapter, chapterAlram, isStampfirstAlram,
                strDtLastGetEnergy, strDtAdsRemove, iRewardGroupEnergy, iRewardGroupItem1, strDtRewardGroupEnergy,
                strDtRewardMailEnergy, strDtSaveTime, getMailCount, isGuideFindPicture, isGuideGamePack, isGuideLobby,
                isGuideEnergy, isGuidePuzzleItem, isGuidePreviewEventMode, isGuideNubbOpen, equipProfileID,
                equipFrameID, isGlorpcakeReward, isGlorpcakeRewardInstall, profilesIDs, frameIDs, profileRedDots,
                frameRedDots, chapterBuyList, chapterViewList, iUpdateVersion, useCoupons, strDtRewardBallonAds,
                iRewardBallonAdsCount, strDtRewardBallonAdsInit, getStamps);

  DATE_PROPERTY(dtLastGetGameCoin, strDtLastGetGameCoin);
  DATE_PROPERTY(dtLastGetEnergy, strDtLastGetEnergy);
  DATE_PROPERTY(dtAdsRemove, strDtAdsRemove);
  DATE_PROPERTY(dtRewardGroupEnergy, strDtRewardGroupEnergy);
  DATE_PROPERTY(dtRewardMailEnergy, strDtRewardMailEnergy);
  DATE_PROPERTY(dtRewardBallonAds, strDtRewardBallonAds);
  DATE_PROPERTY(dtRewardBallonAdsInit, strDtRewardBallonAdsInit);

  void InitAfterLoad();
};

}  // namespace zorvane
