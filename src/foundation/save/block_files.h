// The save files on the disk: one for each block, holding its record as MS-NRBF inside AES-256-CBC. Nothing here
// touches the live records or the scene, and any thread may call it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enums.h"
#include "platform/record/value_type.h"

namespace zorvane {

// The key is the SHA-256 digest of a phrase, and the initial vector the first half of that digest.
class SaveCipher {
 public:
  explicit SaveCipher(std::string_view phrase);

  // Both throw std::runtime_error.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view encrypted) const;

 private:
  std::string key;
  std::string iv;
};

// Blocks written together reach the disk together or not at all. Each new file is written whole and flushed beside the
// old one, as "<file>.tmp"; then a commit record naming them and the digests of their bytes is written and flushed;
// then they take the places of the old files and the record goes. A start that finds a record completes that commit;
// drafts without one are thrown away. A lone block skips the record, since its rename alone is whole. After a
// completed commit the folder holds the block files alone, as an earlier game wrote them.
class BlockFiles {
 public:
  static constexpr std::string_view kCommitRecordName = "SaveCommit.txt";
  static constexpr std::string_view kCommitRecordHeader = "Zorvane save commit 1\n";

  struct WriteResult {
    enum class Status { Written, Superseded, SerializeFailed, WriteFailed };
    Status status = Status::Written;
    std::string error;
  };

  struct ReadResult {
    enum class Status { Loaded, LoadedWithLegacyKey, Missing, Unreadable };
    Status status = Status::Missing;
    OwnedValue record;
    std::string error;
  };

  struct Draft {
    ESaveData block;
    ValueRef record;
    uint64_t ticket;
  };

  BlockFiles(std::string folder, std::string_view passPhrase, std::string_view legacyPhrase);

  std::string PathOf(ESaveData block) const;

  // Take a ticket at the moment the record is copied. A write never undoes a write or a delete with a later ticket,
  // however late its thread gets to run.
  uint64_t TakeTicket() { return ++lastTicket; }
  // Writes the blocks as one commit, and answers for each in the same order. A block that cannot be serialised is left
  // out, and one that a later ticket has passed is skipped; of the rest, all are written or none (each WriteFailed).
  std::vector<WriteResult> Commit(const std::vector<Draft>& drafts);
  WriteResult Write(ESaveData block, ValueRef record, uint64_t ticket);

  // A file that cannot be read is moved aside, to "<file>.unreadable" or, when that is taken, "<file>.unreadable.2" and
  // so on. Until that has worked, no write replaces it.
  ReadResult Read(ESaveData block);

  // Removes the block's file and all its relatives.
  void Delete(ESaveData block);

 private:
  struct BlockState {
    uint64_t ticket = 0;  // of the last write or delete
    bool holdsUnreadableFile = false;
    bool isInDraft = false;  // committed, but the draft could not take the file's place
  };
  struct Ready {
    ESaveData block;
    std::string bytes;
    size_t answer;
  };

  std::string DraftOf(ESaveData block) const { return PathOf(block) + ".tmp"; }
  std::string CommitRecordPath() const;
  // At the first use, and before every commit while a recorded one is unfinished. Answers whether none is.
  bool CompleteRecordedCommit();
  // Answers the problem, if there was one.
  std::optional<std::string> WriteTogether(const std::vector<Ready>& ready);
  // Puts the drafts of a recorded commit in their files' places, then removes the record. Answers whether all did.
  bool PutDraftsInPlace(const std::vector<ESaveData>& blocks);
  bool SetUnreadableFileAside(ESaveData block);

  const std::string folder;
  const SaveCipher cipher;
  const SaveCipher legacyCipher;
  std::atomic<uint64_t> lastTicket = 0;

  std::mutex mutex;  // guards the files and what follows
  std::array<BlockState, kSaveBlockCount> states;
  bool isFolderLookedAt = false;
  bool isRecordLeft = false;
};

}  // namespace zorvane
