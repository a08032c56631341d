/*
 * Reads the glossary into terms and holds the game's texts to them. Texts, forms and variants all
 * pass through `Readable` before `Holds` compares them, so markup, line breaks and English
 * capitals make no difference. `ReadGlossary` comes first, and the three checks work on the terms
 * it returns. A language is an index from 0 to 2 throughout, the same in `kLanguages`, in a term's
 * forms and in the texts of a string entry.
 */
#include "bake/glossary.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "bake/voices.h"

namespace zorvane::bake {
namespace {

// The order must match `Term::forms`, the glossary's columns and the string table's texts;
// `kEnglish` and `kChinese` point into it.
constexpr std::array<const char*, 3> kLanguages = {"KR", "EN", "ZH_Hant"};
constexpr size_t kEnglish = 1;
constexpr size_t kChinese = 2;
constexpr std::string_view kForbids = " \xE2\x89\xA0 ";  // " ≠ "

// What a player reads: no markup, and a line break where a space was, or nothing in Chinese.
std::string Readable(std::string text, size_t language) {
  // The break is written in the text as two characters, a backslash and an n.
  text = ReplaceAll(std::move(text), "\\n", language == kChinese ? "" : " ");
  // After an erasure the search resumes at the same place, where the rest of the text has moved
  // up: "a<b>c" becomes "ac". A "<" that is never closed stays, and ends the loop.
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open)) {
    const size_t close = text.find('>', open);
    if (close == text.npos) break;
    text.erase(open, close + 1 - open);
  }
  if (language == kEnglish) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  }
  return text;
}

// In English a word counts only where a word begins, so "task" finds "tasks" but not "multitask". Korean particles
// and Chinese have no such edge.
bool Holds(const std::string& text, const std::string& word, size_t language) {
  // A hit inside a word does not end the search. For "task" in "multitask, tasks", the hit at 5
  // follows a letter and is passed over; the one at 11 follows a space and counts.
  for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    if (language != kEnglish || at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
  }
  return false;
}

// "Quest ≠ task, mission" in the English column gives the use "quest" and forbids "task" and
// "mission". Neither a use nor a variant may be empty, because `Holds` would find an empty word in
// nearly any text.
Term::Form ReadForm(const std::string& cell, size_t language) {
  Term::Form form;
  const size_t cut = cell.find(kForbids);
  // Without the mark `cut` is `npos`, and `substr` takes the whole cell.
  form.use = Readable(std::string(Trim(cell.substr(0, cut))), language);
  if (form.use.empty()) throw ContentError(std::string("the ") + kLanguages[language] + " form is missing");
  if (cut == cell.npos) return form;
  for (const std::string& variant : Split(cell.substr(cut + kForbids.size()), ",")) {
    std::string word = Readable(std::string(Trim(variant)), language);
    if (word.empty()) continue;
    // A form such as "daily task ≠ task" could never be met: a text that uses the term would also
    // hold the forbidden word.
    if (Holds(form.use, word, language)) {
      throw ContentError("\"" + word + "\" forbids the " + kLanguages[language] + " form \"" + form.use + "\" itself");
    }
    form.forbidden.push_back(std::move(word));
  }
  return form;
}

