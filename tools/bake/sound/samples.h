// Sound in memory, and the few operations that the bake does itself so that lengths and levels come out exact.
#pragma once

#include <string>
#include <vector>

namespace zorvane::bake {

struct Samples {
  int rate = 44100;
  int channels = 1;
  // Interleaved; full scale is 1.
  std::vector<float> values;

  double Seconds() const { return static_cast<double>(values.size()) / channels / rate; }
  float Peak() const;
  // The root mean square of the loudest stretch of that length.
  float Loudness(double window) const;

  void Scale(float factor);
  // Brings `Loudness(window)` to `decibels` below full scale, or as near as it gets without clipping.
  void Level(double decibels, double window);
  void Mix(const Samples& other, double startSeconds);
  void TrimSilence();
  void DropStart(double seconds);
  // Pads with silence or cuts, and fades the end out.
  void CutAt(double seconds);
  // Cuts at `seconds` and adds what rang on to the beginning, so that the sound repeats without a seam.
  void FoldIntoLoop(double seconds);

  // 16-bit PCM.
  std::string Wav() const;

 private:
  size_t ValueCount(double seconds) const;
};

float FromDecibels(double decibels);

}  // namespace zorvane::bake
