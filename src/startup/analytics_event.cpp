/*
 * Looks up an event's name in a table made from the same list as the enum.
 */
#include "startup/analytics_event.h"

namespace zorvane {

std::string_view EventName(EAnalyticsLogEvent event) {
#define ZORVANE_NAME(name) #name,
  static constexpr std::string_view kNames[] = {ZORVANE_ANALYTICS_EVENTS(ZORVANE_NAME)};
#undef ZORVANE_NAME
  return kNames[static_cast<int>(event)];
}

}  // namespace zorvane
