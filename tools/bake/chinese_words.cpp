/*
 * Gathers words from the glossary, the string table and the common list into one set, which drops
 * repeats and sorts them by their bytes.
 */
#include "bake/chinese_words.h"

#include <set>

namespace zorvane::bake {
namespace {

constexpr size_t kChinese = 2;
constexpr size_t kLongestName = 5;  // letters; a longer text is more likely a phrase

// Whether the text is all Han letters, and how many.
size_t HanLetters(std::string_view text) {
  size_t letters = 0;
  // The accepted lead bytes start three-byte UTF-8 sequences, U+3000 to U+9FFF. Two such letters
  // take 6 bytes and give 2; a digit after them makes the result 0.
  for (size_t i = 0; i < text.size(); i += 3, ++letters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0xE3 || lead > 0xE9 || i + 3 > text.size()) return 0;
  }
  return letters;
}

}  // namespace

std::string ChineseWords(const std::vector<Term>& glossary, const StringTable& strings, std::string_view common) {
  std::set<std::string> words;
  const auto add = [&](std::string_view word, size_t longest) {
    const size_t letters = HanLetters(word);
    // A single letter has no inside to break.
    if (letters >= 2 && letters <= longest) words.emplace(word);
  };
  for (const Term& term : glossary) add(term.forms[kChinese].use, 99);
  for (const auto& [id, entry] : strings.Entries()) add(entry.texts[kChinese], kLongestName);
  for (const Line& line : ContentLines(common)) {
    for (const std::string& word : Words(line.text)) add(word, 99);
  }
  std::string list;
  for (const std::string& word : words) list += word + "\n";
  return list;
}

}  // namespace zorvane::bake
