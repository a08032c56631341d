// An ad-mediation service as the game sees it. Calls are made on the main thread and return at once. Answers come on
// the main thread too, but never from inside the call that asked for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvane {

enum class AdKind { Banner, Interstitial, Rewarded };

struct AdServiceConfig {
  std::string appId;
  std::vector<std::string> testDeviceIds;
};

// All must be set. A callback may destroy the ad that calls it.
struct AdCallbacks {
  std::function<void()> onLoaded;
  std::function<void(int errorCode)> onFailedToLoad;
  std::function<void()> onShown;
  std::function<void()> onFailedToShow;
  std::function<void()> onClicked;
  std::function<void()> onRewardEarned;
  std::function<void()> onClosed;
  std::function<void(double ecpm)> onPaid;  // the revenue of a thousand such impressions, in US dollars
};

struct AdRequest {
  AdKind kind = AdKind::Banner;
  std::string unitId;
  bool isTop = false;  // the edge of the screen for a banner
  AdCallbacks callbacks;
};

// Destroying it ends its callbacks and takes a banner off the screen.
class Ad {
 public:
  virtual ~Ad() = default;

  // A banner shows itself once it has loaded.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Uses up what was loaded.
  virtual void Show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;

  // Asks for the player's consent where the law wants it, and then reports its state. It may never report.
  virtual void Initialize(const AdServiceConfig& config, std::function<void(const std::string& consent)> onReady) = 0;
  virtual std::unique_ptr<Ad> CreateAd(AdRequest request) = 0;
};

}  // namespace zorvane
