/*
 * Builds a clip through chained calls and reads a track's value at a given time. Order matters in
 * the chain: `On` affects only later tracks, and `Delayed` shifts only what has already been
 * added. Keys must be given in ascending time, because both the lookup and the clip's length rely
 * on it.
 */
#include "engine/anim/clip.h"

#include "engine/math.h"

namespace zorvane {

// Finds the first key later than `time` and eases towards it with that key's own curve. Of two
// keys at the same time the second wins, which gives a jump without dividing by a zero span.
float Clip::Track::At(float time) const {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

Clip::Clip(std::string name) : name(std::move(name)) {}
Clip::Clip(const Clip&) = default;
Clip& Clip::operator=(const Clip&) = default;
Clip::~Clip() = default;

Clip& Clip::On(std::string nodeName) {
  target = std::move(nodeName);
  return *this;
}

Clip& Clip::X(Keys keys) { return AddTrack(Property::X, keys); }
Clip& Clip::Y(Keys keys) { return AddTrack(Property::Y, keys); }
Clip& Clip::Scale(Keys keys) { return ScaleX(keys).ScaleY(keys); }
Clip& Clip::ScaleX(Keys keys) { return AddTrack(Property::ScaleX, keys); }
Clip& Clip::ScaleY(Keys keys) { return AddTrack(Property::ScaleY, keys); }
Clip& Clip::Rotation(Keys keys) { return AddTrack(Property::Rotation, keys); }
Clip& Clip::Alpha(Keys keys) { return AddTrack(Property::Alpha, keys); }

Clip& Clip::Event(float time, std::string eventName) {
  // Keeps events sorted, as the animator walks them by index; events at equal times stay in the
  // order they were added.
  const auto later = std::find_if(events.begin(), events.end(), [time](auto& event) { return event.time > time; });
  events.insert(later, {time, std::move(eventName)});
  return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
  length = std::max(length, seconds);
  return *this;
}

Clip& Clip::Loop(float startPhase) {
  loops = true;
  // Keeps the fractional part: 1.25 becomes 0.25, and -0.25 becomes 0.75.
  phase = startPhase - std::floor(startPhase);
  return *this;
}

Clip& Clip::Delayed(float seconds) {
  for (Track& track : tracks) {
    for (Key& key : track.keys) key.time += seconds;
  }
  for (TimedEvent& event : events) event.time += seconds;
  length += seconds;
  return *this;
}

Clip& Clip::Named(std::string newName) {
  name = std::move(newName);
  return *this;
}

Clip& Clip::AddTrack(Property property, Keys keys) {
  // A track without keys would leave `At` nothing to return.
  if (keys.size() == 0) return *this;
  tracks.push_back({target, property, keys});
  return Lasting(tracks.back().keys.back().time);
}

}  // namespace zorvane
