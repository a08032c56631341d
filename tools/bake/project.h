// What the steps of the bake share, and the steps themselves in the order in which `BakeAll` runs them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art_library.h"
#include "bake/baker.h"
#include "bake/string_table.h"
#include "bake/table_set.h"

namespace zorvane::bake {

struct Options {
  // The checkout: the folder that holds content/, src/ and node_modules/.
  fs::path root;
  fs::path output;
  fs::path cache;
  // Also fail for content that is missing rather than wrong.
  bool strict = false;
};

struct Project {
  explicit Project(const Options& options);

  // A path below the checkout as faults name it.
  std::string Origin(const fs::path& file) const { return file.lexically_relative(root).string(); }

  fs::path root;
  bool strict;
  Baker baker;
  ArtLibrary art;
  // A step that derives rows or texts adds them to these before they are written.
  TableSet tables;
  StringTable strings;
  // The text of the files that may name content keys, by origin.
  std::map<std::string, std::string> sources;
};

// Content keys that begin with `prefix` and are written out in the game's code or in the content, each with a file and
// line that holds it.
std::map<std::string, std::string> KeysInSources(const Project& project, std::string_view prefix);

void BakePictures(Project& project);
void BakeFonts(Project& project);
void BakeSounds(Project& project);
// Maps drawn by hand, from content/maps/. They replace composed ones of the same key.
void BakeDrawnMaps(Project& project);
void BakeStrings(Project& project);
void BakeTables(Project& project);
// Every quest must be issued and have its objects on its map, and every area must come to open.
void CheckStories(Project& project);
// The Korean lines of every speaker that the glossary names keep the speaker's register.
void CheckVoices(Project& project);
// Every sound that the sources name must have been baked; in a strict bake, every picture too.
void CheckKeysInSources(Project& project);

// Returns the faults found; none means that the output folder is complete.
std::vector<std::string> BakeAll(const Options& options);

}  // namespace zorvane::bake
