/*
 * Wraps PhysFS behind one reader-writer lock. Mutex() sets the library up on first use, so each
 * public function takes its lock before it touches PhysFS. Reads share the lock, while changes to
 * the mounts hold it alone and so wait until open files are closed.
 */
#include "engine/content/content.h"

#include <physfs.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "platform/log.h"

namespace zorvane::content {
namespace {

// Keeps the file system library alive from its first use until the process ends.
struct Library {
  Library() {
    PHYSFS_init(nullptr);
    PHYSFS_permitSymbolicLinks(1);
  }
  ~Library() { PHYSFS_deinit(); }

  std::shared_mutex mutex;  // A pack cannot be unmounted while one of its files is open.
};

std::shared_mutex& Mutex() {
  static Library library;
  return library.mutex;
}

std::vector<std::string> TakeList(char** list) {
  std::vector<std::string> entries;
  for (char** entry = list; entry && *entry; ++entry) entries.emplace_back(*entry);
  PHYSFS_freeList(list);
  return entries;
}

bool IsFile(const std::string& key) {
  PHYSFS_Stat status;
  return PHYSFS_stat(key.c_str(), &status) && status.filetype != PHYSFS_FILETYPE_DIRECTORY;
}

}  // namespace

bool Mount(const std::string& path) {
  const std::unique_lock lock(Mutex());
  // The 0 puts the path at the front of the search order, where it hides earlier mounts.
  if (PHYSFS_mount(path.c_str(), nullptr, 0)) return true;
  LogWarning("Could not open the content at {0}: {1}", path, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
  return false;
}

void Unmount(const std::string& path) {
  const std::unique_lock lock(Mutex());
  PHYSFS_unmount(path.c_str());
}

void UnmountAll() {
  const std::unique_lock lock(Mutex());
  // TakeList copies the paths first, so the loop does not depend on the list it is shrinking.
  for (const std::string& path : TakeList(PHYSFS_getSearchPath())) PHYSFS_unmount(path.c_str());
}

bool IsPack(const std::string& path) {
  const std::unique_lock lock(Mutex());
  // A path already mounted counts as a pack and must stay mounted. Another is mounted just for the
  // test, and the exclusive lock keeps readers from seeing it.
  return PHYSFS_getMountPoint(path.c_str()) || (PHYSFS_mount(path.c_str(), nullptr, 1) && PHYSFS_unmount(path.c_str()));
}

std::optional<std::string> Read(std::string_view key) { return ReadHead(key, SIZE_MAX); }

std::optional<std::string> ReadHead(std::string_view key, size_t bytes) {
  const std::shared_lock lock(Mutex());
  const std::string path(key);
  if (!IsFile(path)) return {};
  // Declared after the lock, so the file is closed before the lock is released.
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
  const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
  if (length < 0) return {};
  // A 100-byte file read with a limit of 16 gives 16 bytes; an empty file gives an empty string,
  // not a missing value.
  std::string data(std::min<size_t>(length, bytes), '\0');
  if (PHYSFS_readBytes(file.get(), data.data(), data.size()) != std::ssize(data)) return {};
  return data;
}

bool Exists(std::string_view key) {
  const std::shared_lock lock(Mutex());
  return IsFile(std::string(key));
}

std::vector<std::string> List(std::string_view folder) {
  const std::shared_lock lock(Mutex());
  std::vector<std::string> names = TakeList(PHYSFS_enumerateFiles(std::string(folder).c_str()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zorvane::content
