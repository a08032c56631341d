/*
 * Advances the current clip and writes its tracks into the poses of their nodes. Starting a clip
 * first stops the old one, then looks up one target per track, so both lists share their indices.
 * Each update moves the time, applies the poses and fires the events passed, in that order.
 * Listeners may stop or replace the clip; a change in `playCount` reveals this.
 */
#include "engine/anim/animator.h"

#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace zorvane {
namespace {

// The order of this table must match that of `Clip::Property`, whose value is the index.
float& PartOf(Pose& pose, Clip::Property property) {
  float* const parts[] = {&pose.offset.x, &pose.offset.y, &pose.scale.x, &pose.scale.y, &pose.rotation, &pose.alpha};
  return *parts[static_cast<int>(property)];
}

}  // namespace

// Real time is used only at a scale of exactly 0; a slowed game, at 0.5 say, slows these nodes
// too.
float UnscaledAnimation::DeltaFor(const Node& node) {
  return Time::Scale() == 0 && node.GetInParents<UnscaledAnimation>() ? Time::RealDelta() : Time::Delta();
}

void Animator::Play(std::string_view clipName) {
  const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& other) { return other.name == clipName; });
  if (clip == clips.end()) return LogError("{0} has no clip \"{1}\".", GetNode().name, clipName);
  Begin(static_cast<int>(clip - clips.begin()));
}

void Animator::Play() {
  if (!clips.empty()) Begin(0);
}

// Resets only the parts that the clip's tracks moved. Before the first clip `targets` is empty, so
// `clips[current]` is not touched.
void Animator::Stop() {
  Pose rest;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Clip::Property property = clips[current].tracks[i].property;
    if (targets[i]) PartOf(targets[i]->pose, property) = PartOf(rest, property);
  }
  targets.clear();
  playing = false;
  ++playCount;
}

float Animator::Length(std::string_view clipName) const {
  for (const Clip& clip : clips) {
    if (clip.name == clipName) return clip.length;
  }
  return 0;
}

Handle Animator::On(const Object* owner, std::string eventName, Action action) const {
  return onEvent.Subscribe(owner,
                           [eventName = std::move(eventName), action = std::move(action)](const std::string& name) {
                             if (name == eventName) action();
                           });
}

void Animator::OnEnable() {
  // A clip that was asked for while the node was hidden goes first.
  if (playsOnEnable && !playing) Play();
}

void Animator::Update() {
  if (!playing) return;
  const float length = clips[current].length;
  time += UnscaledAnimation::DeltaFor(GetNode()) * speed;
  if (clips[current].loops && length > 0 && time >= length) {
    // Fires what is left of this lap before the time wraps. With length 2 and time 2.3, events up
    // to 2 fire here, and those up to 0.3 at the end of the update.
    if (!FireEventsUpTo(length)) return;
    time = std::fmod(time, length);
    nextEvent = 0;
  }
  // Set before any event fires, so that a listener to the last event can start another clip
  // without having it switched off again.
  playing = time < length;
  if (!clips[current].loops) NoteOneOffMotionStep();
  Apply();
  FireEventsUpTo(time);
}

void Animator::Begin(int clip) {
  // Must come before `current` changes, since it pairs the old targets with the old clip's tracks.
  Stop();
  current = clip;
  time = clips[clip].phase * clips[clip].length;
  nextEvent = 0;
  playing = true;
  for (const Clip::Track& track : clips[clip].tracks) {
    targets.push_back(track.target.empty() ? &GetNode() : GetNode().Find(track.target));
    // A missing node keeps its empty entry, so later targets still line up with their tracks.
    if (!targets.back()) LogError("The clip \"{0}\" finds no node \"{1}\".", clips[clip].name, track.target);
  }
  // Shows the first pose at once instead of waiting for the next update.
  Apply();
}

void Animator::Apply() const {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Clip::Track& track = clips[current].tracks[i];
    if (Node* target = targets[i].Get()) PartOf(target->pose, track.property) = track.At(time);
  }
}

bool Animator::FireEventsUpTo(float until) {
  for (const unsigned play = playCount; play == playCount && !IsDestroyed();) {
    const auto& events = clips[current].events;
    if (nextEvent == events.size() || events[nextEvent].time > until) return true;
    // `nextEvent` moves on before the listeners run, so a restart from a listener keeps its reset
    // to 0.
    onEvent.Fire(events[nextEvent++].name);
  }
  return false;
}

}  // namespace zorvane
