#include "engine/draw/text.h"
#include "events/common/event_widgets.h"
#include "foundation/state_fixture.h"

namespace zorvane {
namespace {

class CountdownTest : public StateTest {};

// Events go on after their ends, so a clock that has run out must not stand at zero as if they were about to close.
TEST_F(CountdownTest, AClockShowsOnlyWhileItsEndLiesAheadWithinAYear) {
  Text& label = world->Scene().AddChild().AddChild().AddComponent<Text>();
  const DateTime now = User().nowTime();
  const struct {
    DateTime end;
    const char* text;
    bool shown;
  } kCases[] = {
      {now.AddDays(3).AddHours(4), "3D 4H", true}, {now.AddHours(4).AddMinutes(20), "4H 20M", true},
      {now.AddMinutes(1), "0H 1M", true},          {now, "0H 0M", false},
      {now.AddHours(-2), "0H 0M", false},          {now.AddDays(-40), "0H 0M", false},
      {now.AddDays(400), "400D 0H", false},
  };
  for (const auto& [end, text, shown] : kCases) {
    ShowCountdown(label, end);
    EXPECT_EQ(label.GetText(), text);
    EXPECT_EQ(label.GetNode().Parent()->alpha, shown ? 1 : 0) << text;
  }
}

}  // namespace
}  // namespace zorvane
