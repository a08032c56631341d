// Runs the outside programs that make sound: abc2midi and FluidSynth for notes, sox for tones, noise and effects.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/samples.h"
#include "bake/text.h"

namespace zorvane::bake {

class Studio {
 public:
  // Its intermediate files go into `scratch`.
  explicit Studio(fs::path scratch) : scratch(std::move(scratch)) {}

  // One ABC tune, starting at the first sample. Even a warning, such as a bar of the wrong length, throws.
  Samples Perform(const std::string& abc, int rate, int channels) const;
  // Without `input` the first effect must be "synth".
  Samples Sox(const Samples* input, const std::vector<std::string>& effects) const;
  // The file of an Ogg Vorbis stream of the same length.
  std::string Vorbis(const Samples& sound) const;

 private:
  // Returns what the program printed; throws when it fails.
  std::string Run(const std::vector<std::string>& command) const;
  std::string File(const char* name) const { return (scratch / name).string(); }

  fs::path scratch;
};

}  // namespace zorvane::bake
