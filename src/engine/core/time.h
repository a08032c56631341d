// The frame clock. Game time is real time multiplied by the time scale; a paused game has scale 0 and no fixed steps.
#pragma once

#include <cstdint>

namespace zorvane::Time {

inline constexpr float kFixedStep = 0.02f;

float Delta();  // of this frame, or kFixedStep during a fixed step
float RealDelta();
double Now();
double RealNow();
std::int64_t FrameCount();

// A scene change sets the scale back to 1.
float Scale();
void SetScale(float scale);

}  // namespace zorvane::Time
