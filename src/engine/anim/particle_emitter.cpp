/*
 * Emits particles in timed bursts, moves them by simple physics and draws them until their life
 * runs out. `Update` alone changes the particles' motion; the drawing code derives size, fade and
 * flight to a target from age without storing them. Listeners hear of the first particle to
 * finish, of each one, and of the end of the whole effect.
 */
#include "engine/anim/particle_emitter.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"

namespace zorvane {
namespace {

// Shares of a particle's life.
constexpr float kGrownAt = 0.12f;
constexpr float kTurnsToTargetAt = 0.35f;
constexpr float kFadesAt = 0.7f;

float Vary(float most) { return most * Random::Range(0.6f, 1.f); }
// `range` is the full width: 360 gives -180 to 180. That is why `Emit` passes twice the spin.
float Around(float range) { return Random::Range(-range / 2, range / 2); }

}  // namespace

void ParticleEmitter::Play() {
  time = 0;
  nextBurst = 0;
  playing = true;
  anyFinished = false;
}

void ParticleEmitter::Clear() {
  particles.clear();
  playing = false;
}

void ParticleEmitter::OnEnable() {
  if (playsOnEnable) Play();
}

void ParticleEmitter::Update() {
  if (!playing) return;
  // A burst that does not repeat, such as a reward that flies to its counter, is something happening.
  if (style.repeatEvery <= 0) NoteOneOffMotionStep();
  const float delta = UnscaledAnimation::DeltaFor(GetNode());
  time += delta;
  // Emitting before the movement lets new particles take part in this frame's step.
  EmitDueBursts();

  for (Particle& particle : particles) {
    particle.age += delta;
    // The exponential makes the loss of speed independent of the frame rate: a drag of 3 leaves
    // about 5 percent after one second.
    particle.velocity = particle.velocity * std::exp(-style.drag * delta) - Vec2{0, style.gravity * delta};
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  // The finished particles are already erased when the listeners run, one call for each.
  // `anyFinished` limits `onFirstFinished` to once per `Play`.
  for (auto finished = std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; }); finished > 0;
       --finished) {
    if (!std::exchange(anyFinished, true)) onFirstFinished.Fire();
    onParticleFinished.Fire();
  }
  // `playing` is checked again because a listener may have called `Clear`. Testing `nextBurst`
  // avoids ending in a gap between two bursts, and clearing `playing` first lets a listener play
  // the effect again.
  if (playing && particles.empty() && nextBurst == style.bursts.size() && style.repeatEvery <= 0) {
    playing = false;
    onFinished.Fire();
  }
}

void ParticleEmitter::EmitDueBursts() {
  for (; nextBurst < style.bursts.size() && style.bursts[nextBurst].time <= time; ++nextBurst) {
    for (int i = 0; i < style.bursts[nextBurst].count; ++i) Emit();
  }
  // Comes after the loop, so a burst due exactly at `repeatEvery` still goes out.
  if (style.repeatEvery > 0 && time >= style.repeatEvery) {
    time = 0;
    nextBurst = 0;
  }
}

// The colour follows from the number of particles alive: with three colours and four alive, the
// new one takes index 1. Without spin the angle stays 0, so pictures remain upright.
void ParticleEmitter::Emit() {
  particles.push_back({.position = {Around(style.area.x), Around(style.area.y)},
                       .velocity = Vec2::FromAngle(style.direction + Around(style.spread)) * Vary(style.speed),
                       .size = Vary(style.size),
                       .angle = style.spin > 0 ? Around(360) : 0,
                       .spin = Around(2 * style.spin),
                       .life = Vary(style.life),
                       .color = style.colors.empty() ? kWhite : style.colors[particles.size() % style.colors.size()]});
}

ParticleEmitter::Pose ParticleEmitter::PoseOf(const Particle& particle, Vec2 goal) const {
  const float age = particle.age / particle.life;
  // The flight starts at 35 percent of the life and arrives just as it ends. At 67.5 percent the
  // particle has covered 0.5 * 0.5 = a quarter of the way. Particles with a target do not fade.
  const float flight = target ? Evaluate(Ease::In, InverseLerp(kTurnsToTargetAt, 1, age)) : 0;
  return {Lerp(particle.position, goal, flight), particle.size * Evaluate(Ease::Out, age / kGrownAt),
          target ? 1 : 1 - InverseLerp(kFadesAt, 1, age)};
}

// Computed anew for each drawing, so the flight follows a target that moves.
Vec2 ParticleEmitter::Goal() const { return target ? GetNode().ToLocal(target->WorldRect().Centre()) : Vec2{}; }

Rect ParticleEmitter::PictureRect(float size) const {
  const Vec2 pixels = style.sprite.Pixels();
  // The longer side gets `size`: a 200 by 100 sprite at size 60 becomes 60 by 30.
  return Rect::Around({}, pixels * (size / std::max(pixels.x, pixels.y)));
}

std::vector<Rect> ParticleEmitter::PictureRects() const {
  std::vector<Rect> rects;
  if (!style.sprite) return rects;
  const Vec2 goal = Goal();
  for (const Particle& particle : particles) {
    const Pose pose = PoseOf(particle, goal);
    if (pose.fade > 0) rects.push_back(PictureRect(pose.size).Moved(pose.position));
  }
  return rects;
}

void ParticleEmitter::Draw(Painter& painter, const Rect&) const {
  if (particles.empty()) return;
  const Vec2 goal = Goal();
  for (const Particle& particle : particles) {
    const Pose pose = PoseOf(particle, goal);
    const Color shade = color * particle.color * kWhite.WithAlpha(pose.fade);

    painter.SetTransform(Transform::Of(pose.position, particle.angle, {1, 1}));
    if (style.sprite) {
      painter.DrawSprite(style.sprite, PictureRect(pose.size), shade);
    } else {
      // The height swings between 0.15 and 0.55 of the width, three times per turn, so the scrap
      // seems to flip over.
      const float tumble = 0.35f + 0.2f * std::sin(particle.angle * 3 * kRadiansPerDegree);
      painter.FillRect(Rect::Around({}, {pose.size, pose.size * tumble}), shade, pose.size / 8);
    }
  }
}

}  // namespace zorvane
