// Files and folders. Paths are plain strings parted by '/', contents are strings of bytes, and nothing throws.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The file's first `limit` bytes; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, size_t limit = SIZE_MAX);

// Writes beside `path`, flushes to the disk and renames, so a crash or a full disk leaves either the old file or the
// new one. The folder must exist. A failure is logged and leaves nothing behind.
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

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
// The names of the files and folders directly inside, sorted.
std::vector<std::string> ListFolder(const std::string& path);
bool MakeFolders(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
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
