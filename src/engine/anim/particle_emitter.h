// Bursts of small pictures or scraps of paper from the middle of a node: confetti, sparkles, and the coins that fly to
// their counter. Measures are in the node's units.
#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace zorvane {

struct Burst {
  float time = 0;
  int count = 0;
};

// Every particle takes its own size, speed and life from between 60 and 100 percent of those given here.
struct ParticleStyle {
  Sprite sprite;              // none: tumbling scraps
  std::vector<Color> colors;  // dealt in turn; none: white
  std::vector<Burst> bursts;
  float size = 60;
  float life = 1;
  float speed = 600;
  float direction = 90;
  float spread = 360;
  float gravity = 0;
  float drag = 3;  // the rate at which speed is lost, per second
  float spin = 0;  // degrees a second, at most
  Vec2 area;       // particles start anywhere in a rectangle of this size
  float repeatEvery = 0;
};

class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleStyle style) : style(std::move(style)) {}

  // Starts the bursts again; particles already under way go on.
  void Play();
  void Clear();
  bool IsPlaying() const { return playing; }

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;
  void Draw(Painter& painter, const Rect& rect) const override;
  // Where each picture flies now, in the node's units; scraps of paper are none.
  std::vector<Rect> PictureRects() const;

  ParticleStyle style;
  Ref<Node> target;  // when set, particles scatter and then fly to it
  bool playsOnEnable = true;

  Subject<> onFirstFinished;
  Subject<> onParticleFinished;
  Subject<> onFinished;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float life;
    Color color;
    float age = 0;
  };

  struct Pose {
    Vec2 position;
    float size;
    float fade;
  };

  void EmitDueBursts();
  void Emit();
  Vec2 Goal() const;
  Pose PoseOf(const Particle& particle, Vec2 goal) const;
  Rect PictureRect(float size) const;

  std::vector<Particle> particles;
  std::size_t nextBurst = 0;
  float time = 0;
  bool playing = false;
  bool anyFinished = false;
};

}  // namespace zorvane
