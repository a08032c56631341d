/*
 * Builds the waits that a routine passes to co_await.
 */
#include "engine/core/routine.h"

namespace zorvane {

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind(kind), seconds(seconds), condition(std::move(condition)) {}
Wait::Wait(const Wait&) = default;
Wait& Wait::operator=(const Wait&) = default;
Wait::~Wait() = default;

Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// Zero seconds are due at once, but the scheduler wakes no job in the frame in which it fell
// asleep.
Wait NextFrame() { return RealSeconds(0); }
Wait FixedStep() { return {Wait::Kind::FixedStep, 0}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

}  // namespace zorvane
