/*
 * Loads a sound file into memory and decodes it through libsndfile to 16-bit samples, piece by
 * piece as they are asked for. The decoder reads the file's bytes through callbacks and is dropped
 * once all samples exist.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"

namespace zorvane {
namespace {

constexpr int64_t kFramesPerRead = 2048;
// The limit counts frames: 20 minutes at 48,000 a second, but nearly 22 at 44,100.
constexpr int64_t kMostFrames = 48'000 * 60 * 20;

// A file in memory, as the decoding library reads it.
struct MemoryFile {
  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Length(void* file) { return std::ssize(*Of(file).bytes); }
  static sf_count_t Tell(void* file) { return Of(file).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t base = whence == SEEK_CUR ? Tell(file) : whence == SEEK_END ? Length(file) : 0;
    // Clamping keeps `position` within the bytes, which `Read` needs: `std::string::copy` throws
    // when it starts past the end. At the end itself it copies 0.
    return Of(file).position = std::clamp<sf_count_t>(base + offset, 0, Length(file));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    const sf_count_t copied = Of(file).bytes->copy(static_cast<char*>(target), count, Tell(file));
    Of(file).position += copied;
    return copied;
  }

  std::shared_ptr<const std::string> bytes;
  sf_count_t position = 0;
};

}  // namespace

// Members are destroyed in reverse order, so the stream closes while the file it reads still
// exists.
struct AudioClip::Decoder {
  MemoryFile file;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> stream{nullptr, sf_close};
};

AudioClip::AudioClip() : decoder(std::make_unique<Decoder>()) {}
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& key) {
  const std::shared_ptr<const std::string> bytes = ReadFile(key);
  return bytes ? FromBytes(key, bytes) : nullptr;
}

// The first extension that can be read wins, so a .wav hides an .ogg of the same key.
std::shared_ptr<const std::string> AudioClip::ReadFile(const std::string& key) {
  for (const char* extension : {".wav", ".ogg", ".mp3"}) {
    if (std::optional<std::string> bytes = content::Read(key + extension))
      return std::make_shared<const std::string>(std::move(*bytes));
  }
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string key, std::string fileBytes) {
  return FromBytes(std::move(key), std::make_shared<const std::string>(std::move(fileBytes)));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string key, std::shared_ptr<const std::string> fileBytes) {
  std::shared_ptr<AudioClip> clip(new AudioClip);
  Decoder& decoder = *clip->decoder;
  decoder.file.bytes = std::move(fileBytes);
  SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  // libsndfile copies the callback table but keeps the pointer to `decoder.file`, which therefore
  // must not move; the decoder's place on the heap ensures that.
  decoder.stream.reset(sf_open_virtual(&access, SFM_READ, &info, &decoder.file));
  if (!decoder.stream || info.frames <= 0 || info.frames > kMostFrames || info.channels > 2) return nullptr;

  clip->key = std::move(key);
  clip->frames = info.frames;
  clip->sampleRate = info.samplerate;
  clip->channels = info.channels;
  return clip;
}

std::span<const int16_t> AudioClip::DecodeUpTo(int64_t frameCount) {
  // Reserving the full size at the first call keeps spans returned earlier valid, because later
  // blocks never reallocate.
  samples.reserve(frames * channels);
  // Whole blocks are decoded, so more may come than was asked for: 3000 frames of a 5000-frame
  // stereo clip take two blocks and yield 4096.
  while (std::ssize(samples) < std::min(frameCount, frames) * channels) {
    // Read as floats, since lossy formats overshoot. What a damaged file does not give stays silent.
    std::vector<float> block(std::min(kFramesPerRead * channels, frames * channels - std::ssize(samples)));
    sf_read_float(decoder->stream.get(), block.data(), std::ssize(block));
    for (float sample : block) {
      samples.push_back(static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
    }
  }
  // From here on the loop above has nothing left to do, so the missing decoder is not used again.
  if (std::ssize(samples) == frames * channels) decoder.reset();
  return samples;
}

}  // namespace zorvane
