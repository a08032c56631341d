/*
 * Keeps the save blocks as encrypted files in one folder and saves several of them as one commit.
 * WriteTogether writes .tmp drafts of the blocks and the manifest, then a commit record;
 * PutDraftsInPlace renames the drafts and removes the record. Read, Commit and Delete share the
 * state under the mutex and call CompleteRecordedCommit before they touch the folder, to finish a
 * commit that was cut short. The manifest lists a digest for each block's file and for its
 * .previous copy, which Read and FallBack check.
 */
#include "foundation/save/block_files.h"

#include <algorithm>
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

std::vector<std::string> BlockFileNames() {
  std::vector<std::string> names;
  for (const ESaveData block : AllSaveBlocks()) names.push_back(FileName(block));
  return names;
}

// What a commit writes: the blocks and the manifest.
std::vector<std::string> CommitFileNames() {
  std::vector<std::string> names = BlockFileNames();
  names.emplace_back(SaveManifest::kName);
  return names;
}

std::optional<ESaveData> BlockOfFile(std::string_view name) {
  for (const ESaveData block : AllSaveBlocks()) {
    if (FileName(block) == name) return block;
  }
  return {};
}

// A rename puts a file in the place of a file, a link or a FIFO, but not of a folder.
bool ClearFolderAt(const std::string& path) { return KindAt(path) != FileKind::Folder || SetAside(path); }

std::string Checked(std::optional<std::string> bytes, const char* problem) {
  if (!bytes) throw std::runtime_error(problem);
  return std::move(*bytes);
}

void DeleteFile(ESaveData block, const std::string& path) {
  if (KindAt(path) == FileKind::Missing) return LogInfo("삭제할 데이터 없음 [ {0} ]", BlockName(block));
  if (!RemoveFile(path)) return LogError("Could not delete {0}", path);
  LogInfo("데이터 삭제 완료 [ {0} ]", BlockName(block));
}

}  // namespace

// The IV is the first block of the key, so a file can be read back with the phrase alone. The
// class must declare key before iv, because members are initialised in declaration order.
SaveCipher::SaveCipher(std::string_view phrase) : key(Sha256(phrase)), iv(key.substr(0, kAesBlockSize)) {}

std::string SaveCipher::Encrypt(std::string_view plain) const {
  return Checked(AesEncrypt(plain, key, iv), "encryption failed");
}

std::string SaveCipher::Decrypt(std::string_view encrypted) const {
  return Checked(AesDecrypt(encrypted, key, iv), "decryption failed");
}

BlockFiles::BlockFiles(std::string folder, std::string_view passPhrase, std::string_view legacyPhrase,
                       const std::vector<std::string>& otherPhrases)
    : folder(std::move(folder)) {
  // The first cipher encrypts every save. The others only decrypt, and Decode tries them in this
  // order, the legacy phrase last.
  ciphers.emplace_back(passPhrase);
  for (const std::string& phrase : otherPhrases) ciphers.emplace_back(phrase);
  ciphers.emplace_back(legacyPhrase);
}

std::string BlockFiles::PathOf(ESaveData block) const { return JoinPath(folder, FileName(block)); }

std::string BlockFiles::CommitRecordPath() const { return JoinPath(folder, kCommitRecordName); }

std::string BlockFiles::ManifestPath() const { return JoinPath(folder, SaveManifest::kName); }

BlockFiles::WriteResult BlockFiles::Write(ESaveData block, ValueRef record, uint64_t ticket) {
  return Commit({{block, record, ticket}}).front();
}

