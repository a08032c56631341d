// Reading a row of a string table, which is the same for the game's table and for the boot screen's own.
#pragma once

#include <optional>
#include <string>

namespace zorvane {

struct StringData;

// The text in the player's language, with its line breaks; nothing for a language that has no column.
std::optional<std::string> LocalTextOf(const StringData& row);

}  // namespace zorvane
