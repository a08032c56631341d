// The manifest, SaveManifest.txt, lies beside the block files and ties them to one save: the digest of each block's
// file as the last commit left it, and of the earlier copy that the commit kept. A block whose file does not match is
// damaged, cut, foreign or out of step, however well it reads. An earlier game neither reads nor writes the manifest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

struct SaveManifest {
  static constexpr std::string_view kName = "SaveManifest.txt";
  static constexpr std::string_view kHeader = "Zorvane save manifest 1\n";
  static constexpr size_t kLongest = 64 * 1024;

  struct Block {
    std::string digest;      // of the file in place; lower-case hex
    std::string keptDigest;  // of "<file>.previous", the copy before it; empty when none was kept
  };
  struct Aside {
    std::string file;  // the block's
    std::string name;  // where it lies aside
  };

  uint64_t commit = 0;                  // how many commits have written the folder
  std::map<std::string, Block> blocks;  // by file name
  // Files that no key could read when they were set aside, and that are tried again at each start.
  std::vector<Aside> aside;

  std::string Text() const;
  // Nothing unless the text is whole, as Text wrote it. Only the names in `files` are kept, and aside only what lies
  // at "<file>.unreadable...".
  static std::optional<SaveManifest> Parse(std::string_view text, const std::vector<std::string>& files);
};

}  // namespace zorvane
