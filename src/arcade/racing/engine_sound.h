// The sound of the player's engine: a low loop that hands over to a high one at half the top speed. Both rise in pitch
// with the speed, and fade when the tank is empty.
#pragma once

#include "engine/audio/audio_source.h"

namespace zorvane {

class EngineSound : public Component {
 public:
  void Awake() override;
  void Update() override;

  // Once every step of the race. `isPulling`: the car is neither stuck nor scraping a wall.
  void Follow(float displayedSpeed, bool hasFuel, bool isPulling);
  void Silence();

 private:
  Ref<AudioSource> audioSourceSpeed0To100;
  Ref<AudioSource> audioSourceSpeed100To200;
};

}  // namespace zorvane
