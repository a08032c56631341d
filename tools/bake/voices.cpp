/*
 * Checks that the Korean lines of a speaker keep to the register, 해요체 or 반말, that the glossary
 * gives the voice. ReadVoices parses the glossary's voice lines, and CheckVoices collects the
 * string ids of each voice and passes their Korean texts to StrayEndings. That cuts a text into
 * sentences and judges the last word of each by fixed lists of endings. CheckVoices needs the
 * StringID cells of the quest dialogue as numbers, the form in which BakeTables leaves them.
 */
#include "bake/voices.h"

#include <algorithm>
#include <set>

#include "bake/project.h"

namespace zorvane::bake {
namespace {

constexpr std::string_view kVoice = "voice\t";
constexpr char32_t kEllipsis = U'\u2026';

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    // Each further byte adds six bits: for 한, ED 95 9C, the mask leaves D, which grows to 355 and
    // then to D55C. The second bound ends the loop when the text breaks off inside a letter.
    for (size_t k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    codes.push_back(code);
    i += length;
  }
  return codes;
}

// Writes at most three bytes, so no code above U+FFFF may come in. The callers pass Hangul
// syllables, which fit.
std::string Encode(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | code >> 12);
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

// Composed syllables stand in groups of 28, one for each final consonant or none, so the final can
// be read as a remainder. 있, U+C788, lies 7048 past the start, and 7048 % 28 is 20.
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
// ㅆ under a syllable, as in 했, 갔, 있.
bool EndsOnDoubleS(char32_t code) { return IsHangul(code) && (code - 0xAC00) % 28 == 20; }

// The sentences of a text, each as its words run up to its closing mark. A sentence that trails off ends on an
// ellipsis, which tells nothing of its register.
std::vector<std::u32string> Sentences(std::string_view text) {
  // Line breaks are written as a backslash and an n. Three dots become one mark here, before the
  // loop below could take them for the ends of sentences.
  std::string plain = ReplaceAll(ReplaceAll(std::string(text), "\\n", " "), "...", "\xE2\x80\xA6");
  // Tags are cut out. The search resumes at the same place, since the text behind the tag has
  // moved up.
  for (size_t open = plain.find('<'); open != plain.npos; open = plain.find('<', open)) {
    const size_t close = plain.find('>', open);
    if (close == plain.npos) break;
    plain.erase(open, close + 1 - open);
  }
  std::vector<std::u32string> sentences(1);
  for (const char32_t code : Decode(plain)) {
    if (code == '.' || code == '!' || code == '?') {
      // Marks in a row, as in "?!", close one sentence only. The empty sentence left after the
      // last mark gives no word in LastWord.
      if (!sentences.back().empty()) sentences.emplace_back();
      continue;
    }
    sentences.back() += code;
  }
  return sentences;
}

// The last word of a sentence, without the quotes and brackets round it; nothing when it trails off.
std::u32string LastWord(std::u32string sentence) {
  while (!sentence.empty() && !IsHangul(sentence.back()) && sentence.back() != kEllipsis) sentence.pop_back();
  if (sentence.empty() || sentence.back() == kEllipsis) return {};
  const size_t space = sentence.find_last_of(U" \u2026'\"(\u201C\u2018");
  // The sentence now ends on a Hangul syllable, so the word is never empty here, and the checks
  // below may call back on it.
  return sentence.substr(space == sentence.npos ? 0 : space + 1);
}

// The word must not be empty. Whole endings are tested before single syllables so that the report
// names them in full: 다네 would otherwise come out as -네. Words in -요 match nothing and pass.
std::optional<std::string> PoliteStray(const std::u32string& word, const std::u32string& sentence) {
  // Endings of an older or a plainer speech than 해요체, longest first.
  constexpr std::u32string_view kOld[] = {U"\uB290\uB2C8\uB77C", U"\uAD6C\uBA3C", U"\uAD6C\uB824",      U"\uB2E4\uB124",
                                          U"\uB77C\uB124",       U"\uB2E8\uB2E4", U"\uB780\uB2E4",      U"\uAD6C\uB098",
                                          U"\uB2E4\uC624",       U"\uB178\uB77C", U"\uC544\uB2C8\uC624"};
  for (const std::u32string_view ending : kOld) {
    if (word.ends_with(ending)) return "-" + Encode(ending);
  }
  // LastWord cuts at the blank, so this phrase of two words has to be sought in the whole
  // sentence. Any other 뭐니 falls through to -니 below.
  if (word.ends_with(U"\uBB50\uB2C8") && sentence.find(U"\uC9C0 \uBB50\uB2C8") != sentence.npos) {
    return "\xEC\xA7\x80 \xEB\xAD\x90\xEB\x8B\x88";  // 지 뭐니
  }
  const char32_t last = word.back();
  // The 0 of a word with one syllable matches none of the syllables compared below.
  const char32_t before = word.size() > 1 ? word[word.size() - 2] : 0;
  constexpr std::u32string_view kHaoStems = U"\uC5C6\uC788\uACA0\uC54A";  // 없 있 겠 않
  // The stem decides: 했소 and 없소 are reported, while a noun such as 장소 passes.
  if (last == U'\uC18C' && (EndsOnDoubleS(before) || kHaoStems.find(before) != kHaoStems.npos)) return "-\xEC\x86\x8C";
  // A plain -다, but for 습니다 and 합시다.
  if (last == U'\uB2E4' && before != U'\uB2C8' && before != U'\uC2DC') return "-\xEB\x8B\xA4";
  // 반말: 했어, 가 봐, 안 돼, 하자, 모르지, 뭐니, 잡았군 ...
  constexpr std::u32string_view kCasual =
      U"\uC5B4\uC544\uC57C\uC9C0\uB0D0\uC790\uAC78\uC918\uBD10\uB3FC\uB834\uAD70\uB2C8\uB124\uB798\uB300\uD574\uC640"
      U"\uC6CC";
  // 습니다 and 합시다 get past the test for -다 and are allowed, as 다 is not in this list.
  if (kCasual.find(last) != kCasual.npos) return "-" + Encode(std::u32string(1, last));
  return std::nullopt;
}

// In 반말 only polite endings are strays: 갑니다 gives -니다, while 간다 passes. The word must not be
// empty.
std::optional<std::string> CasualStray(const std::u32string& word) {
  if (word.ends_with(U"\uB2C8\uB2E4")) return "-\xEB\x8B\x88\xEB\x8B\xA4";  // -니다
  if (word.back() == U'\uC694') return "-\xEC\x9A\x94";                     // -요
  return std::nullopt;
}

}  // namespace

