// A clip is keyframe data with named events. Its tracks move the poses of nodes, on top of wherever code and layout
// have put them: offsets and turns add, scales and opacities multiply.
//
//   Clip("Win").Scale({{0, 0.5}, {0.3, 1, Ease::OutBack}})
//              .On("star").Alpha({{0.2, 0}, {0.4, 1}}).Rotation({{0.2, -90}, {0.6, 0}})
//              .Event(0.3, "OnStar").Event(1.2, "OnAnimEnd")
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/ease.h"

namespace zorvane {

class Clip {
 public:
  struct Key {
    double time = 0;
    double value = 0;
    Ease ease = Ease::InOut;  // of the way to this key

    // Takes any kind of number, so that keys can be written without casts.
    template <class T, class V>
    Key(T time, V value, Ease ease = Ease::InOut) : time(time), value(value), ease(ease) {}
  };
  using Keys = std::initializer_list<Key>;

  enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
  struct Track {
    std::string target;
    Property property;
    std::vector<Key> keys;

    // Before its first key and after its last, a track holds that key's value.
    float At(float time) const;
  };
  struct TimedEvent {
    float time;
    std::string name;
  };

  explicit Clip(std::string name = {});
  Clip(const Clip&);
  Clip& operator=(const Clip&);
  ~Clip();

  // The tracks that follow move the node of that name below the animator. At first they move the animator's own.
  Clip& On(std::string nodeName);
  Clip& X(Keys keys);
  Clip& Y(Keys keys);
  Clip& Scale(Keys keys);
  Clip& ScaleX(Keys keys);
  Clip& ScaleY(Keys keys);
  Clip& Rotation(Keys keys);
  Clip& Alpha(Keys keys);

  Clip& Event(float time, std::string eventName);
  // A clip lasts until its last key or event, or this long if that is longer.
  Clip& Lasting(float seconds);
  // Repeats for ever, beginning that share of the way through.
  Clip& Loop(float startPhase = 0);
  // Moves all keys and events so far later.
  Clip& Delayed(float seconds);
  Clip& Named(std::string newName);

  std::string name;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;
  float length = 0;
  bool loops = false;
  float phase = 0;

 private:
  Clip& AddTrack(Property property, Keys keys);

  std::string target;
};

}  // namespace zorvane
