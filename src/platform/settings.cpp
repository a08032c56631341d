/*
 * Builds the Settings from the shipped JSON file with the override's values laid over it. Each
 * value is taken out of the merged object and checked by a Rule, so a name still there at the end
 * is unknown. Any problem throws StartError, and no half-filled Settings gets out.
 */
#include "platform/settings.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/http.h"
#include "platform/json.h"

namespace zorvane {
namespace {

// A test for a setting's text, with the wording that completes "The setting ... must be" when the
// test fails.
struct Rule {
  bool (*accepts)(std::string_view value);
  std::string_view demand;
};

// Each '0' in the shape stands for any digit, and the points must match exactly. "1.02.30" fits;
// "1.2.30" does not, because std::equal over both ranges also compares the lengths.
bool IsVersion(std::string_view value) {
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  constexpr std::string_view kShape = "0.00.00";
  return std::equal(value.begin(), value.end(), kShape.begin(), kShape.end(), fits);
}

constexpr Rule kAnyText{[](std::string_view) { return true; }, "a text"};
constexpr Rule kSomeText{[](std::string_view value) { return !value.empty(); }, "a text that is not empty"};
constexpr Rule kVersion{IsVersion, "a version such as \"1.00.00\""};
constexpr Rule kAddress{IsWebUrl, "an http or https address"};
constexpr Rule kOptionalAddress{[](std::string_view value) { return value.empty() || IsWebUrl(value); },
                                "empty or an http or https address"};
constexpr Rule kBuildKind{[](std::string_view value) { return value == "Real" || value == "Internal"; },
                          "\"Real\" or \"Internal\""};

// Settings are a few hundred bytes.
constexpr size_t kLongestSettings = 1 << 20;

// The override in the data folder is read as the folder's other files are: not through a link.
Json ReadSettingsFile(const std::string& path, bool isInDataFolder) {
  std::optional<std::string> text;
  if (isInDataFolder) {
    OwnFile file = ReadOwnFile(path, kLongestSettings);
    // Any other status leaves `text` empty, which ends in the StartError below.
    if (file.status == OwnFile::Status::Read) text = std::move(file.bytes);
  } else {
    // The extra byte lets the size test below notice a file that is too long, where a text cut at
    // the limit itself would pass.
    text = ReadFile(path, kLongestSettings + 1);
  }
  if (!text || text->size() > kLongestSettings) throw StartError(Format("The settings file {0} cannot be read.", path));
  const std::optional<Json> values = Json::Parse(*text);
  if (!values || !values->IsObject()) throw StartError(Format("The settings file {0} is not a JSON object.", path));
  return *values;
}

// Removes the value, so that whatever is left at the end is a misspelt name.
std::string Take(Json& values, std::string_view name, const Rule& rule) {
  // A copy, since Remove takes the original out of `values` before it is checked.
  const Json value = values[name];
  if (!values.Remove(name)) throw StartError(Format("The setting \"{0}\" is missing.", name));
  if (!value.IsString() || !rule.accepts(value.AsString())) {
    throw StartError(Format("The setting \"{0}\" must be {1}.", name, rule.demand));
  }
  return value.AsString();
}

}  // namespace

Settings Settings::Load(const std::string& path, const std::string& overridePath) {
  Json values = ReadSettingsFile(path, false);
  // Must be read before the override is merged in, or the shipped phrase would be lost.
  const Json shippedPhrase = values["savePassPhrase"];
  // An override that is absent, or is no regular file, is passed over; one that is there but
  // malformed stops the start.
  if (KindAt(overridePath) == FileKind::Regular) {
    const Json overrides = ReadSettingsFile(overridePath, true);
    // Also adds names the shipped file lacks, so the override can supply a missing setting, and a
    // misspelt one is caught at the end.
    for (const auto& [name, value] : overrides.Members()) values.Set(name, value);
  }

  Settings settings;
  settings.appVersion = Take(values, "appVersion", kVersion);
  // kBuildKind has let through only "Real" and "Internal", so whatever is not "Real" is Internal.
  settings.buildKind = Take(values, "buildKind", kBuildKind) == "Real" ? BuildKind::Real : BuildKind::Internal;
  settings.savePassPhrase = Take(values, "savePassPhrase", kSomeText);
  // Without an override of the phrase the two are equal and the list stays empty. A shipped phrase
  // that is absent or no string is not recorded.
  if (shippedPhrase.IsString() && shippedPhrase.AsString() != settings.savePassPhrase) {
    settings.otherPassPhrases.push_back(shippedPhrase.AsString());
  }
  settings.legacyKeyText = Take(values, "legacyKeyText", kAnyText);
  settings.couponCode = Take(values, "couponCode", kSomeText);
  settings.servicesUrl = Take(values, "servicesUrl", kOptionalAddress);
  settings.timeToken = Take(values, "timeToken", kAnyText);
  settings.storeUrl = Take(values, "storeUrl", kAddress);
  settings.otherGameStoreUrl = Take(values, "otherGameStoreUrl", kAddress);
  settings.merchandiseUrl = Take(values, "merchandiseUrl", kAddress);
  settings.termsUrl = Take(values, "termsUrl", kAddress);
  settings.privacyUrl = Take(values, "privacyUrl", kAddress);
  settings.supportMail = Take(values, "supportMail", kSomeText);
  settings.adAppId = Take(values, "adAppId", kAnyText);
  settings.bannerAdUnitId = Take(values, "bannerAdUnitId", kAnyText);
  settings.interstitialAdUnitId = Take(values, "interstitialAdUnitId", kAnyText);
  settings.rewardedAdUnitId = Take(values, "rewardedAdUnitId", kAnyText);
  settings.adTestDeviceId = Take(values, "adTestDeviceId", kAnyText);
  // A new setting needs its own Take above, or its name is reported here as unknown; only the
  // first such name is shown.
  if (values.Size() > 0) throw StartError(Format("There is no setting \"{0}\".", values.Members().front().key));
  return settings;
}

}  // namespace zorvane
