// Files and folders. Paths are plain strings parted by '/', contents are strings of bytes, and nothing throws.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The file's first `limit` bytes; empty when it cannot be read. Never waits on a FIFO or a device.
std::optional<std::string> ReadFile(const std::string& path, size_t limit = SIZE_MAX);

// What stands at a name, without following a link.
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindAt(const std::string& path);

// Reads a file of the data folder, which holds whatever a player put there: only a regular file standing at the name
// itself, never what a link points to, and only when it holds at most `limit` bytes.
struct OwnFile {
  enum class Status { Read, Missing, NotAFile, TooLarge, Failed };
  Status status = Status::Missing;
  std::string bytes;
};
OwnFile ReadOwnFile(const std::string& path, size_t limit);

// Moves whatever stands at the name, of any kind, to "<path>.unreadable" or, when that is taken, "<path>.unreadable.2"
// and so on, which it tells in `aside`. Answers whether the name is free, also when nothing stood there.
bool SetAside(const std::string& path, std::string* aside = nullptr);
// Frees the name for a file of our own: removes a file, a link, a FIFO or a device, and sets a folder aside.
bool ClearName(const std::string& path);

// Writes beside `path`, flushes to the disk and renames, so a crash or a full disk leaves either the old file or the
// new one. The folder must exist. A failure is logged and leaves nothing behind. Neither this nor the next writes
// through a link: the new file is made afresh, in the place of whatever stood at its name.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Writes the whole file and flushes it to the disk, in place. A failure is logged and leaves nothing behind.
bool WriteFileFlushed(const std::string& path, std::string_view bytes);
// Makes the renames and removals in the folder last.
void FlushFolder(const std::string& path);

// Lets tests make the writes fail as a full or read-only disk would: a step for which the hook answers true fails. It
// covers the writes above, RenameFile and RemoveFile. An empty hook ends that.
enum class WriteStep { Create, Write, Flush, Rename, Remove };
using WriteFailureHook = std::function<bool(WriteStep step, const std::string& path)>;
void SetWriteFailureHook(WriteFailureHook hook);

// Lets a test follow the steps that make a write last: it is told once a file has been written and flushed, once it
// has been renamed and once it has been removed. The hook runs on the thread that wrote. An empty hook ends that.
enum class LastingStep { Flushed, Renamed, Removed };
using LastingStepHook = std::function<void(LastingStep step, const std::string& path)>;
void SetLastingStepHook(LastingStepHook hook);

// Whatever else keeps the player's data, such as the built-in service host's database, tells here whether a write of it
// worked, from any thread. The game tells the player of each run of failures.
void NoteStorageWrite(bool isWritten);
// How many runs of failures have begun.
uint64_t StorageTroubleRuns();

// Both follow links.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
// The names of the files and folders directly inside, sorted.
std::vector<std::string> ListFolder(const std::string& path);
bool MakeFolders(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Gives the file at `path` a second name, `copy`, in the place of whatever stood there; where the disk cannot, moves it
// there instead. Answers whether the file is at `copy`.
bool KeepAs(const std::string& path, const std::string& copy);
// Both answer whether the thing is gone, also when it never was there.
bool RemoveFile(const std::string& path);
bool RemoveFolder(const std::string& path);

std::string JoinPath(std::string_view folder, std::string_view name);
std::string ParentFolder(std::string_view path);
// Whether a name from outside is safe to join to a folder: letters, digits, '_', '-' and '.', but no leading dot.
bool IsPlainFileName(std::string_view name);

// A fresh private folder under the system's temporary folder, removed with all it holds when this object ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }
  std::string PathOf(std::string_view name) const { return JoinPath(path, name); }

 private:
  std::string path;
};

}  // namespace zorvane
