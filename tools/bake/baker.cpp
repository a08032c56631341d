/*
 * Runs jobs in parallel, keeps their products in cache entries named by a hash of the recipe, and
 * mirrors them into the output folder. Run looks for the entry, Make fills a missing one, and
 * Claim records who made each output before Mirror puts it in place. Exceptions from a job end in
 * Attempt as faults, so the other jobs go on. One mutex guards outputs and faults while jobs run.
 */
#include "bake/baker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace zorvane::bake {
namespace {

constexpr size_t kEntryNameLength = 32;

// Keeps other bakes, and other threads of this one, from making the same cache entry at the same time.
class FileLock {
 public:
  // flock belongs to the open file, and each FileLock opens its own, so threads of one process
  // exclude each other too. Closing the descriptor releases the lock.
  explicit FileLock(const fs::path& path) : descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor < 0) throw ContentError("cannot create " + path.string());
    flock(descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() { close(descriptor); }

 private:
  int descriptor;
};

// Hard-links `target` to `source`, or copies it where the two cannot share a file.
void Mirror(const fs::path& source, const fs::path& target) {
  std::error_code error;
  if (fs::equivalent(source, target, error)) return;
  if (fs::exists(target) && FileStamp(source) == FileStamp(target)) return;
  fs::create_directories(target.parent_path());
  // The old file must go first: a hard link cannot be made over it, and writing into it could
  // alter a cache entry that it is still linked to.
  fs::remove(target);
  fs::create_hard_link(source, target, error);
  if (!error) return;
  fs::copy_file(source, target);
  fs::last_write_time(target, fs::last_write_time(source));
}

std::string KeyBelow(const fs::path& folder, const fs::path& file) { return file.lexically_relative(folder).string(); }

}  // namespace

void Products::Write(const std::string& key, std::string_view bytes) { WriteFile(PathFor(key), bytes); }

fs::path Products::PathFor(const std::string& key) {
  const fs::path path = folder / "files" / key;
  fs::create_directories(path.parent_path());
  return path;
}

fs::path Products::Scratch() {
  fs::create_directories(folder / "scratch");
  return folder / "scratch";
}

void Products::WriteNote(const std::string& name, std::string_view text) { WriteFile(folder / "notes" / name, text); }

std::string Products::Note(const std::string& name) const {
  const fs::path path = folder / "notes" / name;
  // A failed job's Products has no folder, and without the first test the path would be looked up
  // in the working directory.
  return !folder.empty() && fs::exists(path) ? ReadFile(path) : "";
}

Baker::Baker(fs::path outputFolder, fs::path cacheFolder)
    : outputFolder(std::move(outputFolder)), cacheFolder(std::move(cacheFolder)) {
  fs::create_directories(this->outputFolder);
  fs::create_directories(this->cacheFolder);
}

std::vector<Products> Baker::Run(const std::vector<Job>& jobs) {
  std::vector<Products> products(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each index is handed out once and has its own slot in `products`, so the results need no
    // lock and keep the order of the jobs.
    for (size_t i = next++; i < jobs.size(); i = next++) products[i] = Run(jobs[i]);
  };
  std::vector<std::jthread> workers;
  // The calling thread works as well: 3 jobs on 8 cores start 2 workers. An unknown core count
  // reads as 0 and starts none.
  while (workers.size() + 1 < std::min<size_t>(jobs.size(), std::thread::hardware_concurrency())) {
    workers.emplace_back(work);
  }
  work();
  // Clearing joins the threads, which must be done before `products` is returned.
  workers.clear();
  return products;
}

Products Baker::Run(const Job& job) {
  const std::string name = Sha256(job.recipe).substr(0, kEntryNameLength);
  const fs::path entry = cacheFolder / name;
  const bool made = Attempt(job.origin, [&] {
    if (!fs::exists(entry)) Make(job, entry);
    for (const fs::path& file : FilesBelow(entry / "files")) {
      const std::string key = KeyBelow(entry / "files", file);
      // Claiming first makes a conflict throw before the other job's file is replaced. Claim takes
      // the same mutex, which is not recursive, so it has to stay outside the lock below.
      Claim(key, {name, job.origin});
      const std::lock_guard lock(mutex);  // Two jobs with one recipe would race for the file.
      Mirror(file, outputFolder / key);
    }
  });
  return made ? Products(entry) : Products();
}

// An entry appears by a rename, so one that exists is complete.
void Baker::Make(const Job& job, const fs::path& entry) {
  const fs::path lockFile = entry.string() + ".lock";
  const FileLock lock(lockFile);
  // Another bake may have finished the entry while this one waited for the lock.
  if (fs::exists(entry)) return;
  const fs::path partial = entry.string() + ".partial";
  fs::remove_all(partial);
  fs::create_directories(partial);
  Products products(partial);
  job.make(products);
  fs::remove_all(products.Scratch());
  fs::rename(partial, entry);
  // Removed after the rename, so whoever then creates a new lock file finds the entry already
  // there.
  fs::remove(lockFile);
}

void Baker::Put(const std::string& key, std::string_view bytes) {
  Claim(key, {Sha256(bytes), key});
  const fs::path path = outputFolder / key;
  if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

void Baker::Replace(const std::string& key, std::string_view bytes, const std::string& origin) {
  // Forgetting the earlier output keeps Claim from throwing. Put then records the key as origin,
  // which is corrected afterwards.
  outputs.erase(key);
  Put(key, bytes);
  outputs[key].origin = origin;
}

void Baker::PutInstalledFile(const std::string& key, const fs::path& source) {
  // Run has an Attempt of its own, but FileStamp is called before Run is entered.
  Attempt(key, [&] {
    Run({key, key + FileStamp(source), [&](Products& products) { products.Write(key, ReadFile(source)); }});
  });
}

void Baker::Claim(const std::string& key, Output output) {
  const std::lock_guard lock(mutex);
  const auto [earlier, isNew] = outputs.emplace(key, output);
  if (!isNew && earlier->second.version != output.version) {
    throw ContentError(key + " is also made by " + earlier->second.origin);
  }
}

void Baker::Report(const std::string& origin, const std::string& cause) {
  const std::lock_guard lock(mutex);
  faults.push_back(origin + ": " + cause);
}

bool Baker::Attempt(const std::string& origin, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Report(origin, error.what());
    return false;
  }
}

std::vector<std::string> Baker::Faults() const {
  const std::lock_guard lock(mutex);
  std::vector<std::string> sorted = faults;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  return sorted;
}

void Baker::RemoveStaleOutputs(std::string_view spared) {
  for (const fs::path& file : FilesBelow(outputFolder)) {
    const std::string key = KeyBelow(outputFolder, file);
    // The test is a plain prefix: "raw" would also spare "raw2/a.png", while "raw/" would not.
    if (!outputs.contains(key) && !key.starts_with(spared)) fs::remove(file);
  }
}

std::string HashOfFolder(const fs::path& folder) {
  std::string all;
  // The zero bytes mark where a name and its contents end, so bytes cannot shift between them and
  // leave the hash the same.
  for (const fs::path& file : FilesBelow(folder)) all += KeyBelow(folder, file) + '\0' + ReadFile(file) + '\0';
  return Sha256(all);
}

}  // namespace zorvane::bake