// Empty parts are skipped, so an empty cell or a trailing comma adds no button.
std::vector<Term::Button> ReadButtons(const std::string& cell) {
  std::vector<Term::Button> buttons;
  for (const std::string& pair : Split(cell, ",")) {
    if (Trim(pair).empty()) continue;
    const std::vector<std::string> sides = Split(pair, ">");
    if (sides.size() != 2) throw ContentError("a button reads \"ButtonName > TitleName\", not \"" + pair + "\"");
    buttons.push_back({std::string(Trim(sides[0])), std::string(Trim(sides[1]))});
  }
  return buttons;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Each line is an attempt of its own. A term is added only when its whole line has passed, so
// later lines are compared with accepted terms alone.
std::vector<Term> ReadGlossary(std::string_view text, const std::string& file, Baker& baker) {
  std::vector<Term> terms;
  for (const Line& line : ContentLines(text)) {
    if (IsVoiceLine(line.text)) continue;
    const std::string origin = file + ":" + std::to_string(line.number);
    baker.Attempt(origin, [&] {
      const std::vector<std::string> cells = Split(line.text, "\t");
      if (cells.size() != 4 && cells.size() != 5) {
        throw ContentError("needs a name, three forms and perhaps buttons, separated by tabs");
      }
      Term term{std::string(Trim(cells[0])), {}, {}, origin};
      for (size_t i = 0; i < kLanguages.size(); ++i) term.forms[i] = ReadForm(cells[i + 1], i);
      if (cells.size() == 5) term.buttons = ReadButtons(cells[4]);
      // Each pair of terms meets once, when the later one is read, so both directions are tried
      // here. If one term forbids "mail" and another uses "mailbox", the later line is refused,
      // whichever of the two it holds.
      for (const Term& other : terms) {
        for (size_t i = 0; i < kLanguages.size(); ++i) {
          for (const auto& [one, two] : {std::pair<const Term*, const Term*>{&term, &other}, {&other, &term}}) {
            for (const std::string& variant : one->forms[i].forbidden) {
              if (!Holds(two->forms[i].use, variant, i)) continue;
              throw ContentError("\"" + variant + "\", which " + one->name + " forbids, is part of " + two->name +
                                 " (" + two->origin + ")");
            }
          }
        }
      }
      terms.push_back(std::move(term));
    });
  }
  return terms;
}

// The faults of one entry are gathered over all languages and terms and thrown together, since a
// throw at the first would hide the rest.
void CheckGlossary(const std::vector<Term>& terms, const StringTable& strings, Baker& baker) {
  for (const auto& [id, entry] : strings.Entries()) {
    baker.Attempt(entry.origin, [&] {
      std::string faults;
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string text = Readable(entry.texts[i], i);
        for (const Term& term : terms) {
          for (const std::string& variant : term.forms[i].forbidden) {
            if (!Holds(text, variant, i)) continue;
            faults += (faults.empty() ? "" : "; ") + std::string(kLanguages[i]) + " says " + Quoted(variant) + " for " +
                      term.name + ", where the glossary (" + term.origin + ") has " + Quoted(term.forms[i].use);
          }
        }
      }
      if (!faults.empty()) throw ContentError(faults);
    });
  }
}

// Compares by `Holds`, so a caption may say more than the term: "Daily Quests" satisfies "quest".
// Faults are reported one by one rather than thrown, so that each goes to the line of the caption
// or title at fault and the other languages are still checked.
void CheckButtonTitles(const std::vector<Term>& terms, const StringTable& strings, Baker& baker) {
  for (const Term& term : terms) {
    for (const Term::Button& button : term.buttons) {
      baker.Attempt(term.origin, [&] {
        const StringTable::Entry& caption = strings.Entries().at(strings.IdOf(button.caption));
        const StringTable::Entry& title = strings.Entries().at(strings.IdOf(button.title));
        for (size_t i = 0; i < kLanguages.size(); ++i) {
          for (const auto* side : {&caption, &title}) {
            if (Holds(Readable(side->texts[i], i), term.forms[i].use, i)) continue;
            baker.Report(side->origin, std::string("the ") + kLanguages[i] + " " +
                                           (side == &caption ? "button " : "title ") + Quoted(side->texts[i]) +
                                           " lacks " + Quoted(term.forms[i].use) + ", which the glossary (" +
                                           term.origin + ") gives both " + button.caption + " and the title " +
                                           button.title + " of its popup");
          }
        }
      });
    }
  }
}

void CheckLobbyButtonsHaveTerms(const std::vector<Term>& terms, const std::string& source, const std::string& file,
                                Baker& baker) {
  // Captions paired by any term, whichever popup title they go with.
  std::set<std::string> paired;
  for (const Term& term : terms) {
    for (const Term::Button& button : term.buttons) paired.insert(button.caption);
  }
  // A caption follows the icon's key wherever a button is made: "Icon/clipboard", Str::ButtonDailyMissions.
  constexpr std::string_view kString = "Str::";
  for (size_t at = source.find(kString); at != source.npos; at = source.find(kString, at + 1)) {
    // Steps back over spaces and line breaks to what stands before `Str::`. It must be a quote and
    // a comma, the end of a string argument: `"Icon/clipboard", Str::ButtonDailyMissions` counts,
    // while `Show(Str::TitleMail)` is passed over.
    const size_t before = source.find_last_not_of(" \n", at - 1);
    if (before == source.npos || before < 1 || source.substr(before - 1, 2) != "\",") continue;
    const size_t start = at + kString.size();
    const auto end = std::find_if_not(source.begin() + start, source.end(),
                                      [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string caption(source.begin() + start, end);
    if (paired.contains(caption)) continue;
    const int line = 1 + std::count(source.begin(), source.begin() + at, '\n');
    baker.Report(file + ":" + std::to_string(line), "the lobby button " + caption +
                                                        " needs a term in the glossary that pairs it with the title "
                                                        "of the popup that it opens");
  }
}

}  // namespace zorvane::bake
