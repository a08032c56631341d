#include "foundation/save/block_files.h"

#include <optional>
#include <stdexcept>

#include "foundation/save/save_blocks.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/nrbf/nrbf.h"

namespace zorvane {
namespace {

std::string FileName(ESaveData block) { return Format("{0}New.dat", BlockName(block)); }

std::string UnreadableName(ESaveData block) { return FileName(block) + ".unreadable"; }

std::string Checked(std::optional<std::string> bytes, const char* problem) {
  if (!bytes) throw std::runtime_error(problem);
  return std::move(*bytes);
}

void DeleteFile(ESaveData block, const std::string& path) {
  if (!FileExists(path)) return LogInfo("삭제할 데이터 없음 [ {0} ]", BlockName(block));
  if (!RemoveFile(path)) return LogError("Could not delete {0}", path);
  LogInfo("데이터 삭제 완료 [ {0} ]", BlockName(block));
}

}  // namespace

SaveCipher::SaveCipher(std::string_view phrase) : key(Sha256(phrase)), iv(key.substr(0, kAesBlockSize)) {}

std::string SaveCipher::Encrypt(std::string_view plain) const {
  return Checked(AesEncrypt(plain, key, iv), "encryption failed");
}

std::string SaveCipher::Decrypt(std::string_view encrypted) const {
  return Checked(AesDecrypt(encrypted, key, iv), "decryption failed");
}

BlockFiles::BlockFiles(std::string folder, std::string_view passPhrase, std::string_view legacyPhrase)
    : folder(std::move(folder)), cipher(passPhrase), legacyCipher(legacyPhrase) {}

std::string BlockFiles::PathOf(ESaveData block) const { return JoinPath(folder, FileName(block)); }

BlockFiles::WriteResult BlockFiles::Write(ESaveData block, ValueRef record, uint64_t ticket) {
  using enum WriteResult::Status;
  std::string bytes;
  try {
    bytes = cipher.Encrypt(nrbf::Write(record));
  } catch (const nrbf::Error& error) {
    return {SerializeFailed, error.what()};
  } catch (const std::exception& error) {
    return {WriteFailed, error.what()};
  }

  const std::lock_guard lock(mutex);
  BlockState& state = states[ToInt(block)];
  if (ticket < state.ticket) return {Superseded};
  if (state.holdsUnreadableFile && !SetUnreadableFileAside(block)) {
    return {WriteFailed, Format("the unreadable {0} could not be moved aside", FileName(block))};
  }
  if (!WriteFileAtomically(PathOf(block), bytes)) {
    return {WriteFailed, Format("{0} could not be written", FileName(block))};
  }
  state.ticket = ticket;
  return {Written};
}

BlockFiles::ReadResult BlockFiles::Read(ESaveData block) {
  using enum ReadResult::Status;
  const std::lock_guard lock(mutex);
  if (!FileExists(PathOf(block))) return {Missing};

  std::string problem;
  for (const SaveCipher* key : {&cipher, &legacyCipher}) {
    try {
      const std::string plain = key->Decrypt(Checked(ReadFile(PathOf(block)), "the file cannot be read"));
      return {key == &cipher ? Loaded : LoadedWithLegacyKey, nrbf::Read(plain, BlockType(block))};
    } catch (const std::exception& error) {
      if (problem.empty()) problem = error.what();
    }
  }
  SetUnreadableFileAside(block);
  return {Unreadable, {}, problem};
}

bool BlockFiles::SetUnreadableFileAside(ESaveData block) {
  const std::string first = JoinPath(folder, UnreadableName(block));
  std::string target = first;
  for (int number = 2; FileExists(target); ++number) target = Format("{0}.{1}", first, number);
  const bool isAside = !FileExists(PathOf(block)) || RenameFile(PathOf(block), target);
  states[ToInt(block)].holdsUnreadableFile = !isAside;
  return isAside;
}

void BlockFiles::Delete(ESaveData block) {
  const std::lock_guard lock(mutex);
  states[ToInt(block)] = {.ticket = TakeTicket()};

  const std::string path = PathOf(block);
  const std::string earlierVersion = JoinPath(folder, Format("{0}.dat", BlockName(block)));
  for (const std::string& file : {path, earlierVersion, path + ".tmp", path + ".bak"}) DeleteFile(block, file);
  for (const std::string& name : ListFolder(folder)) {
    if (name.starts_with(UnreadableName(block))) DeleteFile(block, JoinPath(folder, name));
  }
}

}  // namespace zorvane
