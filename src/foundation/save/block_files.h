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
#include "foundation/save/commit_record.h"
#include "foundation/save/save_manifest.h"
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
// old one, as "<file>.tmp", and so is the manifest that names their digests; then a commit record naming all of them
// and the digests of their bytes is written and flushed; then they take the places of the old files, each old block
// file staying as "<file>.previous", and the record goes. A start that finds a whole record completes that commit; a
// record that is not whole is set aside with its drafts, and drafts without one are thrown away.
//
// The folder may hold whatever a player put there. Nothing is read or written through a link, nothing but a regular
// file is opened, every file is read within a limit that fits it, and whatever odd thing stands at one of the names is
// set aside or removed. A block whose file does not match the manifest, or that no key reads, is damaged: the copy kept
// before it takes its place, if that is sound, and otherwise the block starts fresh, which the answer tells.
class BlockFiles {
 public:
  static constexpr std::string_view kCommitRecordName = "SaveCommit.txt";
  static constexpr std::string_view kCommitRecordHeader = CommitRecord::kHeader;
  // A player of many months has blocks of a few hundred kilobytes.
  static constexpr size_t kLongestBlock = 32 << 20;

  struct WriteResult {
    enum class Status { Written, Superseded, SerializeFailed, WriteFailed };
    Status status = Status::Written;
    std::string error;
  };

  struct ReadResult {
    enum class Status { Loaded, LoadedWithOtherKey, Missing, Unreadable };
    // What was done about a damaged file: the earlier copy was put back, or there was no sound one.
    enum class Repair { None, PutBack, NoGoodCopy };
    Status status = Status::Missing;
    OwnedValue record;
    std::string error;
    Repair repair = Repair::None;
  };

  struct Draft {
    ESaveData block;
    ValueRef record;
    uint64_t ticket;
  };

  // Files are written under the pass phrase. They are read under it, then under each of the others in turn, then under
  // the legacy one.
  BlockFiles(std::string folder, std::string_view passPhrase, std::string_view legacyPhrase,
             const std::vector<std::string>& otherPhrases = {});

  std::string PathOf(ESaveData block) const;

  // Take a ticket at the moment the record is copied. A write never undoes a write or a delete with a later ticket,
  // however late its thread gets to run.
  uint64_t TakeTicket() { return ++lastTicket; }
  // Writes the blocks as one commit, and answers for each in the same order. A block that cannot be serialised is left
  // out, and one that a later ticket has passed is skipped; of the rest, all are written or none (each WriteFailed).
  std::vector<WriteResult> Commit(const std::vector<Draft>& drafts);
  WriteResult Write(ESaveData block, ValueRef record, uint64_t ticket);

  // A damaged file is moved aside, to "<file>.unreadable" or, when that is taken, "<file>.unreadable.2" and so on.
  // Until that has worked, no write replaces it. One that no key could read is tried again at each start, and takes
  // the place of the fresh block if it reads before that block has been written again.
  ReadResult Read(ESaveData block);

  // Removes the block's file and all its relatives.
  void Delete(ESaveData block);

 private:
  struct BlockState {
    uint64_t ticket = 0;  // of the last write or delete
    bool holdsUnreadableFile = false;
    bool isInDraft = false;          // committed, but the draft could not take the file's place
    bool isFreshAfterAside = false;  // started fresh this run, while its damaged file lies aside to be tried again
  };
  struct Ready {
    ESaveData block;
    std::string bytes;
    size_t answer;
  };

  std::string DraftOf(ESaveData block) const { return PathOf(block) + ".tmp"; }
  std::string PreviousOf(ESaveData block) const { return PathOf(block) + ".previous"; }
  std::string CommitRecordPath() const;
  std::string ManifestPath() const;
  // At the first use, and before every commit while a recorded one is unfinished. Answers whether none is.
  bool CompleteRecordedCommit();
  void SetOddThingsAside();
  void ReadManifest();
  void WriteManifest();
  // Whether every file that the record names is there, in its draft or in its place, as the record describes it. Gives
  // the manifest of that commit.
  bool IsWhole(const CommitRecord& record, SaveManifest& drafted) const;
  // Answers the problem, if there was one.
  std::optional<std::string> WriteTogether(const std::vector<Ready>& ready);
  // Puts the drafts of a recorded commit in their files' places, then removes the record. Answers whether all did.
  bool PutDraftsInPlace(const CommitRecord& record);
  // The block's record from the bytes, under the first key that reads them.
  std::optional<ReadResult> Decode(ESaveData block, std::string_view bytes, std::string& problem) const;
  std::optional<ReadResult> PutAsideFileBack(ESaveData block);
  ReadResult FallBack(ESaveData block, std::string problem, bool isWorthRetrying);
  bool SetUnreadableFileAside(ESaveData block, std::string* aside = nullptr);

  const std::string folder;
  std::vector<SaveCipher> ciphers;  // the one that writes first
  std::atomic<uint64_t> lastTicket = 0;

  std::mutex mutex;  // guards the files and what follows
  std::array<BlockState, kSaveBlockCount> states;
  SaveManifest manifest;
  bool isFolderLookedAt = false;
  bool isRecordLeft = false;
};

}  // namespace zorvane
