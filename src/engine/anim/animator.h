// Plays one of its clips at a time on the nodes below it. A clip that has ended holds its last pose until another
// starts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/component.h"
#include "engine/core/subject.h"

namespace zorvane {

// Keeps the clips and particles of its subtree going while the time scale is 0. Every popup is below one.
class UnscaledAnimation : public Component {
 public:
  // The frame time by which an effect on that node advances.
  static float DeltaFor(const Node& node);
};

class Animator : public Component {
 public:
  void Add(const Clip& clip) { clips.push_back(clip); }

  // Starts the clip from its beginning, also when it is playing. An unknown name is logged.
  void Play(std::string_view clipName);
  // The same for the first clip.
  void Play();
  // Stops and takes the clip's poses off the nodes.
  void Stop();
  bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view clipName) const { return playing && clips[current].name == clipName; }
  float Length(std::string_view clipName) const;

  // Calls `action` whenever a clip passes an event of that name.
  Handle On(const Object* owner, std::string eventName, Action action) const;

  void OnEnable() override;
  void OnDisable() override { playing = false; }
  void Update() override;

  bool playsOnEnable = false;  // the first clip
  float speed = 1;

 private:
  void Begin(int clip);
  void Apply() const;
  // False when a listener has stopped or replaced the clip.
  bool FireEventsUpTo(float until);

  std::vector<Clip> clips;
  Subject<std::string> onEvent;
  std::vector<Ref<Node>> targets;  // of the current clip's tracks
  int current = 0;
  std::size_t nextEvent = 0;
  unsigned playCount = 0;
  float time = 0;
  bool playing = false;
};

}  // namespace zorvane
