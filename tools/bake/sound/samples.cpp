/*
 * Edits sound held as interleaved values, one per channel in each frame, and writes it as a 16-bit
 * WAV file. Times in seconds go through ValueCount, so that cuts and offsets fall between frames
 * and the channels never swap.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>

#include "bake/text.h"

namespace zorvane::bake {
namespace {

constexpr double kHighestPeakDecibels = -1.5;
constexpr double kSilenceBelowPeakDecibels = -46;
constexpr double kLongestFadeSeconds = 0.15;

}  // namespace

float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

// Rounds to whole frames before multiplying: half a second of stereo at 44100 gives 22050 frames,
// 44100 values.
size_t Samples::ValueCount(double seconds) const { return std::lround(seconds * rate) * channels; }

float Samples::Peak() const {
  float peak = 0;
  for (float value : values) peak = std::max(peak, std::abs(value));
  return peak;
}

// The root mean square of the loudest window, found with a running sum of squares. A sound shorter
// than the window is still divided by the full count, as if silence followed.
float Samples::Loudness(double window) const {
  const size_t count = ValueCount(window);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    energy += values[i] * values[i];
    if (i >= count) energy -= values[i - count] * values[i - count];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / count));
}

void Samples::Scale(float factor) {
  for (float& value : values) value *= factor;
}

void Samples::Level(double decibels, double window) {
  if (Peak() == 0) throw ContentError("the sound is silent");
  // The smaller factor wins, so a sound with sharp peaks stays quieter than asked. With a peak of
  // 0.5 the factor is at most 0.841 / 0.5, about 1.68.
  Scale(std::min(FromDecibels(decibels) / Loudness(window), FromDecibels(kHighestPeakDecibels) / Peak()));
}

void Samples::Mix(const Samples& other, double startSeconds) {
  const size_t start = ValueCount(startSeconds);
  values.resize(std::max(values.size(), start + other.values.size()));
  for (size_t i = 0; i < other.values.size(); ++i) values[start + i] += other.values[i];
}

void Samples::TrimSilence() {
  // The floor is about 0.5% of the peak, so trimming does not depend on how loud the sound is.
  const float floor = Peak() * FromDecibels(kSilenceBelowPeakDecibels);
  const auto isAudible = [floor](float value) { return std::abs(value) > floor; };
  const size_t end = values.rend() - std::find_if(values.rbegin(), values.rend(), isAudible);
  values.resize(end / channels * channels);
  const size_t start = std::find_if(values.begin(), values.end(), isAudible) - values.begin();
  values.erase(values.begin(), values.begin() + start / channels * channels);
}

void Samples::DropStart(double seconds) {
  values.erase(values.begin(), values.begin() + std::min(ValueCount(seconds), values.size()));
}

void Samples::CutAt(double seconds) {
  // A shorter sound is filled up with silence. The fade takes a quarter of the length up to 0.15
  // seconds, and the very last value becomes zero.
  values.resize(ValueCount(seconds));
  const size_t fade = ValueCount(std::min(kLongestFadeSeconds, seconds / 4));
  for (size_t i = 0; i < fade; ++i) values[values.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Samples::FoldIntoLoop(double seconds) {
  const size_t count = ValueCount(seconds);
  if (count == 0) throw ContentError("a loop needs a length");
  // The tail rings on over the beginning, as when the loop repeats: with a count of 1000, value
  // 1200 is added to value 200.
  for (size_t i = count; i < values.size(); ++i) values[i % count] += values[i];
  values.resize(count);
}

std::string Samples::Wav() const {
  constexpr int kBytesPerValue = 2;
  constexpr int kPcm = 1;
  const size_t dataSize = values.size() * kBytesPerValue;
  std::string wav = "RIFF";
  // The size leaves out the first 8 of the 44 header bytes.
  AppendLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, channels, 2);
  AppendLittleEndian(wav, rate, 4);
  AppendLittleEndian(wav, rate * channels * kBytesPerValue, 4);
  AppendLittleEndian(wav, channels * kBytesPerValue, 2);
  AppendLittleEndian(wav, 8 * kBytesPerValue, 2);
  wav += "data";
  AppendLittleEndian(wav, dataSize, 4);
  // Mixing can exceed 1, and without the clamp such values would wrap round to the other sign.
  for (float value : values) AppendLittleEndian(wav, std::lround(std::clamp(value, -1.f, 1.f) * 32767), kBytesPerValue);
  return wav;
}

}  // namespace zorvane::bake
