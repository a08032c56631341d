// Who speaks which lines, and in which register: the glossary's "voice" lines. The bake holds the end of every Korean
// sentence that a speaker says to their register, as far as its ending tells it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/baker.h"

namespace zorvane::bake {

struct Voice {
  enum class Register { Polite, Casual };  // 해요체, 반말

  std::string speaker;
  Register register_ = Register::Polite;
  // By their string names; `quests` stands for every quest's request, which the villagers speak.
  std::vector<std::string> lines;
  bool quests = false;
  std::string origin;
};

// Whether a line of the glossary is a voice rather than a term.
bool IsVoiceLine(std::string_view line);

// Lines of "voice", the speaker, 해요체 or 반말, and the names of the lines, parted by commas.
std::vector<Voice> ReadVoices(std::string_view glossary, const std::string& file, Baker& baker);

// The endings of the sentences of a Korean text that its register does not allow, as "-구먼". Narration, thoughts and
// a sentence that trails off are no concern of it; a sentence without a telling ending passes.
std::vector<std::string> StrayEndings(std::string_view korean, Voice::Register register_);

}  // namespace zorvane::bake
