// The game's own words for its own things, in each language, with the variants that players should never meet. The
// bake holds every text to them, and holds each lobby button to the title of the popup that it opens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bake/string_table.h"

namespace zorvane::bake {

struct Term {
  struct Form {
    std::string use;
    std::vector<std::string> forbidden;
  };
  // A lobby button and the title of the popup that it opens, by their string names.
  struct Button {
    std::string caption;
    std::string title;
  };

  std::string name;
  // Korean, English, Traditional Chinese, as in the string table.
  std::array<Form, 3> forms;
  std::vector<Button> buttons;
  std::string origin;
};

// Lines of a term's name, its three forms and, optionally, its buttons. A form is the word to use, then after " ≠ "
// the variants that it forbids, parted by commas. Buttons read "ButtonName > TitleName", parted by commas.
std::vector<Term> ReadGlossary(std::string_view text, const std::string& file, Baker& baker);

// Faults go against the text that strays, by its file and line.
void CheckGlossary(const std::vector<Term>& terms, const StringTable& strings, Baker& baker);
// A lobby button and the title of the popup that it opens both hold their term, in every language.
void CheckButtonTitles(const std::vector<Term>& terms, const StringTable& strings, Baker& baker);

// Every caption that `source` gives a lobby button must be paired with a title in the glossary.
void CheckLobbyButtonsHaveTerms(const std::vector<Term>& terms, const std::string& source, const std::string& file,
                                Baker& baker);

}  // namespace zorvane::bake
