#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/format.h"
#include "platform/log.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number);
  }
  bool IsOpen() const { return number >= 0; }

  const int number;
};

std::mutex hookMutex;
WriteFailureHook failureHook;
LastingStepHook lastingStepHook;

void Tell(LastingStep step, const std::string& path) {
  std::unique_lock lock(hookMutex);
  const LastingStepHook hook = lastingStepHook;
  lock.unlock();
  if (hook) hook(step, path);
}

bool MayRun(WriteStep step, const std::string& path) {
  std::unique_lock lock(hookMutex);
  const WriteFailureHook hook = failureHook;
  lock.unlock();
  if (!hook || !hook(step, path)) return true;
  errno = EIO;
  return false;
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// `path` names the file for the failure hook, which may be other than the one written.
bool WriteAndFlush(const std::string& file, const std::string& path, std::string_view bytes) {
  if (!MayRun(WriteStep::Create, path) || !ClearName(file)) return false;
  const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!descriptor.IsOpen()) return false;
  if (!MayRun(WriteStep::Write, path) || !WriteAll(descriptor, bytes)) return false;
  if (!MayRun(WriteStep::Flush, path) || fsync(descriptor.number) != 0) return false;
  Tell(LastingStep::Flushed, file);
  return true;
}

bool RenameChecked(const std::string& from, const std::string& to, const std::string& path) {
  if (!MayRun(WriteStep::Rename, path) || rename(from.c_str(), to.c_str()) != 0) return false;
  Tell(LastingStep::Renamed, to);
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, size_t limit) {
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen() || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  std::string bytes(std::min<size_t>(status.st_size, limit), '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = read(file.number, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) return {};
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

FileKind KindAt(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  return S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other;
}

OwnFile ReadOwnFile(const std::string& path, size_t limit) {
  using enum OwnFile::Status;
  // A device is never opened, since opening some does something; what is opened is looked at again.
  switch (KindAt(path)) {
    case FileKind::Missing:
      return {Missing};
    case FileKind::Regular:
      break;
    default:
      return {NotAFile};
  }
  const Descriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen()) return {errno == ENOENT ? Missing : errno == ELOOP ? NotAFile : Failed};
  if (fstat(file.number, &status) != 0) return {Failed};
  if (!S_ISREG(status.st_mode)) return {NotAFile};
  if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > limit) return {TooLarge};
  OwnFile answer{Read, std::string(status.st_size, '\0')};
  for (size_t filled = 0; filled < answer.bytes.size();) {
    const ssize_t count = read(file.number, answer.bytes.data() + filled, answer.bytes.size() - filled);
    if (count < 0 && errno != EINTR) return {Failed};
    if (count == 0) answer.bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return answer;
}

bool SetAside(const std::string& path, std::string* aside) {
  if (KindAt(path) == FileKind::Missing) return true;
  constexpr int kMostAside = 1000;
  const std::string first = path + ".unreadable";
  std::string target = first;
  for (int number = 2; KindAt(target) != FileKind::Missing; ++number) {
    if (number > kMostAside) return false;
    target = Format("{0}.{1}", first, number);
  }
  if (!RenameChecked(path, target, target)) return false;
  if (aside) *aside = target;
  return true;
}

bool ClearName(const std::string& path) {
  switch (KindAt(path)) {
    case FileKind::Missing:
      return true;
    case FileKind::Folder:
      return SetAside(path);
    default:
      return RemoveFile(path);
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".tmp";
  // A rename replaces a file, a link or a FIFO at the name itself, but not a folder.
  const bool isInTheWay = KindAt(path) == FileKind::Folder;
  if (!WriteAndFlush(draft, path, bytes) || (isInTheWay && !SetAside(path)) || !RenameChecked(draft, path, path)) {
    LogWarning("Could not write {0}: {1}", path, std::generic_category().message(errno));
    unlink(draft.c_str());
    return false;
  }
  // The rename itself is only lasting once the folder is flushed.
  FlushFolder(ParentFolder(path));
  return true;
}

bool WriteFileFlushed(const std::string& path, std::string_view bytes) {
  if (!WriteAndFlush(path, path, bytes)) {
    LogWarning("Could not write {0}: {1}", path, std::generic_category().message(errno));
    unlink(path.c_str());
    return false;
  }
  return true;
}

void FlushFolder(const std::string& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.number);
}

void SetWriteFailureHook(WriteFailureHook hook) {
  const std::lock_guard lock(hookMutex);
  failureHook = std::move(hook);
}

namespace {
std::atomic<bool> isStorageFailing = false;
std::atomic<uint64_t> storageTroubleRuns = 0;
}  // namespace

void NoteStorageWrite(bool isWritten) {
  const bool wasFailing = isStorageFailing.exchange(!isWritten);
  if (!isWritten && !wasFailing) ++storageTroubleRuns;
}

uint64_t StorageTroubleRuns() { return storageTroubleRuns; }

void SetLastingStepHook(LastingStepHook hook) {
  const std::lock_guard lock(hookMutex);
  lastingStepHook = std::move(hook);
}

bool FileExists(const std::string& path) { return FileSize(path).has_value(); }

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<int64_t> FileSize(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return status.st_size;
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return FolderExists(path);
}

bool RenameFile(const std::string& from, const std::string& to) { return RenameChecked(from, to, to); }

bool KeepAs(const std::string& path, const std::string& copy) {
  if (!ClearName(copy) || !MayRun(WriteStep::Rename, copy)) return false;
  if (link(path.c_str(), copy.c_str()) != 0) return RenameChecked(path, copy, copy);
  Tell(LastingStep::Renamed, copy);
  return true;
}

bool RemoveFile(const std::string& path) {
  if (!MayRun(WriteStep::Remove, path)) return KindAt(path) == FileKind::Missing;
  if (unlink(path.c_str()) != 0) return errno == ENOENT;
  Tell(LastingStep::Removed, path);
  return true;
}

bool RemoveFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path += name;
}

std::string ParentFolder(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

bool IsPlainFileName(std::string_view name) {
  constexpr size_t kLongestName = 200;
  constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         name.find_first_not_of(kAllowed) == std::string_view::npos;
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  path = (error ? "/tmp" : parent) / "zorvane-XXXXXX";
  if (!mkdtemp(path.data())) LogError("Could not make the temporary folder {0}", path);
}

TemporaryFolder::~TemporaryFolder() { RemoveFolder(path); }

}  // namespace zorvane
