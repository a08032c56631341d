/*
 * Plays clips, found by name, on a fixed set of sources that Awake adds to the node. Effects come
 * from a cache of clips, and music from a store of file bytes, which a worker fills in the
 * background and GetClip fills on demand. A change of music runs as a routine, stopped before
 * another begins. Volumes follow the stored mute preferences.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "platform/device.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr std::string_view kBgmMuteKey = "BGMMute";
constexpr std::string_view kSfxMuteKey = "SFXMute";
constexpr std::string_view kMusicFolder = "Audio/BGM";
constexpr float kFadeStep = 0.08f;
constexpr double kFadeStepSeconds = 0.05;

struct PickupSound {
  static constexpr int kAnyId = 0;

  EItemClass itemClass;
  int id;
  std::string_view name;
};

constexpr PickupSound kPickupSounds[] = {
    {EItemClass::MiniGameCoin, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetCoin"},
    {EItemClass::MiniGameOpen, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetVolt"},
    {EItemClass::WembelKey, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetWembelKey"},
    {EItemClass::FOEnergy, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetEnergy"},
    {EItemClass::FOItem, 1, "SFX/Common/Common_SFX_GetMagicPan"},
    {EItemClass::FOItem, 2, "SFX/Common/Common_SFX_GetUFO"},
    {EItemClass::FOItem, 3, "SFX/Common/Common_SFX_GetMagnet"},
    {EItemClass::GameCash, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetNubbMoney"},
    {EItemClass::TimeResetItem, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetTime"},
    {EItemClass::GameCoupon, PickupSound::kAnyId, "SFX/Common/Common_SFX_GetCoupon"},
};

// A name without a dot comes back whole, since npos as a length reaches to the end.
std::string WithoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }

// Without a clip the channel is left untouched, and whatever it was playing goes on. The result
// lets the caller react.
bool PlayOn(AudioSource& channel, std::shared_ptr<AudioClip> clip) {
  if (!clip) return false;
  channel.SetClip(std::move(clip));
  channel.Play();
  return true;
}

}  // namespace

void AudioManager::Awake() {
  const auto addChannel = [this](bool loop) -> AudioSource& {
    AudioSource& channel = GetNode().AddComponent<AudioSource>();
    channel.SetLoop(loop);
    return channel;
  };
  for (Ref<AudioSource>& channel : sfxAudio) channel = addChannel(false);
  for (Ref<AudioSource>& channel : sfxAudioLoop) channel = addChannel(true);
  bgmAudio = addChannel(true);
  // Must come last, as it reaches through every Ref set above.
  VolumeChange();
}

void AudioManager::Init() {
  // The flag is set as it is read, so a second Init, or one after Refresh, reads nothing.
  if (!std::exchange(isMusicRead, true)) ReadMusic();
}

void AudioManager::Refresh() {
  audioCache.clear();
  musicFiles.clear();
  // Raised before ReadMusic copies it. A read still under way from before holds the lower number,
  // say 0 against 1, and its files are dropped when they arrive.
  ++contentVersion;
  isMusicRead = true;
  ReadMusic();
}

void AudioManager::ReadMusic() {
  // The worker's function captures nothing and so touches no member. It fills a map of its own,
  // which only the second function brings into musicFiles.
  RunOnWorker(
      [] {
        std::map<std::string, std::shared_ptr<const std::string>> files;
        for (const std::string& file : content::List(kMusicFolder)) {
          const std::string path = Format("{0}/{1}", kMusicFolder, WithoutExtension(file));
          if (std::shared_ptr<const std::string> bytes = AudioClip::ReadFile(path)) files.emplace(path, bytes);
        }
        return files;
      },
      [this, version = contentVersion](std::map<std::string, std::shared_ptr<const std::string>> files) {
        // A track asked for while they were read is kept already.
        if (version == contentVersion) musicFiles.merge(files);
      });
}

std::shared_ptr<AudioClip> AudioManager::GetClip(std::string_view name) {
  const std::string path = Format("Audio/{0}", name);
  if (const auto cached = audioCache.find(path); cached != audioCache.end()) return cached->second;
  std::shared_ptr<AudioClip> clip;
  // Music shares its keys with ReadMusic: "BGM/Title" becomes "Audio/BGM/Title" in both. A track
  // that the worker has not delivered yet is read here, on the spot.
  if (name.starts_with("BGM/")) {
    auto kept = musicFiles.find(path);
    if (kept == musicFiles.end()) {
      if (std::shared_ptr<const std::string> bytes = AudioClip::ReadFile(path))
        kept = musicFiles.emplace(path, std::move(bytes)).first;
    }
    if (kept != musicFiles.end()) clip = AudioClip::FromBytes(path, kept->second);
  } else {
    clip = AudioClip::Load(path);
    // Only a clip that loaded is kept, so a missing one is looked for again at the next call.
    if (clip) audioCache.emplace(path, clip);
  }
  if (!clip) LogError("AudioClip 로드 실패: {0}", path);
  return clip;
}

void AudioManager::PlaySFX(std::string_view name) {
  // A button and its handler may both ask for the click, and twice at once is only louder.
  if (name == kClickSound && std::exchange(lastClickFrame, Time::FrameCount()) == Time::FrameCount()) return;

  LogDebug("PlaySFX : {0}", name);
  // Moves on before use: the first effect takes channel 1, the eighth channel 0, and the ninth
  // cuts the first if it is still playing.
  sfxNumber = (sfxNumber + 1) % sfxAudio.size();
  PlayOn(*sfxAudio[sfxNumber], GetClip(name));
}

void AudioManager::PlaySFXLoop(std::string_view name, const std::function<void(Ref<AudioSource>)>& onPlaying) {
  sfxLoopNumber = (sfxLoopNumber + 1) % sfxAudioLoop.size();
  const Ref<AudioSource> channel = sfxAudioLoop[sfxLoopNumber];
  if (PlayOn(*channel, GetClip(name)) && onPlaying) onPlaying(channel);
}

void AudioManager::OnSFXGetSound(EItemClass itemClass, int id) {
  for (const PickupSound& sound : kPickupSounds) {
    // An FOItem with id 2 matches only its second row, and with the default id of -1 none. The
    // loop does not stop at a match, so a kAnyId row added beside numbered ones would sound as
    // well.
    if (sound.itemClass == itemClass && (sound.id == PickupSound::kAnyId || sound.id == id)) PlaySFX(sound.name);
  }
}

void AudioManager::PlayBGM(std::string_view name) {
  // Two changes running at once would pull the volume in opposite directions.
  bgmCour.Stop();
  VolumeChange();
  bgmCour = StartRoutine(ChangeMusic(std::string(name)));
}

void AudioManager::NoneDelayBGMPlay(std::string_view name) {
  bgmCour.Stop();
  bgmAudio->SetVolume(MusicVolume());
  StartMusic(name);
}

Routine AudioManager::ChangeMusic(std::string name) {
  // While muted the volume is already 0, so this ends without a wait and the track changes at
  // once.
  co_await FadeMusic(Fade::Out);
  if (name.empty()) {
    bgmAudio->Stop();
    co_return;
  }
  StartMusic(name);
  co_await FadeMusic(Fade::In);
}

// The preference is read at every step, so muting in the middle of a fade holds.
Routine AudioManager::FadeMusic(Fade fade) {
  while (true) {
    const float goal = fade == Fade::In ? MusicVolume() : 0;
    // The exact comparison relies on MoveTowards stopping at the goal instead of stepping past it.
    if (bgmAudio->Volume() == goal) co_return;
    bgmAudio->SetVolume(MoveTowards(bgmAudio->Volume(), goal, kFadeStep));
    co_await Seconds(kFadeStepSeconds);
  }
}

void AudioManager::StartMusic(std::string_view name) {
  // A missing track leaves silence; otherwise the earlier one would play on.
  if (!PlayOn(*bgmAudio, GetClip(name))) bgmAudio->Stop();
}

bool AudioManager::IsBgmMute() const { return Device::Current().Prefs().GetInt(kBgmMuteKey) == 1; }
bool AudioManager::IsSfxMute() const { return Device::Current().Prefs().GetInt(kSfxMuteKey) == 1; }
void AudioManager::SetBgmMute(bool mute) { Device::Current().Prefs().SetInt(kBgmMuteKey, mute); }
void AudioManager::SetSfxMute(bool mute) { Device::Current().Prefs().SetInt(kSfxMuteKey, mute); }

void AudioManager::VolumeChange() {
  const float effectVolume = IsSfxMute() ? 0 : 1;
  for (const Ref<AudioSource>& channel : sfxAudio) channel->SetVolume(effectVolume);
  for (const Ref<AudioSource>& channel : sfxAudioLoop) channel->SetVolume(effectVolume);
  // Music jumps to its level even during a fade, which then goes on from there.
  bgmAudio->SetVolume(MusicVolume());
}

}  // namespace zorvane
