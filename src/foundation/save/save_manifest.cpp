/*
 * Writes a SaveManifest as lines of words and reads it back. Text ends with a SHA-256 over
 * everything before its last line, and Parse compares that digest before it reads a single entry,
 * so a cut or damaged text gives nothing rather than half a manifest.
 */
#include "foundation/save/save_manifest.h"

#include <algorithm>
#include <sstream>

#include "foundation/save/commit_record.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr std::string_view kCheck = "check ";
constexpr std::string_view kNone = "-";

}  // namespace

std::string SaveManifest::Text() const {
  std::string text(kHeader);
  text += Format("commit {0}\n", commit);
  for (const auto& [file, block] : blocks) {
    // An empty kept digest is written as "-", since Parse splits at whitespace and would find the
    // line a word short.
    text += Format("file {0} {1} {2}\n", file, block.digest, block.keptDigest.empty() ? kNone : block.keptDigest);
  }
  for (const Aside& one : aside) text += Format("aside {0} {1}\n", one.file, one.name);
  return text + Format("{0}{1}\n", kCheck, ToHex(Sha256(text)));
}

std::optional<SaveManifest> SaveManifest::Parse(std::string_view text, const std::vector<std::string>& files) {
  const size_t check = text.rfind(kCheck);
  // The npos test has to come before substr, which throws for a position past the end.
  if (text.size() > kLongest || !text.starts_with(kHeader) || check == std::string_view::npos ||
      text.substr(check) != Format("{0}{1}\n", kCheck, ToHex(Sha256(text.substr(0, check))))) {
    return {};
  }
  const auto isOurs = [&](const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  SaveManifest manifest;
  std::istringstream lines(std::string(text.substr(kHeader.size(), check - kHeader.size())));
  std::string word;
  if (!(lines >> word >> manifest.commit) || word != "commit") return {};
  while (lines >> word) {
    std::string file, first, second;
    if (!(lines >> file >> first)) return {};
    // A file line that lacks its third word falls through to the last branch, which rejects the
    // whole text.
    if (word == "file" && lines >> second) {
      if (!IsHexDigest(first) || !(second == kNone || IsHexDigest(second))) return {};
      if (isOurs(file)) manifest.blocks[file] = {first, second == kNone ? "" : second};
    } else if (word == "aside") {
      if (isOurs(file) && first.starts_with(file + ".unreadable") && IsPlainFileName(first))
        manifest.aside.push_back({file, first});
    } else {
      return {};
    }
  }
  return manifest;
}

}  // namespace zorvane
