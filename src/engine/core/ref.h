// Weak references to nodes and components. Nodes own their components and children; everything else holds a Ref, which
// reads as empty once its target is destroyed. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zorvane {

// What a Ref can point at. Each object holds a slot of one table for as long as its memory lasts.
class Object {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(Id, Id) = default;
  };

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A destroyed object's memory lasts until the end of the frame.
  bool IsDestroyed() const { return destroyed; }

 protected:
  void MarkDestroyed() { destroyed = true; }

 private:
  template <class T>
  friend class Ref;

  static Object* FindLiving(Id id);
  static Object& Require(Id id);

  Id objectId;
  bool destroyed = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* target) : id(target ? static_cast<const Object*>(target)->objectId : Object::Id{}) {}
  Ref(const T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T>) && std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
      : id(other.id) {}

  // The target, or null when there is none or it was destroyed.
  T* Get() const { return static_cast<T*>(Object::FindLiving(id)); }
  explicit operator bool() const { return Object::FindLiving(id) != nullptr; }

  // These still reach a target that was destroyed in this frame, so a handler may close its popup and go on using its
  // fields. Using a Ref that was never set, or whose target is long gone, is a programming error and stops the game.
  T* operator->() const { return static_cast<T*>(&Object::Require(id)); }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  template <class Other>
  friend class Ref;

  Object::Id id;
};

}  // namespace zorvane
