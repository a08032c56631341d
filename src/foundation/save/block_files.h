// The save files on the disk: one for each block, holding its record as MS-NRBF inside AES-256-CBC. Nothing here
// touches the live records or the scene, and any thread may call it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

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

class BlockFiles {
 public:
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

  BlockFiles(std::string folder, std::string_view passPhrase, std::string_view legacyPhrase);

  std::string PathOf(ESaveData block) const;

  // Take a ticket at the moment the record is copied. A write never undoes a write or a delete with a later ticket,
  // however late its thread gets to run.
  uint64_t TakeTicket() { return ++lastTicket; }
  // Whatever fails, the file holds either the old record or the new one.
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
  };

  bool SetUnreadableFileAside(ESaveData block);

  const std::string folder;
  const SaveCipher cipher;
  const SaveCipher legacyCipher;
  std::atomic<uint64_t> lastTicket = 0;

  std::mutex mutex;  // guards the files and `states`
  std::array<BlockState, kSaveBlockCount> states;
};

}  // namespace zorvane
