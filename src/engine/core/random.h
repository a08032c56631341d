// The game's one source of chance. The same seed gives the same draws on every machine. Main thread only.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zorvane::Random {

void Seed(std::uint64_t seed);

// `from` up to but not including `end`; `from` when the range is empty.
int Range(int from, int end);
// `from` to `to`, both included.
float Range(float from, float to);
inline float Value() { return Range(0.f, 1.f); }

template <class List>
void Shuffle(List& list) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list[count - 1], list[Range(0, count)]);
  }
}

// The list must not be empty.
template <class List>
auto Pick(const List& list) {
  return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace zorvane::Random
