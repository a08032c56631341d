// Plays every sound of the game by name: its content key below "Audio/", such as "SFX/Common/Common_SFX_Find". Effects
// and looping effects each take the next of a few channels, cutting whatever was on it; music fades from track to
// track.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/enums.h"
#include "foundation/singleton.h"

namespace zorvane {

inline constexpr const char* kClickSound = "SFX/Default/Common_Button";

class AudioManager final : public Singleton<AudioManager> {
 public:
  // Called early in the start of the game. Begins reading the file of every music track into memory, so that no
  // change of track waits for one.
  void Init();
  // Forgets every sound, and reads the music again, once new content has come.
  void Refresh();

  void PlaySFX(std::string_view name);
  // Hands the channel to `onPlaying` before it returns, for stopping later. A missing sound calls nothing.
  void PlaySFXLoop(std::string_view name, const std::function<void(Ref<AudioSource>)>& onPlaying);
  // The pickup sound of a reward, for the kinds that have one.
  void OnSFXGetSound(EItemClass itemClass, int id = -1);

  // Fades out, and in again with the new track. An empty name stops the music.
  void PlayBGM(std::string_view name);
  void NoneDelayBGMPlay(std::string_view name);

  // Stored preferences. A change is heard after VolumeChange.
  bool IsBgmMute() const;
  bool IsSfxMute() const;
  void SetBgmMute(bool mute);
  void SetSfxMute(bool mute);
  void VolumeChange();

  // From the shared cache, also for scenes with an AudioSource of their own. A sound is read once and then kept. Null,
  // and logged, when it is missing.
  std::shared_ptr<AudioClip> GetClip(std::string_view name);

  void Awake() override;

  std::array<Ref<AudioSource>, 8> sfxAudio;
  std::array<Ref<AudioSource>, 10> sfxAudioLoop;
  Ref<AudioSource> bgmAudio;

 private:
  enum class Fade { Out, In };

  void ReadMusic();
  Routine ChangeMusic(std::string name);
  Routine FadeMusic(Fade fade);
  void StartMusic(std::string_view name);
  float MusicVolume() const { return IsBgmMute() ? 0 : 1; }

  bool isMusicRead = false;
  int contentVersion = 0;  // what the music that is being read comes from
  size_t sfxNumber = 0;
  size_t sfxLoopNumber = 0;
  Handle bgmCour;
  std::int64_t lastClickFrame = -1;
  // Effects are kept as clips. Music is kept as its files, and each track that plays gets a clip of its own, so that
  // its samples go once it is changed.
  std::map<std::string, std::shared_ptr<AudioClip>> audioCache;
  std::map<std::string, std::shared_ptr<const std::string>> musicFiles;
};

inline void PlaySound(std::string_view name) { AudioManager::Instance().PlaySFX(name); }

}  // namespace zorvane
