/*
 * Parses stored dates, with a fixed fallback for unreadable text.
 */
#include "foundation/records/stored_date.h"

namespace zorvane {

DateTime ReadStoredDate(std::string_view text) { return DateTime::Parse(text).value_or(DateTime(2000, 1, 1)); }

}  // namespace zorvane
