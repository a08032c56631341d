// A sound from the content. Loading reads the file and its header only; the samples are decoded as the mixer first
// needs them, so a long track causes no stall and a silent run decodes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorvane {

class AudioClip {
 public:
  // `key` has no extension: "Audio/BGM/BGM_Lobby". Null when there is no such mono or stereo sound. Any thread may
  // load.
  static std::shared_ptr<AudioClip> Load(const std::string& key);
  // The file of a sound as it is stored, for making clips of it again and again without reading it. Null when there
  // is none.
  static std::shared_ptr<const std::string> ReadFile(const std::string& key);
  static std::shared_ptr<AudioClip> FromBytes(std::string key, std::string fileBytes);
  static std::shared_ptr<AudioClip> FromBytes(std::string key, std::shared_ptr<const std::string> fileBytes);
  ~AudioClip();

  const std::string& Key() const { return key; }
  double Length() const { return static_cast<double>(frames) / sampleRate; }
  int64_t Frames() const { return frames; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }

  // For the mixer alone: the interleaved samples of at least the first `frameCount` frames, or of the whole clip.
  std::span<const int16_t> DecodeUpTo(int64_t frameCount);

 private:
  struct Decoder;
  AudioClip();

  std::string key;
  int64_t frames = 0;
  int sampleRate = 0;
  int channels = 0;
  std::unique_ptr<Decoder> decoder;
  std::vector<int16_t> samples;
};

}  // namespace zorvane
