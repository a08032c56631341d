/*
 * Gathers what the game asks of the machine it runs on: folders, settings, a lasting id, the
 * clock, links, the clipboard and saved pictures. The constructor first builds the state, whose
 * members depend on one another in order, then the online services, and at last makes itself the
 * Device that Current returns. A start time in the options makes a run scripted: its clock moves
 * only through AdvanceClock, and links, clipboard text and vibrations go into the record instead
 * of the desktop.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/services/online_services.h"
#include "platform/system_clock.h"

namespace zorvane {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";
constexpr std::string_view kNotificationKey = "NotificationPermission";
constexpr size_t kDeviceIdBytes = 16;
constexpr float kBaselineDpi = 160;    // Where a density-independent pixel is one pixel.
constexpr float kPhoneHeightDp = 768;  // The height of the phone that the window stands for.

Device* currentDevice = nullptr;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string XdgFolder(const char* variable, std::string_view belowHome) {
  const std::string folder = Environment(variable);
  // A relative path is treated like a missing one, as the XDG rules ask.
  return folder.starts_with('/') ? folder : JoinPath(Environment("HOME"), belowHome);
}

std::string PicturesFolder() {
  constexpr std::string_view kEntry = "\nXDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  const std::string listPath = JoinPath(XdgFolder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs");
  // The newline in front lets an entry on the first line match too. As kEntry begins with a
  // newline, lines that are commented out with '#' don't match.
  const std::string list = '\n' + ReadFile(listPath).value_or("");
  const size_t entry = list.find(kEntry);
  if (entry == std::string::npos) return JoinPath(Environment("HOME"), "Pictures");
  const size_t start = entry + kEntry.size();
  const std::string folder = list.substr(start, list.find('"', start) - start);
  // The list writes paths below the home folder as "$HOME/Photos", and no shell is there to expand
  // them.
  return folder.starts_with(kHome) ? Environment("HOME") + folder.substr(kHome.size()) : folder;
}

std::string LocaleName() {
  // In the order in which POSIX lets one variable override the next.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string name = Environment(variable); !name.empty()) return name;
  }
  return "en";
}

// Makes the data folder and keeps other games out of it. The system drops the lock when the process ends, however it
// ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    MakeFolders(ParentFolder(folder));
    // The result is not checked, as the folder usually exists already; the open below shows
    // whether it can be used. A new folder is open to its owner only.
    mkdir(folder.c_str(), S_IRWXU);
    // Closed on exec, so that a program started by the game does not inherit the descriptor and
    // keep the lock alive.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw StartError(Format("The data folder {0} cannot be opened.", folder));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      // A constructor that throws gets no destructor call, so the descriptor must be closed here.
      close(descriptor);
      throw StartError(Format("Another game is already using the data folder {0}.", folder));
    }
  }
  // A copy would close the same descriptor a second time.
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor); }

 private:
  int descriptor;
};

DeviceOptions Completed(DeviceOptions options) {
  // Comes first, because the gallery of a scripted run lies inside the data folder. Such a run
  // also gets a fixed language, so that its outcome does not hang on the user's desktop.
  if (options.dataFolder.empty()) options.dataFolder = JoinPath(XdgFolder("XDG_DATA_HOME", ".local/share"), "zorvane");
  if (options.systemLanguage.empty()) options.systemLanguage = options.scriptedUtc ? "en" : LocaleName();
  if (options.galleryFolder.empty()) {
    options.galleryFolder = options.scriptedUtc ? JoinPath(options.dataFolder, "Pictures") : PicturesFolder();
  }
  return options;
}

Settings LoadSettings(const DeviceOptions& options) {
  Settings settings =
      Settings::Load(JoinPath(ConfigFolder(), "settings.json"), JoinPath(options.dataFolder, "settings.json"));
  // An address given in the options wins over the one from the settings files, and a malformed one
  // stops the start.
  if (!options.servicesUrl.empty()) {
    if (!IsWebUrl(options.servicesUrl)) throw StartError("The services URL must be an http or https address.");
    settings.servicesUrl = options.servicesUrl;
  }
  return settings;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

// Pictures are decoded on many threads into blocks of a megabyte or so. Left alone, the allocator keeps a heap for each
// thread and holds on to such blocks, and a long play ends up with three times the memory that it uses.
void ReturnLargeBlocksToTheSystem() {
  // Blocks of this size or more get a mapping of their own, which goes back to the system when
  // freed. Setting the threshold also stops glibc from raising it by itself.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view tag) {
  const std::string_view language = tag.substr(0, tag.find_first_of("-_."));
  if (language == "en") return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  // Hans is ruled out before the regions are looked at, so "zh-Hans-HK" is Other, while
  // "zh_TW.UTF-8" is ChineseTraditional.
  if (language != "zh" || tag.find("Hans") != std::string_view::npos) return SystemLanguage::Other;
  for (std::string_view mark : {"Hant", "TW", "HK", "MO"}) {
    if (tag.find(mark) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Other;
}

// Members are initialized in the order of their declaration, and that order matters: the settings
// need the completed options, and the preferences are opened only once the lock is held. A start
// that fails on its settings leaves the folder unlocked.
struct Device::State {
  explicit State(const DeviceOptions& given) : options(Completed(given)) {}

  const DeviceOptions options;
  const Settings settings = LoadSettings(options);
  const FolderLock lock{options.dataFolder};
  Preferences preferences{JoinPath(options.dataFolder, "preferences.json")};
  // Sixteen random bytes make 32 hex digits. They are drawn at each start but serve only when no
  // id is stored yet.
  std::string id = preferences.GetString(kDeviceIdKey, ToHex(RandomBytes(kDeviceIdBytes)));
  std::atomic<int64_t> advancedTicks = 0;
  std::atomic<bool> offline = options.offline;
  ScreenArea screen{.width = 540, .height = 960};
  DeviceRecord record;
  // Optional because the services need a reference to the Device, which has its state only after
  // this struct is complete.
  std::optional<OnlineServices> services;
};

Device::Device(const DeviceOptions& options) : state(std::make_unique<State>(options)) {
  ReturnLargeBlocksToTheSystem();
  // Stores an id that was just made; for an old one this writes the same value again.
  state->preferences.SetString(kDeviceIdKey, state->id);
  state->services.emplace(*this);
  // Set last, so that a constructor that throws leaves no pointer to a dead Device. Until then
  // Current does not return this one.
  currentDevice = this;
}

Device::~Device() {
  // The services go first, while the state and Current still work for whatever they do on their
  // way out.
  state->services.reset();
  // A Device constructed later may have taken the place, and then it keeps it.
  if (currentDevice == this) currentDevice = nullptr;
}

Device& Device::Current() {
  if (!currentDevice) throw std::logic_error("No Device has been constructed");
  return *currentDevice;
}

bool Device::Exists() { return currentDevice != nullptr; }
bool Device::IsScripted() const { return state->options.scriptedUtc.has_value(); }
const std::string& Device::DataFolder() const { return state->options.dataFolder; }
Preferences& Device::Prefs() { return state->preferences; }
const Settings& Device::GetSettings() const { return state->settings; }
const std::string& Device::DeviceId() const { return state->id; }
std::string Device::Model() const { return Format("PC ({0})", SystemNames().machine); }
std::string Device::OperatingSystem() const { return Format("{0} {1}", SystemNames().sysname, SystemNames().release); }
SystemLanguage Device::GetSystemLanguage() const { return ParseSystemLanguage(state->options.systemLanguage); }

DateTime Device::UtcNow() const {
  // Advanced time is added to the real clock as well, not just to the scripted one.
  return (IsScripted() ? *state->options.scriptedUtc : SystemUtcNow()) + TimeSpan::FromTicks(state->advancedTicks);
}

DateTime Device::ToLocalTime(DateTime utc) const {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  if (IsScripted() || !localtime_r(&seconds, &local)) return utc;
  // The offset is the one in force at that moment, summer time included; 32,400 seconds put the
  // clock nine hours ahead. Scripted runs have returned above and stay in universal time.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Device::AdvanceClock(double seconds) { state->advancedTicks += TimeSpan::FromSeconds(seconds).Ticks(); }

// The game's own service host is always within reach, and another host's absence shows when a request fails.
bool Device::IsOnline() const { return !state->offline; }
void Device::SetOffline(bool offline) { state->offline = offline; }
OnlineServices& Device::Services() { return *state->services; }

void Device::SetScreenSize(int width, int height) { state->screen = {.width = width, .height = height}; }
ScreenArea Device::Screen() const { return state->screen; }
// Scales with the height, so that the window always stands for a phone 768 units high: 960 pixels
// give 160 * 960 / 768 = 200.
float Device::Dpi() const { return kBaselineDpi * static_cast<float>(state->screen.height) / kPhoneHeightDp; }

void Device::CopyToClipboard(const std::string& text) {
  if (IsScripted()) {
    state->record.clipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    LogWarning("Could not copy to the clipboard: {0}", SDL_GetError());
  }
}

bool Device::OpenUrl(const std::string& url) {
  // Checked before the scripted branch, so that a scripted run refuses the same links as a real
  // one. Other schemes could open local files or programs.
  if (!IsWebUrl(url) && !url.starts_with("mailto:")) {
    LogWarning("Refused to open {0}", url);
    return false;
  }
  if (IsScripted()) {
    state->record.openedUrls.push_back(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("Could not open a link: {0}", SDL_GetError());
    return false;
  }
  return true;
}

std::optional<std::string> Device::SaveToGallery(std::string_view album, std::string_view fileName,
                                                 std::string_view bytes) {
  // Both names become parts of a path, so they are checked before anything is joined or created.
  if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) return {};
  const std::string folder = JoinPath(state->options.galleryFolder, album);
  const std::string path = JoinPath(folder, fileName);
  if (!MakeFolders(folder) || !WriteFileAtomically(path, bytes)) return {};
  return path;
}

void Device::Vibrate(Vibration vibration) {
  // Outside a scripted run nothing happens.
  if (IsScripted()) state->record.vibrations.push_back(vibration);
}

bool Device::HasNotificationPermission() const { return state->preferences.GetInt(kNotificationKey) == 1; }
// Grants the permission at once and keeps it in the preferences, without asking the player.
void Device::RequestNotificationPermission() { state->preferences.SetInt(kNotificationKey, 1); }

DeviceRecord& Device::Record() { return state->record; }

}  // namespace zorvane
