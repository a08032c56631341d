// The commit record, SaveCommit.txt: a header line, then the name and the SHA-256 digest of each file of one commit.
// The record is read from a folder that may hold anything, so it is taken whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

struct CommitRecord {
  static constexpr std::string_view kHeader = "Zorvane save commit 1\n";
  // Ours is a few lines of a hundred bytes or so.
  static constexpr size_t kLongest = 16 * 1024;

  struct File {
    std::string name;
    std::string digest;  // lower-case hex
  };
  std::vector<File> files;

  std::string Text() const;
  // Nothing unless the text is a record whose every name is one of `names`, and none comes twice.
  static std::optional<CommitRecord> Parse(std::string_view text, const std::vector<std::string>& names);
};

// Whether the text is a SHA-256 digest in lower-case hex.
bool IsHexDigest(std::string_view text);

}  // namespace zorvane
