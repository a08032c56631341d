// Maps records to JSON and back: a record is an object with its fields as keys, a list an array.
#pragma once

#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/record/value_type.h"

namespace zorvane {

Json ToJson(ValueRef value);

// Fills `target` from `json`. A field whose key is missing or null keeps its value, a key without a field is ignored,
// and a list is replaced. Returns what was wrong when a value does not fit its field; `target` is then partly filled,
// so map onto a spare value where that matters.
[[nodiscard]] std::optional<std::string> MapJson(const Json& json, ValueRef target);

}  // namespace zorvane
