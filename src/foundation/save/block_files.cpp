#include "foundation/save/block_files.h"

#include <algorithm>
#include <optional>
#include <sstream>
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

std::string BlockFiles::CommitRecordPath() const { return JoinPath(folder, kCommitRecordName); }

BlockFiles::WriteResult BlockFiles::Write(ESaveData block, ValueRef record, uint64_t ticket) {
  return Commit({{block, record, ticket}}).front();
}

std::vector<BlockFiles::WriteResult> BlockFiles::Commit(const std::vector<Draft>& drafts) {
  using enum WriteResult::Status;
  std::vector<WriteResult> answers(drafts.size());
  std::vector<Ready> ready;
  for (size_t index = 0; index < drafts.size(); ++index) {
    try {
      ready.push_back({drafts[index].block, cipher.Encrypt(nrbf::Write(drafts[index].record)), index});
    } catch (const nrbf::Error& error) {
      answers[index] = {SerializeFailed, error.what()};
    } catch (const std::exception& error) {
      answers[index] = {WriteFailed, error.what()};
    }
  }

  const std::lock_guard lock(mutex);
  std::erase_if(ready, [&](const Ready& one) {
    const bool isPassed = drafts[one.answer].ticket < states[ToInt(one.block)].ticket;
    if (isPassed) answers[one.answer] = {Superseded};
    return isPassed;
  });
  if (ready.empty()) return answers;

  std::optional<std::string> problem;
  if (!CompleteRecordedCommit()) problem = "an earlier save could not be completed";
  for (const Ready& one : ready) {
    if (problem || !states[ToInt(one.block)].holdsUnreadableFile || SetUnreadableFileAside(one.block)) continue;
    problem = Format("the unreadable {0} could not be moved aside", FileName(one.block));
  }
  if (!problem) problem = WriteTogether(ready);
  for (const Ready& one : ready) {
    answers[one.answer] = problem ? WriteResult{WriteFailed, *problem} : WriteResult{Written};
    if (!problem) states[ToInt(one.block)].ticket = drafts[one.answer].ticket;
  }
  return answers;
}

std::optional<std::string> BlockFiles::WriteTogether(const std::vector<Ready>& ready) {
  if (ready.size() == 1) {
    if (WriteFileAtomically(PathOf(ready[0].block), ready[0].bytes)) return {};
    return Format("{0} could not be written", FileName(ready[0].block));
  }
  const auto throwAway = [&] {
    for (const Ready& one : ready) RemoveFile(DraftOf(one.block));
  };
  std::string record(kCommitRecordHeader);
  std::vector<ESaveData> blocks;
  for (const Ready& one : ready) {
    if (!WriteFileFlushed(DraftOf(one.block), one.bytes)) {
      throwAway();
      return Format("{0} could not be written", FileName(one.block));
    }
    record += Format("{0} {1}\n", FileName(one.block), ToHex(Sha256(one.bytes)));
    blocks.push_back(one.block);
  }
  if (!WriteFileAtomically(CommitRecordPath(), record)) {
    throwAway();
    return "the commit record could not be written";
  }
  // From here on the commit holds, even if the drafts cannot take their places yet: the next commit, or the next
  // start, finishes it first.
  isRecordLeft = true;
  if (!PutDraftsInPlace(blocks)) LogWarning("The saved blocks could not all take their places; they will later");
  return {};
}

bool BlockFiles::PutDraftsInPlace(const std::vector<ESaveData>& blocks) {
  bool isWhole = true;
  for (const ESaveData block : blocks) {
    const bool isInPlace = !FileExists(DraftOf(block)) || RenameFile(DraftOf(block), PathOf(block));
    states[ToInt(block)].isInDraft = !isInPlace;
    isWhole = isWhole && isInPlace;
  }
  if (!isWhole) return false;
  FlushFolder(folder);
  isRecordLeft = !RemoveFile(CommitRecordPath());
  return !isRecordLeft;
}

bool BlockFiles::CompleteRecordedCommit() {
  const bool isFirstLook = !std::exchange(isFolderLookedAt, true);
  if (!isFirstLook && !isRecordLeft) return true;

  const std::optional<std::string> record = ReadFile(CommitRecordPath());
  std::vector<ESaveData> named;
  if (record && record->starts_with(kCommitRecordHeader)) {
    const std::vector<ESaveData> all = AllSaveBlocks();
    std::istringstream lines(record->substr(kCommitRecordHeader.size()));
    for (std::string name, digest; lines >> name >> digest;) {
      const auto block = std::find_if(all.begin(), all.end(), [&](ESaveData one) { return FileName(one) == name; });
      if (block == all.end()) continue;
      // A draft that the record does not describe came after it; the block's file already holds what was recorded.
      const std::string draft = DraftOf(*block);
      if (FileExists(draft) && ToHex(Sha256(ReadFile(draft).value_or(""))) != digest) {
        RemoveFile(draft);
        continue;
      }
      named.push_back(*block);
    }
  } else if (record) {
    LogError("The save commit record cannot be read, and is set aside");
    RenameFile(CommitRecordPath(), CommitRecordPath() + ".unreadable");
  }
  if (record) {
    LogInfo("Completing the save of {0} blocks that was under way", named.size());
    isRecordLeft = true;
    if (!PutDraftsInPlace(named)) return false;
  }
  // What is left was written without a record: an unfinished save, which never happened.
  if (isFirstLook) {
    for (const ESaveData block : AllSaveBlocks()) {
      if (FileExists(DraftOf(block))) RemoveFile(DraftOf(block));
    }
  }
  return true;
}

BlockFiles::ReadResult BlockFiles::Read(ESaveData block) {
  using enum ReadResult::Status;
  const std::lock_guard lock(mutex);
  CompleteRecordedCommit();
  // Where the folder cannot be changed, a commit that could not be completed is read from its drafts.
  const bool isInDraft = states[ToInt(block)].isInDraft;
  const std::string path = isInDraft ? DraftOf(block) : PathOf(block);
  if (!FileExists(path)) return {Missing};

  std::string problem;
  for (const SaveCipher* key : {&cipher, &legacyCipher}) {
    try {
      const std::string plain = key->Decrypt(Checked(ReadFile(path), "the file cannot be read"));
      return {key == &cipher ? Loaded : LoadedWithLegacyKey, nrbf::Read(plain, BlockType(block))};
    } catch (const std::exception& error) {
      if (problem.empty()) problem = error.what();
    }
  }
  if (!isInDraft) SetUnreadableFileAside(block);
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
  CompleteRecordedCommit();
  states[ToInt(block)] = {.ticket = TakeTicket()};

  const std::string path = PathOf(block);
  const std::string earlierVersion = JoinPath(folder, Format("{0}.dat", BlockName(block)));
  for (const std::string& file : {path, earlierVersion, path + ".tmp", path + ".bak"}) DeleteFile(block, file);
  for (const std::string& name : ListFolder(folder)) {
    if (name.starts_with(UnreadableName(block))) DeleteFile(block, JoinPath(folder, name));
  }
}

}  // namespace zorvane
