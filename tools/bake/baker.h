// The machinery under every step of the bake. Costly work is a `Job`: its products are kept in a cache shared by all
// checkouts, under the hash of its recipe, and linked into the output folder. The baker also gathers the faults that
// the steps find, so that one run reports them all.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/text.h"

namespace zorvane::bake {

// What a job made: a folder of files under their content keys, and notes, which are kept for later steps of the bake
// (derived rows, measurements) and not shipped.
class Products {
 public:
  explicit Products(fs::path folder = {}) : folder(std::move(folder)) {}

  void Write(const std::string& key, std::string_view bytes);
  // Where an outside program should write the product `key`.
  fs::path PathFor(const std::string& key);
  // A folder for intermediate files, removed when the job ends.
  fs::path Scratch();

  void WriteNote(const std::string& name, std::string_view text);
  // Empty when there is no such note, as after a job that failed.
  std::string Note(const std::string& name) const;

 private:
  fs::path folder;
};

struct Job {
  // The source file (and line) that a failure is blamed on.
  std::string origin;
  // Everything that the products depend on, their keys and the version of the step's code included.
  std::string recipe;
  // Runs on any thread, and only when the cache lacks the recipe. Throws to fail.
  std::function<void(Products&)> make;
};

class Baker {
 public:
  struct Output {
    // Changes whenever the bytes do.
    std::string version;
    std::string origin;
  };

  Baker(fs::path outputFolder, fs::path cacheFolder);

  // Makes or fetches the jobs' products, in parallel, and puts them into the output folder. A job may run jobs itself,
  // but their products are then not part of its own: they are not there on a later run that finds it cached.
  std::vector<Products> Run(const std::vector<Job>& jobs);
  Products Run(const Job& job);

  // Outputs that are not worth caching. A file that is already right is left untouched.
  void Put(const std::string& key, std::string_view bytes);
  // Puts it in place of whatever an earlier step made under that key.
  void Replace(const std::string& key, std::string_view bytes, const std::string& origin);
  void PutInstalledFile(const std::string& key, const fs::path& source);

  void Report(const std::string& origin, const std::string& cause);
  // Runs `work`; what it throws is reported against `origin`. Returns whether it went through.
  bool Attempt(const std::string& origin, const std::function<void()>& work);
  // Each reads "origin: cause"; sorted.
  std::vector<std::string> Faults() const;

  const fs::path& OutputFolder() const { return outputFolder; }
  // By key, with its extension. Not to be read while jobs run.
  const std::map<std::string, Output>& Outputs() const { return outputs; }

  // Deletes what an earlier bake left in the output folder and this one did not make, apart from the folder `spared`.
  void RemoveStaleOutputs(std::string_view spared);

 private:
  void Make(const Job& job, const fs::path& entry);
  void Claim(const std::string& key, Output output);

  fs::path outputFolder;
  fs::path cacheFolder;
  mutable std::mutex mutex;
  std::map<std::string, Output> outputs;
  std::vector<std::string> faults;
};

// A hash of every file below `folder`: a recipe can hold that of a step's own sources in place of a version number.
std::string HashOfFolder(const fs::path& folder);

}  // namespace zorvane::bake
