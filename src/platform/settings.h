// What differs from one deployment of the game to the next: its version, addresses and secrets. The values come from
// config/settings.json; a settings.json in the data folder overrides those it names.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zorvane {

// Why the game cannot start, as one line for the player.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class BuildKind { Internal = 1, Real = 3 };

struct Settings {
  // Throws StartError when a file is malformed, or a setting is missing, unknown or unfit. The override may be absent.
  static Settings Load(const std::string& path, const std::string& overridePath);

  std::string appVersion;  // Fixed width, "1.00.00": versions are compared with the points removed.
  BuildKind buildKind = BuildKind::Real;

  std::string savePassPhrase;
  // The phrases that keyed the saves before an override changed it.
  std::vector<std::string> otherPassPhrases;
  std::string legacyKeyText;  // Followed by the device id, it keyed the saves of earlier versions.
  std::string couponCode;

  std::string servicesUrl;  // Empty: the game runs a service host of its own.
  std::string timeToken;    // What the time service at servicesUrl expects.

  std::string storeUrl;
  std::string otherGameStoreUrl;
  std::string merchandiseUrl;
  std::string termsUrl;
  std::string privacyUrl;
  std::string supportMail;

  std::string adAppId;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string adTestDeviceId;
};

}  // namespace zorvane
