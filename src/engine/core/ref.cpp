/*
 * Backs Refs with a table of slots that pair a pointer with a generation. An object takes a slot
 * when constructed and frees it when destructed; a lookup finds it only while slot and Id agree on
 * the generation.
 */
#include "engine/core/ref.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorvane {
namespace {

struct Slot {
  Object* object = nullptr;
  // Starts at 1, so a default Id, whose generation is 0, misses a fresh slot.
  std::uint32_t generation = 1;
};

constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

Object* Find(Object::Id id) {
  return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
}

[[noreturn]] void StopOnEmptyRef(bool wasSet) {
  std::fprintf(stderr, "A Ref was used %s.\n", wasSet ? "after its target was destroyed" : "that was never set");
  constexpr int kMostFrames = 16;
  void* frames[kMostFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), STDERR_FILENO);
  std::abort();
}

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  objectId = {freeSlots.back(), slots[freeSlots.back()].generation};
  freeSlots.pop_back();
  slots[objectId.slot].object = this;
}

Object::~Object() {
  // Once the object with Id {5, 1} is gone, slot 5 next hands out {5, 2}, so old Refs miss.
  slots[objectId.slot] = {nullptr, objectId.generation + 1};
  freeSlots.push_back(objectId.slot);
}

Object* Object::FindLiving(Id id) {
  Object* object = Find(id);
  return object && !object->destroyed ? object : nullptr;
}

Object& Object::Require(Id id) {
  Object* object = Find(id);
  if (!object) StopOnEmptyRef(id.generation != 0);
  return *object;
}

}  // namespace zorvane
