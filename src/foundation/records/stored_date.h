// Save records keep their dates as text, "yyyy-MM-dd HH:mm:ss", in game time unless the field says otherwise.
// DATE_PROPERTY puts a DateTime over such a field: `info.dtAdsTime()` reads it and `info.dtAdsTime(now)` writes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace zorvane {

// The date of something that has not happened yet.
inline constexpr char kNeverText[] = "2000-01-01 00:00:00";

// An empty or unreadable text reads as kNeverText.
DateTime ReadStoredDate(std::string_view text);

#define DATE_PROPERTY(property, field)                        \
  DateTime property() const { return ReadStoredDate(field); } \
  void property(DateTime value) { field = value.ToString(); } \
  static_assert(true)

}  // namespace zorvane
