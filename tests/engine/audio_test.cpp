/*
 * Plays a short tone through a real world and checks the mixed output sample by sample. Run
 * advances the world by fixed frames, the audio system mixes as they pass, and Heard reads when
 * sound began and how long it lasted from what was captured. Capture has to start first, since
 * positions are counted from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/wav_file.h"

namespace zorvane {
namespace {

constexpr int kRate = Mixer::kSampleRate;

// The world is declared first because the source is a component of its scene.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    // Half a second at half the full level, at half the output's rate.
    source.SetClip(AudioClip::FromBytes("Audio/tone", WavFile(std::vector<int16_t>(kRate / 4, 16384), kRate / 2)));
  }

  // A frame of 1/64 second is exact in binary, so the clock gathers no rounding error.
  void Run(double seconds) {
    for (int frame = 0; frame < seconds * 64; ++frame) world.RunFrame(1.f / 64);
  }

  // The first output frame that is not silent, and how many are not.
  std::pair<int, int> Heard() {
    const std::vector<float>& samples = audio.Captured();
    const auto isSound = [](float sample) { return sample != 0; };
    // Samples of two channels are interleaved, hence the halving.
    return {(std::find_if(samples.begin(), samples.end(), isSound) - samples.begin()) / 2,
            std::count_if(samples.begin(), samples.end(), isSound) / 2};
  }

  World world;
  AudioSystem& audio = AudioSystem::Current();
  AudioSource& source = world.Scene().AddChild().AddComponent<AudioSource>();
};

TEST_F(AudioTest, AScheduledStartIsExactToTheSampleAndPitchShortensTheSound) {
  audio.StartCapture();
  source.SetPitch(2);
  source.SetVolume(0.5f);
  source.PlayScheduled(AudioClock() + 0.1);
  Run(1);
  // Double pitch turns half a second into a quarter, starting at a tenth.
  EXPECT_EQ(Heard(), std::pair(kRate / 10, kRate / 4));
  // Half level at half volume gives 0.25, read in the second channel of the first sounding frame.
  EXPECT_NEAR(audio.Captured()[kRate / 10 * 2 + 1], 0.25, 0.001);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio.TakeStartedSounds(), std::vector<std::string>{"tone"});
}

TEST_F(AudioTest, APauseHoldsTheSoundAndItsScheduledStartButNotTheClock) {
  audio.StartCapture();
  source.PlayScheduled(0.5);
  for (double playing : {0.25, 0.5}) {
    Run(playing);
    source.Pause();
    Time::SetScale(0);
    Run(1);
    source.Resume();
  }
  // The clock counts both pauses: 0.25 + 1 + 0.5 + 1. The source ran for 0.75, of which 0.5 was
  // waiting, so its position is 0.25.
  EXPECT_DOUBLE_EQ(AudioClock(), 2.75);
  EXPECT_NEAR(source.Position(), 0.25, 1e-4);
  Run(1);
  EXPECT_EQ(Heard(), std::pair(kRate * 3 / 2, kRate / 2));
}

TEST_F(AudioTest, ALoopHasNoGapAndEndsWithItsNode) {
  source.SetLoop(true);
  source.Play();
  Run(1.25);  // Unheard, which must keep time all the same.
  // After 1.25 seconds the half second clip is midway through its third round.
  EXPECT_NEAR(source.Position(), 0.25, 1e-4);
  audio.StartCapture();
  Run(1);
  source.GetNode().Destroy();
  Run(1);
  EXPECT_EQ(Heard(), std::pair(0, kRate));
}

TEST_F(AudioTest, ManySoundsAtOnceStayInRangeAndBadFilesGiveNoClip) {
  audio.StartCapture();
  for (int i = 0; i < 8; ++i) {
    AudioSource& another = source.GetNode().AddComponent<AudioSource>();
    another.SetClip(source.Clip());
    another.Play();
  }
  Run(0.25);
  // Eight tones of 0.5 would add up to 4, so the output must be limited to 1.
  EXPECT_NEAR(*std::max_element(audio.Captured().begin(), audio.Captured().end()), 1, 0.001);
  EXPECT_FALSE(AudioClip::FromBytes("", "not a sound"));
  EXPECT_FALSE(AudioClip::FromBytes("", WavFile({}, kRate)));
}

}  // namespace
}  // namespace zorvane
