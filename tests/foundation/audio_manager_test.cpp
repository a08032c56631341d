/*
 * Plays silent sound files through the audio manager in a small world and checks which sounds
 * start, on which source and how loud. The fixture writes and mounts the files before each test;
 * the tests then ask for sounds, run frames so that fades and loads can advance, and read the
 * started sounds or the sources. Reading the started sounds also empties the list, so each check
 * sees what began since the last one.
 */
#include "foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/workers.h"
#include "engine/ui/button.h"
#include "engine/wav_file.h"
#include "foundation/audio/audio_click_sound.h"
#include "foundation/audio/audio_play.h"
#include "platform/device.h"
#include "platform/files.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public testing::Test {
 protected:
  AudioManagerTest() {
    for (const char* name : {"BGM/A", "BGM/B", "SFX/A", "SFX/B", "SFX/Common/Common_SFX_GetUFO"}) {
      const std::string path = folder.PathOf("content/Audio/") + name + ".wav";
      MakeFolders(ParentFolder(path));
      // 800 samples at 8000 a second last a tenth of a second.
      WriteFileAtomically(path, WavFile(std::vector<int16_t>(800), 8000));
    }
    content::Mount(folder.PathOf("content"));
  }
  ~AudioManagerTest() override { content::Unmount(folder.PathOf("content")); }

  void Run(double seconds) {
    // Frames of 5 ms, 200 to the second: 0.3 seconds take 60 frames.
    for (int frame = 0; frame < seconds * 200; ++frame) world.RunFrame(0.005f);
  }
  static std::vector<std::string> Started() { return AudioSystem::Current().TakeStartedSounds(); }

  TemporaryFolder folder;
  // The device and the world must be built before the manager and its sources are looked up.
  Device device{{.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2)}};
  World world;
  AudioManager& audio = AudioManager::Instance();
  AudioSource& music = *audio.bgmAudio;
};

TEST_F(AudioManagerTest, TheNinthEffectCutsTheFirstAndMutedEffectsStillPlay) {
  for (int i = 0; i < 8; ++i) audio.PlaySFX("SFX/A");
  audio.SetSfxMute(true);
  audio.VolumeChange();
  audio.PlaySFX("SFX/B");
  // The first of the eight effects held source 1, so the ninth is looked for there.
  EXPECT_EQ(audio.sfxAudio[1]->Clip()->Key(), "Audio/SFX/B");
  EXPECT_TRUE(audio.sfxAudio[1]->IsPlaying());
  EXPECT_EQ(audio.sfxAudio[1]->Volume(), 0);
  EXPECT_EQ(music.Volume(), 1);

  // Drops the sounds started above, so that the next check sees just the ones below.
  Started();
  for (int tool : {2, 4}) audio.OnSFXGetSound(EItemClass::FOItem, tool);
  audio.PlaySFXLoop("SFX/Missing", [](Ref<AudioSource>) { FAIL(); });
  EXPECT_THAT(Started(), ElementsAre("SFX/Common/Common_SFX_GetUFO"));
}

TEST_F(AudioManagerTest, MusicFadesOutBeforeItChangesAndALaterRequestWins) {
  audio.NoneDelayBGMPlay("BGM/A");
  audio.PlayBGM("");
  Run(0.3);
  // Halfway through the fade. The request for B comes while A is still fading, and B may start
  // only once that fade is over.
  EXPECT_NEAR(music.Volume(), 0.5, 0.1);
  audio.PlayBGM("BGM/B");
  Run(0.6);
  EXPECT_THAT(Started(), ElementsAre("BGM/A"));
  Run(0.9);
  EXPECT_THAT(Started(), ElementsAre("BGM/B"));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 1);

  audio.PlayBGM("BGM/Missing");
  Run(1);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, MusicIsReadOnceAtTheStartAndKeptUntilNewContentComes) {
  const auto readAll = [&] {
    // Waits for the file reads on the workers, then runs frames so that their results reach the
    // manager.
    world.GetWorkers().Await(TaskKind::Local);
    Run(0.01);
  };
  audio.Init();
  readAll();
  WriteFileAtomically(folder.PathOf("content/Audio/BGM/B.wav"), WavFile(std::vector<int16_t>(1600), 8000));
  audio.NoneDelayBGMPlay("BGM/B");
  // The file now holds 1600 samples, so 800 shows that the clip read at the start is still in use.
  EXPECT_EQ(music.Clip()->Frames(), 800);
  audio.Refresh();
  readAll();
  // With the folder unmounted, the music below can come only from what was read beforehand.
  content::Unmount(folder.PathOf("content"));
  audio.NoneDelayBGMPlay("BGM/B");
  EXPECT_EQ(music.Clip()->Frames(), 1600);
  audio.PlayBGM("BGM/A");
  Run(1);
  EXPECT_THAT(Started(), ElementsAre("BGM/B", "BGM/B", "BGM/A"));
}

TEST_F(AudioManagerTest, MutingDuringAFadeInHolds) {
  audio.PlayBGM("BGM/A");
  Run(1);
  audio.SetBgmMute(true);
  // Applies the mute while the music may still be fading in; a fade that went on raising the
  // volume would undo it.
  audio.VolumeChange();
  Run(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 0);
}

TEST_F(AudioManagerTest, AudioPlayLoopsWhileItsNodeIsShown) {
  Node& timer = world.Scene().AddChild();
  timer.AddComponent<AudioPlay>("SFX/A", true);
  Run(1);
  EXPECT_TRUE(audio.sfxAudioLoop[1]->IsPlaying());
  timer.Hide();
  EXPECT_FALSE(audio.sfxAudioLoop[1]->IsPlaying());
}

TEST_F(AudioManagerTest, AButtonThatClosesItselfStillClicks) {
  Node& node = world.Scene().AddChild();
  Button& button = node.AddComponent<Button>();
  // Subscribed before the click sound is added, so the node is destroyed while the click is still
  // being handled.
  button.onClick.Subscribe(&node, [&node] { node.Destroy(); });
  node.AddComponent<AudioClickSound>("SFX/B");
  Run(0.01);
  button.onClick.Fire();
  EXPECT_THAT(Started(), ElementsAre("SFX/B"));
}

}  // namespace
}  // namespace zorvane
