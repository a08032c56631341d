// The stand-in for an ad service: panels that advertise the game's own corners. They earn nothing, but like a real
// service they take a moment to load, and neither load nor play without the network.
#pragma once

#include "foundation/singleton.h"
#include "platform/services/ad_service.h"

namespace zorvane {

class HouseAds : public Singleton<HouseAds>, public AdService {
 public:
  void Initialize(const AdServiceConfig& config, std::function<void(const std::string& consent)> onReady) override;
  std::unique_ptr<Ad> CreateAd(AdRequest request) override;

  // The campaigns take turns.
  int NextCampaign() { return impressions++; }

 private:
  int impressions = 0;
};

}  // namespace zorvane