std::vector<BlockFiles::WriteResult> BlockFiles::Commit(const std::vector<Draft>& drafts) {
  using enum WriteResult::Status;
  std::vector<WriteResult> answers(drafts.size());
  std::vector<Ready> ready;
  // Encoding touches neither states nor manifest, so it runs before the lock. A draft that fails
  // gets its own answer and the others go on.
  for (size_t index = 0; index < drafts.size(); ++index) {
    try {
      ready.push_back({drafts[index].block, ciphers.front().Encrypt(nrbf::Write(drafts[index].record)), index});
    } catch (const nrbf::Error& error) {
      answers[index] = {SerializeFailed, error.what()};
    } catch (const std::exception& error) {
      answers[index] = {WriteFailed, error.what()};
    }
  }

  const std::lock_guard lock(mutex);
  std::erase_if(ready, [&](const Ready& one) {
    // A newer draft may have been saved while this one was encoded. With ticket 7 here and 9 in
    // states, this one is Superseded and the newer file stays; an equal ticket still passes.
    const bool isPassed = drafts[one.answer].ticket < states[ToInt(one.block)].ticket;
    if (isPassed) answers[one.answer] = {Superseded};
    return isPassed;
  });
  if (ready.empty()) return answers;

  std::optional<std::string> problem;
  // The drafts of an unfinished commit stand at the .tmp names that this one would write. Writing
  // over them would break the digests in its record, so nothing new is written until it is
  // finished.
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

// Returns nothing on success, or the problem as text. A failure before the commit record is
// written removes the drafts and leaves the manifest in memory as it was.
std::optional<std::string> BlockFiles::WriteTogether(const std::vector<Ready>& ready) {
  CommitRecord record;
  SaveManifest next = manifest;
  ++next.commit;
  const auto throwAway = [&] {
    for (const CommitRecord::File& file : record.files) RemoveFile(JoinPath(folder, file.name) + ".tmp");
  };
  for (const Ready& one : ready) {
    const std::string name = FileName(one.block);
    const std::string digest = ToHex(Sha256(one.bytes));
    // The file in place stays as the earlier copy. A file that an earlier game wrote is not in the manifest yet.
    std::string kept;
    if (KindAt(PathOf(one.block)) == FileKind::Regular) {
      const auto listed = manifest.blocks.find(name);
      // The listed digest is used even if the file was damaged since. Such a file becomes
      // .previous under a digest that it does not match, so FallBack will not take it for a good
      // copy.
      kept = listed != manifest.blocks.end() ? listed->second.digest
                                             : ToHex(Sha256(ReadOwnFile(PathOf(one.block), kLongestBlock).bytes));
    }
    next.blocks[name] = {digest, kept};
    // The flag keeps the waiting entry through the first save after FallBack set the file aside. A
    // save without the flag takes the entry off, so that PutAsideFileBack cannot replace newer
    // progress with the old file. Only the entry goes, not the file.
    if (!states[ToInt(one.block)].isFreshAfterAside) {
      std::erase_if(next.aside, [&](const SaveManifest::Aside& aside) { return aside.file == name; });
    }
    // Listed before it is written, so that throwAway also removes a draft that was only half
    // written.
    record.files.push_back({name, digest});
    if (!WriteFileFlushed(DraftOf(one.block), one.bytes)) {
      throwAway();
      return Format("{0} could not be written", name);
    }
  }
  const std::string manifestText = next.Text();
  record.files.push_back({std::string(SaveManifest::kName), ToHex(Sha256(manifestText))});
  // The record goes last, after every draft has been flushed, because its presence says that all
  // the drafts it names are on disk.
  if (!WriteFileFlushed(ManifestPath() + ".tmp", manifestText) ||
      !WriteFileAtomically(CommitRecordPath(), record.Text())) {
    throwAway();
    return "the commit record could not be written";
  }
  // From here on the commit holds, even if the drafts cannot take their places yet: the next commit, or the next
  // start, finishes it first.
  isRecordLeft = true;
  manifest = std::move(next);
  for (const Ready& one : ready) states[ToInt(one.block)].isFreshAfterAside = false;
  if (!PutDraftsInPlace(record)) LogWarning("The saved blocks could not all take their places; they will later");
  return {};
}

// Can run again on the same record, because a missing draft counts as already renamed. After a
// kill between two blocks, the first is passed over and the second is moved.
bool BlockFiles::PutDraftsInPlace(const CommitRecord& record) {
  bool isWhole = true;
  for (const CommitRecord::File& file : record.files) {
    const std::string path = JoinPath(folder, file.name);
    const std::string draft = path + ".tmp";
    const std::optional<ESaveData> block = BlockOfFile(file.name);
    bool isInPlace = KindAt(draft) == FileKind::Missing;
    // The manifest, named last, takes its place only after every block has.
    if (!isInPlace && (block || isWhole)) {
      // What the draft replaces is kept, the earlier copy to fall back on, and the block's file is never missing.
      const bool isKept = !block || KindAt(path) != FileKind::Regular || KeepAs(path, path + ".previous");
      isInPlace = isKept && ClearFolderAt(path) && RenameFile(draft, path);
    }
    if (block) states[ToInt(*block)].isInDraft = !isInPlace;
    isWhole = isWhole && isInPlace;
  }
  if (!isWhole) return false;
  // The renames must be on disk before the record goes. In the other order a power cut could undo
  // a rename with no record left to repeat it.
  FlushFolder(folder);
  isRecordLeft = !RemoveFile(CommitRecordPath());
  return !isRecordLeft;
}

// Checks every file of the record before PutDraftsInPlace moves one, so that a commit is taken
// whole or not at all.
bool BlockFiles::IsWhole(const CommitRecord& record, SaveManifest& drafted) const {
  bool hasManifest = false;
  for (const CommitRecord::File& file : record.files) {
    const std::string path = JoinPath(folder, file.name);
    const std::optional<ESaveData> block = BlockOfFile(file.name);
    const size_t limit = block ? kLongestBlock : SaveManifest::kLongest;
    OwnFile bytes = ReadOwnFile(path + ".tmp", limit);
    // A draft that is gone has taken its place already.
    if (bytes.status == OwnFile::Status::Missing) bytes = ReadOwnFile(path, limit);
    if (bytes.status != OwnFile::Status::Read || ToHex(Sha256(bytes.bytes)) != file.digest) return false;
    std::string problem;
    if (block && !Decode(*block, bytes.bytes, problem)) return false;
    if (block) continue;
    std::optional<SaveManifest> parsed = SaveManifest::Parse(bytes.bytes, BlockFileNames());
    if (!parsed) return false;
    drafted = std::move(*parsed);
    hasManifest = true;
  }
  // An earlier game's record names no manifest; the one in place stands, but for what the commit changed.
  if (!hasManifest) {
    drafted = manifest;
    for (const CommitRecord::File& file : record.files) drafted.blocks[file.name] = {file.digest, ""};
  }
  return true;
}

// Call with the mutex held. The first call also looks over the folder; later ones do work only
// while a record is left. False means that a commit is still pending.
bool BlockFiles::CompleteRecordedCommit() {
  const bool isFirstLook = !std::exchange(isFolderLookedAt, true);
  if (!isFirstLook && !isRecordLeft) return true;
  if (isFirstLook) {
    SetOddThingsAside();
    ReadManifest();
  }

  const OwnFile bytes = ReadOwnFile(CommitRecordPath(), CommitRecord::kLongest);
  if (bytes.status != OwnFile::Status::Missing) {
    std::optional<CommitRecord> record;
    if (bytes.status == OwnFile::Status::Read) record = CommitRecord::Parse(bytes.bytes, CommitFileNames());
    SaveManifest drafted;
    if (record && IsWhole(*record, drafted)) {
      LogInfo("Completing the save of {0} files that was under way", record->files.size());
      manifest = std::move(drafted);
      isRecordLeft = true;
      // Leaving here skips the clean-up below, which would delete drafts that the record still
      // needs.
      if (!PutDraftsInPlace(*record)) return false;
    } else {
      // Whatever it holds, none of it is taken: every block stays as it was.
      LogError("The save commit record cannot be read, and is set aside");
      SetAside(CommitRecordPath());
      isRecordLeft = false;
    }
  }
  // What is left was written without a record: an unfinished save, which never happened.
  if (isFirstLook) {
    for (const std::string& name : CommitFileNames()) ClearName(JoinPath(folder, name) + ".tmp");
    ClearName(CommitRecordPath() + ".tmp");
  }
  return true;
}

void BlockFiles::SetOddThingsAside() {
  std::vector<std::string> names = CommitFileNames();
  names.emplace_back(kCommitRecordName);
  for (const std::string& name : names) {
    for (const std::string& path : {JoinPath(folder, name), JoinPath(folder, name) + ".previous"}) {
      const FileKind kind = KindAt(path);
      if (kind != FileKind::Missing && kind != FileKind::Regular) {
        LogError("Something that is not a file stands at {0}, and is set aside", path);
        SetAside(path);
      }
    }
  }
}

void BlockFiles::ReadManifest() {
  const OwnFile bytes = ReadOwnFile(ManifestPath(), SaveManifest::kLongest);
  if (bytes.status == OwnFile::Status::Missing) return;
  std::optional<SaveManifest> parsed;
  if (bytes.status == OwnFile::Status::Read) parsed = SaveManifest::Parse(bytes.bytes, BlockFileNames());
  if (parsed) {
    manifest = std::move(*parsed);
    return;
  }
  // Without it the blocks are taken as they read, as from an earlier game.
  LogError("The save manifest cannot be read, and is set aside");
  SetAside(ManifestPath());
}

void BlockFiles::WriteManifest() {
  if (!WriteFileAtomically(ManifestPath(), manifest.Text())) LogWarning("The save manifest could not be written");
}

// Takes the first cipher whose plain text also reads as the block's record type, so a key that
// merely yields some bytes does not count.
std::optional<BlockFiles::ReadResult> BlockFiles::Decode(ESaveData block, std::string_view bytes,
                                                         std::string& problem) const {
  using enum ReadResult::Status;
  for (const SaveCipher& cipher : ciphers) {
    try {
      const std::string plain = cipher.Decrypt(bytes);
      return ReadResult{&cipher == &ciphers.front() ? Loaded : LoadedWithOtherKey, nrbf::Read(plain, BlockType(block))};
    } catch (const std::exception& error) {
      if (problem.empty()) problem = error.what();
    }
  }
  return {};
}

BlockFiles::ReadResult BlockFiles::Read(ESaveData block) {
  using enum ReadResult::Status;
  const std::lock_guard lock(mutex);
  CompleteRecordedCommit();
  if (std::optional<ReadResult> putBack = PutAsideFileBack(block)) return std::move(*putBack);

  // Where the folder cannot be changed, a commit that could not be completed is read from its drafts.
  const std::string path = states[ToInt(block)].isInDraft ? DraftOf(block) : PathOf(block);
  const auto listed = manifest.blocks.find(FileName(block));
  const std::string expected = listed != manifest.blocks.end() ? listed->second.digest : "";
  const OwnFile file = ReadOwnFile(path, kLongestBlock);
  switch (file.status) {
    case OwnFile::Status::Missing:
      // No file and no entry means that there is nothing to restore, as for a new player. A listed
      // block whose file is gone has lost data and goes to FallBack.
      if (expected.empty()) return {Missing};
      return FallBack(block, "the file is gone", false);
    case OwnFile::Status::Read:
      break;
    case OwnFile::Status::TooLarge:
      return FallBack(block, "the file is too large", false);
    default:
      return FallBack(block, "the file cannot be read", false);
  }
  // This also catches a file that decodes well but is not the last one saved, such as an older
  // copy put in its place.
  if (!expected.empty() && ToHex(Sha256(file.bytes)) != expected) {
    return FallBack(block, "the file is not the one that was saved", false);
  }
  std::string problem;
  if (std::optional<ReadResult> loaded = Decode(block, file.bytes, problem)) return std::move(*loaded);
  // Only here is a retry worthwhile: the bytes are the ones saved, or were never listed, and a
  // phrase added later may decode them.
  return FallBack(block, problem, true);
}

// Returns the .previous copy if it matches its kept digest and decodes. Otherwise the manifest
// forgets the block, and the answer is Unreadable.
BlockFiles::ReadResult BlockFiles::FallBack(ESaveData block, std::string problem, bool isWorthRetrying) {
  using enum ReadResult::Status;
  const std::string name = FileName(block);
  BlockState& state = states[ToInt(block)];
  std::string aside;
  // While the commit is in its draft, the file in place is not the one that failed, so it stays.
  if (!state.isInDraft) SetUnreadableFileAside(block, &aside);

  const auto listed = manifest.blocks.find(name);
  const std::string kept = listed != manifest.blocks.end() ? listed->second.keptDigest : "";
  const OwnFile previous = kept.empty() ? OwnFile{} : ReadOwnFile(PreviousOf(block), kLongestBlock);
  std::string ignored;
  std::optional<ReadResult> loaded;
  if (previous.status == OwnFile::Status::Read && ToHex(Sha256(previous.bytes)) == kept) {
    loaded = Decode(block, previous.bytes, ignored);
  }
  if (loaded) {
    LogWarning("{0} was damaged ({1}); the copy before it is put back", name, problem);
    // Listed first, so that a kill before the rename finds the copy where it was.
    if (!state.isInDraft && !state.holdsUnreadableFile) {
      // Both digests name the copy. After a kill before the rename, the next Read finds the file
      // gone, comes back here and finds the copy under PreviousOf; after the rename, the file in
      // place matches.
      manifest.blocks[name] = {kept, kept};
      WriteManifest();
      RenameFile(PreviousOf(block), PathOf(block));
    }
    loaded->repair = ReadResult::Repair::PutBack;
    return std::move(*loaded);
  }

  manifest.blocks.erase(name);
  if (isWorthRetrying && !aside.empty()) {
    manifest.aside.push_back({name, std::string(aside.substr(aside.rfind('/') + 1))});
    state.isFreshAfterAside = true;
  }
  if (!state.isInDraft) WriteManifest();
  return {Unreadable, {}, std::move(problem), ReadResult::Repair::NoGoodCopy};
}

// Gives a file that FallBack set aside another chance, for instance once a phrase has been added.
// A file that still does not decode goes on waiting.
std::optional<BlockFiles::ReadResult> BlockFiles::PutAsideFileBack(ESaveData block) {
  const std::string name = FileName(block);
  for (auto aside = manifest.aside.begin(); aside != manifest.aside.end();) {
    if (aside->file != name) {
      ++aside;
      continue;
    }
    const std::string path = JoinPath(folder, aside->name);
    const OwnFile file = ReadOwnFile(path, kLongestBlock);
    std::string ignored;
    std::optional<ReadResult> loaded;
    if (file.status == OwnFile::Status::Read) loaded = Decode(block, file.bytes, ignored);
    if (file.status == OwnFile::Status::Read && !loaded) {
      ++aside;
      continue;
    }
    // Gone, or readable at last: either way it is no longer waiting.
    const std::string asideName = aside->name;
    manifest.aside.erase(aside);
    if (!loaded) {
      WriteManifest();
      return {};
    }
    LogWarning("{0}, set aside earlier, can be read now and is put back", asideName);
    std::erase_if(manifest.aside, [&](const SaveManifest::Aside& other) { return other.file == name; });
    const std::string digest = ToHex(Sha256(file.bytes));
    // What was saved in the meantime is moved aside, not overwritten. If it cannot be moved, the
    // record is still returned but the renaming is left out.
    if (SetAside(PathOf(block))) {
      manifest.blocks[name] = {digest, ""};
      WriteManifest();
      RenameFile(path, PathOf(block));
    }
    loaded->repair = ReadResult::Repair::PutBack;
    return loaded;
  }
  return {};
}

// If the move fails, holdsUnreadableFile makes Commit try it again, and fail the save rather than
// write over the file.
bool BlockFiles::SetUnreadableFileAside(ESaveData block, std::string* aside) {
  const bool isAside = SetAside(PathOf(block), aside);
  states[ToInt(block)].holdsUnreadableFile = !isAside;
  return isAside;
}

void BlockFiles::Delete(ESaveData block) {
  const std::lock_guard lock(mutex);
  // A pending commit is finished first; completed later, it could put the deleted block back.
  CompleteRecordedCommit();
  // The new ticket makes the deletion the latest change: a save that took 7 before Delete took 8
  // is Superseded and cannot bring the old data back.
  states[ToInt(block)] = {.ticket = TakeTicket()};

  const std::string path = PathOf(block);
  const std::string earlierVersion = JoinPath(folder, Format("{0}.dat", BlockName(block)));
  for (const std::string& file : {path, earlierVersion, path + ".tmp", path + ".bak", PreviousOf(block)}) {
    DeleteFile(block, file);
  }
  for (const std::string& name : ListFolder(folder)) {
    if (name.starts_with(UnreadableName(block))) DeleteFile(block, JoinPath(folder, name));
  }
  const std::string name = FileName(block);
  const bool isListed = manifest.blocks.erase(name) > 0;
  // The erase stands first so that it runs even when isListed is true. With both kinds of entry
  // gone, the next Read has no digest to miss and no aside file to put back.
  if (std::erase_if(manifest.aside, [&](const SaveManifest::Aside& aside) { return aside.file == name; }) > 0 ||
      isListed) {
    WriteManifest();
  }
}

}  // namespace zorvane
