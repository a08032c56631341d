// The Chinese words that the game's line breaker keeps whole: the glossary's terms, every text that is a name or a
// label of a few letters, and the common words of content/strings/chinese.words.
#pragma once

#include <string>
#include <vector>

#include "bake/glossary.h"
#include "bake/string_table.h"

namespace zorvane::bake {

// One word a line, sorted.
std::string ChineseWords(const std::vector<Term>& glossary, const StringTable& strings, std::string_view common);

}  // namespace zorvane::bake
