/*
 * Gathers the texts from tab-separated files, checks them and writes them out as JSON. Each line
 * passes from AddTsv to Add, which stores it by id and name and then compares its languages.
 * BakeStrings fills the project's table and a separate one for the boot texts, so ids and names
 * have to be unique only within each. A table has to be filled completely before its JSON is
 * written or the glossary is checked against it.
 */
#include "bake/string_table.h"

#include <cctype>
#include <set>

#include "bake/chinese_words.h"
#include "bake/glossary.h"
#include "bake/project.h"

namespace zorvane::bake {
namespace {

// In the order of StringTable::Texts, since both are read with the same index.
constexpr std::array<const char*, 3> kColumns = {"KR", "EN", "ZH_Hant"};

// "{0}" and "{1:N0}" with their formats, in any order.
std::set<std::string> Placeholders(const std::string& text) {
  // Being a set, it ignores order and repetition: "{0} of {1}" matches "{1}: {0}, {0}". The format
  // is part of the entry, so "{1}" and "{1:N0}" differ.
  std::set<std::string> found;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // A brace without a digit after it is ordinary text. At the end of the string, the index reads
    // the terminating null character, which is no digit.
    if (!std::isdigit(static_cast<unsigned char>(text[open + 1]))) continue;
    const size_t close = text.find('}', open);
    if (close == text.npos) throw ContentError("a placeholder is not closed");
    found.insert(text.substr(open, close - open + 1));
  }
  return found;
}

void CheckTexts(const StringTable::Texts& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string column = kColumns[i];
    // A text of blanks alone counts as missing.
    if (Trim(texts[i]).empty()) throw ContentError("the " + column + " text is missing");
    if (Placeholders(texts[i]) != Placeholders(texts[0])) {
      throw ContentError("the placeholders of " + column + " differ from those of KR");
    }
  }
}

}  // namespace

void StringTable::Add(int id, const std::string& name, const Texts& texts, const std::string& origin) {
  baker.Attempt(origin, [&] {
    // `emplace` leaves an existing entry alone, so the first line with an id keeps it. The entry
    // is stored before its texts are checked, so an id with faulty texts is still taken.
    const auto [earlier, isNew] = entries.emplace(id, Entry{texts, origin});
    if (!isNew) throw ContentError("string " + std::to_string(id) + " is already at " + earlier->second.origin);
    if (!name.empty() && !idOfName.emplace(name, id).second) {
      // The failed insertion proves that the name is there, so the brackets find its first owner
      // and add nothing.
      throw ContentError("the name " + name + " is already at " + entries[idOfName[name]].origin);
    }
    CheckTexts(texts);
  });
}

void StringTable::AddTsv(std::string_view text, const std::string& file) {
  for (const Line& line : ContentLines(text)) {
    const std::string origin = file + ":" + std::to_string(line.number);
    // Covers the cell count and the id, which are read before Add begins its own attempt under the
    // same origin.
    baker.Attempt(origin, [&] {
      const std::vector<std::string> cells = Split(line.text, "\t");
      // An empty name still needs its tab, or the line has only four cells.
      if (cells.size() != 5) throw ContentError("needs id, name and three texts, separated by tabs");
      Add(ParseInteger(cells[0]), cells[1], {cells[2], cells[3], cells[4]}, origin);
    });
  }
}

int StringTable::IdOf(const std::string& name) const {
  const auto found = idOfName.find(name);
  if (found == idOfName.end()) throw ContentError("there is no string named " + name);
  return found->second;
}

// A line break stays a backslash and an n: the game replaces it when it looks a text up.
std::string StringTable::Json() const {
  std::vector<std::string> rows;
  // The map is ordered by id, so the output does not depend on how the texts are spread over
  // files.
  for (const auto& [id, entry] : entries) {
    std::string row = "{\"StringID\":" + std::to_string(id);
    for (size_t i = 0; i < kColumns.size(); ++i)
      row += "," + JsonString(kColumns[i]) + ":" + JsonString(entry.texts[i]);
    rows.push_back(row + "}");
  }
  return JsonArray(rows);
}

void BakeStrings(Project& project) {
  for (const fs::path& file : FilesBelow(project.root / "content/strings", ".tsv")) {
    project.strings.AddTsv(ReadFile(file), project.Origin(file));
  }
  project.baker.Put("Json/StringData.json", project.strings.Json());

  // Shares only the baker with the project's table, so faults in both end up in one place.
  StringTable bootStrings(project.baker);
  for (const fs::path& file : FilesBelow(project.root / "content/boot", ".tsv")) {
    bootStrings.AddTsv(ReadFile(file), project.Origin(file));
  }
  project.baker.Put("LocalJson/LocalString.json", bootStrings.Json());

  const fs::path glossaryFile = project.root / "content/strings/glossary.terms";
  const fs::path wordsFile = project.root / "content/strings/chinese.words";
  const std::vector<Term> glossary =
      fs::exists(glossaryFile) ? ReadGlossary(ReadFile(glossaryFile), project.Origin(glossaryFile), project.baker)
                               : std::vector<Term>{};
  // The game's line breaker reads them by this key.
  project.baker.Put("Fonts/ChineseWords.txt",
                    ChineseWords(glossary, project.strings, fs::exists(wordsFile) ? ReadFile(wordsFile) : ""));
  // Without a glossary the word list above is still written, from an empty set of terms, and only
  // the checks are left out.
  if (!fs::exists(glossaryFile)) return;
  CheckGlossary(glossary, project.strings, project.baker);
  CheckGlossary(glossary, bootStrings, project.baker);
  CheckButtonTitles(glossary, project.strings, project.baker);
  constexpr char kLobbyButtons[] = "src/lobby/lobby_buttons.cpp";
  // The check runs only if the project has loaded that source file.
  if (project.sources.contains(kLobbyButtons)) {
    CheckLobbyButtonsHaveTerms(glossary, project.sources.at(kLobbyButtons), kLobbyButtons, project.baker);
  }
}

}  // namespace zorvane::bake
