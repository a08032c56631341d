// The machine the game runs on: its private data folder, preferences, settings, clock, language and the few things it
// can do for the game. Whoever starts the game constructs the one Device, and everything else reaches it through
// Device::Current(). A scripted device, for play scripts and tests, has a clock that moves only on command and records
// what it is asked to open or copy instead of doing it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "platform/install_paths.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace zorvane {

class OnlineServices;

enum class SystemLanguage { English, Korean, ChineseTraditional, Other };

// Reads a language tag ("zh-Hant") or a locale name ("ko_KR.UTF-8").
SystemLanguage ParseSystemLanguage(std::string_view tag);

// Whatever is left empty is taken from the system or the settings.
struct DeviceOptions {
  std::string dataFolder;
  std::string systemLanguage;
  bool offline = false;
  std::string servicesUrl;
  std::string galleryFolder;
  std::optional<DateTime> scriptedUtc;  // Makes the device scripted, with its clock starting here.
};

// In pixels, from the bottom left corner.
struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Vibration {
  int milliseconds = 0;
  std::optional<int> amplitude;  // 1 to 255; empty for the device's own strength.
  bool operator==(const Vibration&) const = default;
};

// What a scripted device was asked to do.
struct DeviceRecord {
  std::vector<std::string> openedUrls;
  std::vector<Vibration> vibrations;
  std::string clipboard;
};

class Device {
 public:
  // Throws StartError when the settings are unfit, or the data folder cannot be made or is used by another game.
  explicit Device(const DeviceOptions& options = {});
  ~Device();

  static Device& Current();
  static bool Exists();

  bool IsScripted() const;
  const std::string& DataFolder() const;
  Preferences& Prefs();
  const Settings& GetSettings() const;

  const std::string& DeviceId() const;
  std::string Model() const;
  std::string OperatingSystem() const;
  SystemLanguage GetSystemLanguage() const;

  // Any thread may read the clock. A scripted device stands in the UTC zone.
  DateTime UtcNow() const;
  DateTime ToLocalTime(DateTime utc) const;
  DateTime LocalNow() const { return ToLocalTime(UtcNow()); }
  void AdvanceClock(double seconds);

  bool IsOnline() const;
  void SetOffline(bool offline);
  OnlineServices& Services();

  // The window reports its size here. It counts as a phone's whole screen, so the dpi grows with it.
  void SetScreenSize(int width, int height);
  ScreenArea Screen() const;
  ScreenArea SafeArea() const { return Screen(); }
  float Dpi() const;

  void CopyToClipboard(const std::string& text);
  // Opens a web page or a mail link; any other kind of address is refused.
  bool OpenUrl(const std::string& url);
  // Stores the bytes of a picture file in an album of the user's pictures, and answers its path.
  std::optional<std::string> SaveToGallery(std::string_view album, std::string_view fileName, std::string_view bytes);
  // A desktop has nothing to shake.
  void Vibrate(Vibration vibration);
  // A desktop grants the permission as soon as it is asked.
  bool HasNotificationPermission() const;
  void RequestNotificationPermission();

  DeviceRecord& Record();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace zorvane
