#include "app/frame_loop.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLoop::SteadyClock;

// Frames after a touch are all drawn. At rest the picture is brought up to date at most 15 times a second, and no more
// often than lets drawing take a tenth of a core; a touch brings every frame back in the frame that it comes in.
TEST(FrameLoop, AtRestThePictureIsDrawnAsOftenAsItsCostAllowsAndATouchBringsEveryFrameBack) {
  const Clock::time_point start{};
  struct Case {
    const char* what;
    Clock::duration sinceEvent;
    Clock::duration sinceDraw;
    FrameLoop::Seconds cost;
    bool drawn;
  };
  const Case cases[] = {
      {"a frame after a touch", 16ms, 16ms, 40ms, true},
      {"four seconds after a touch, though dear", 4s, 16ms, 90ms, true},
      {"at rest, a frame after a cheap picture", 10s, 16ms, 1ms, false},
      {"at rest, a fifteenth of a second after a cheap picture", 10s, 67ms, 1ms, true},
      {"at rest, 0.3 s after a picture that took 40 ms", 10s, 300ms, 40ms, false},
      {"at rest, 0.4 s after a picture that took 40 ms", 10s, 400ms, 40ms, true},
      {"a touch in this frame, right after a dear picture", 0s, 16ms, 90ms, true},
  };
  for (const Case& c : cases) {
    const Clock::time_point now = start + 1h;
    EXPECT_EQ(FrameLoop::IsDrawn(now, now - c.sinceEvent, {now - c.sinceDraw, c.cost}), c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace zorvane
