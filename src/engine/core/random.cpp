#include "engine/core/random.h"

#include <random>

namespace zorvane::Random {
namespace {

// The engine's output is fixed by the standard; its distributions are not, so the ranges are cut by hand.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Range(int from, int end) {
  if (end <= from) return from;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(generator() % count));
}

float Range(float from, float to) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return from + (to - from) * (static_cast<float>(generator() & kSteps) / kSteps);
}

}  // namespace zorvane::Random
