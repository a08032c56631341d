#include "startup/stand_ins/house_ads.h"

#include "platform/device.h"
#include "startup/stand_ins/house_ad_panel.h"
#include "startup/stand_ins/stand_in_faults.h"
#include "startup/stand_ins/system_sheet.h"

namespace zorvane {
namespace {

constexpr int kNoFill = 3;
constexpr int kBannerOrder = 90;  // above the scene, below its popups
// Like a real service, it takes a few seconds to start, and needs the network to fetch an ad and to play it.
constexpr double kStartSeconds = 3;
constexpr double kNetworkCheckSeconds = 1;

bool IsOnline() { return Device::Current().IsOnline(); }

// One ad's state, on a node of its own so that its timers and its panel end with it.
class AdSlot : public Component {
 public:
  explicit AdSlot(AdRequest request) : request(std::move(request)) {}

  void Load() {
    loading.Stop();
    Fetch(0);
  }

  // Offline, the request waits for the network.
  void Fetch(double delay) {
    loading = AfterReal(delay, [this] {
      if (!IsOnline()) return Fetch(kNetworkCheckSeconds);
      isLoaded = !StandInFaults::Has(StandInFault::AdLoad);
      if (!isLoaded) return request.callbacks.onFailedToLoad(kNoFill);
      request.callbacks.onLoaded();
      if (request.kind == AdKind::Banner) Show();
    });
  }

  void Show() {
    if (!std::exchange(isLoaded, false) || !IsOnline() || StandInFaults::Has(StandInFault::AdShow)) {
      AfterReal(0, request.callbacks.onFailedToShow);
      return;
    }
    HouseAds& service = HouseAds::Instance();
    if (request.kind == AdKind::Banner) {
      ShowAboveGame(
          *this,
          HouseBannerView(service.NextCampaign(), request.isTop, {"OnClickAd", this, request.callbacks.onClicked}),
          kBannerOrder);
    } else {
      ShowFullScreen(service);
    }
    AfterReal(0, [this] {
      request.callbacks.onShown();
      request.callbacks.onPaid(0);
    });
  }

  bool isLoaded = false;

 private:
  // The panel belongs to the service: like a real one, it stays until the player closes it.
  void ShowFullScreen(HouseAds& service) {
    Node& canvas = ShowAboveGame(service, HouseAdPanelView(service.NextCampaign(), request.kind == AdKind::Rewarded));
    HouseAdPanel& panel = *canvas.GetInChildren<HouseAdPanel>();
    panel.onClicked.Subscribe(this, request.callbacks.onClicked);
    panel.onClosed.Subscribe(&service, [&canvas, callbacks = request.callbacks](bool isEarned) {
      canvas.Destroy();
      if (isEarned) callbacks.onRewardEarned();
      callbacks.onClosed();
    });
  }

  AdRequest request;
  Handle loading;
};

class HouseAd : public Ad {
 public:
  explicit HouseAd(AdSlot& slot) : slot(slot) {}
  ~HouseAd() override {
    if (slot) slot->GetNode().Destroy();
  }

  void Load() override { slot->Load(); }
  bool IsLoaded() const override { return slot->isLoaded; }
  void Show() override { slot->Show(); }

 private:
  Ref<AdSlot> slot;
};

}  // namespace

void HouseAds::Initialize(const AdServiceConfig&, std::function<void(const std::string&)> onReady) {
  // Nothing is learned about the player, so there is nothing to consent to.
  if (!StandInFaults::Has(StandInFault::AdConsent)) AfterReal(kStartSeconds, [onReady] { onReady("NotRequired"); });
}

std::unique_ptr<Ad> HouseAds::CreateAd(AdRequest request) {
  Node& node = GetNode().AddChild(request.unitId);
  return std::make_unique<HouseAd>(node.AddComponent<AdSlot>(std::move(request)));
}

}  // namespace zorvane