// The tab is part of the prefix, so a glossary line that merely starts with the word voice does
// not count.
bool IsVoiceLine(std::string_view line) { return line.starts_with(kVoice); }

std::vector<Voice> ReadVoices(std::string_view glossary, const std::string& file, Baker& baker) {
  std::vector<Voice> voices;
  for (const Line& line : ContentLines(glossary)) {
    if (!IsVoiceLine(line.text)) continue;
    const std::string origin = file + ":" + std::to_string(line.number);
    baker.Attempt(origin, [&] {
      const std::vector<std::string> cells = Split(line.text, "\t");
      if (cells.size() != 4) throw ContentError("a voice reads \"voice\", the speaker, 해요체 or 반말, and lines");
      Voice voice{std::string(Trim(cells[1])), {}, {}, false, origin};
      const std::string_view register_ = Trim(cells[2]);
      // 해요체 keeps the register that the voice was initialised with, so Polite must stay the zero
      // value of the enum.
      if (register_ == "반말") {
        voice.register_ = Voice::Register::Casual;
      } else if (register_ != "해요체") {
        throw ContentError("a voice speaks 해요체 or 반말, not \"" + std::string(register_) + "\"");
      }
      for (const std::string& name : Split(cells[3], ",")) {
        const std::string_view trimmed = Trim(name);
        // The word quests is reserved for all quest dialogue and cannot name a single line. Empty
        // names, as after a trailing comma, are dropped.
        if (trimmed == "quests") {
          voice.quests = true;
        } else if (!trimmed.empty()) {
          voice.lines.emplace_back(trimmed);
        }
      }
      voices.push_back(std::move(voice));
    });
  }
  return voices;
}

std::vector<std::string> StrayEndings(std::string_view korean, Voice::Register register_) {
  std::vector<std::string> strays;
  for (const std::u32string& sentence : Sentences(korean)) {
    const std::u32string word = LastWord(sentence);
    if (word.empty()) continue;
    // "어서 와! 앉아요." gives -와 for a polite voice and -요 for a casual one.
    const auto stray = register_ == Voice::Register::Polite ? PoliteStray(word, sentence) : CasualStray(word);
    if (stray) strays.push_back(*stray);
  }
  return strays;
}

void CheckVoices(Project& project) {
  const fs::path glossaryFile = project.root / "content/strings/glossary.terms";
  if (!fs::exists(glossaryFile)) return;
  const auto voices = ReadVoices(ReadFile(glossaryFile), project.Origin(glossaryFile), project.baker);
  std::set<int> requests;
  // The set keeps a string shared by several rows from being checked once for each of them.
  for (const TableRow& row : project.tables.Rows("FO_QuestDialogueData")) requests.insert(row.Int("StringID"));

  for (const Voice& voice : voices) {
    std::vector<int> ids;
    for (const std::string& name : voice.lines) {
      // Each name has its own Attempt, so a fault in one is reported at the voice and the others
      // are still checked.
      project.baker.Attempt(voice.origin, [&] { ids.push_back(project.strings.IdOf(name)); });
    }
    if (voice.quests) ids.insert(ids.end(), requests.begin(), requests.end());
    for (const int id : ids) {
      const auto entry = project.strings.Entries().find(id);
      // A quest row without a StringID reads as 0; an id that has no entry is passed over.
      if (entry == project.strings.Entries().end()) continue;
      const auto strays = StrayEndings(entry->second.texts[0], voice.register_);
      if (strays.empty()) continue;
      std::string endings;
      for (const std::string& stray : strays) endings += (endings.empty() ? "\"" : ", \"") + stray + "\"";
      // Reported where the string is written, with the place of the voice in the message, so both
      // can be compared.
      project.baker.Report(entry->second.origin, "the KR line \"" + entry->second.texts[0] + "\" ends a sentence on " +
                                                     endings + ", which the voice of " + voice.speaker + " (" +
                                                     voice.origin + ") does not allow in " +
                                                     (voice.register_ == Voice::Register::Polite ? "해요체" : "반말"));
    }
  }
}

}  // namespace zorvane::bake
