/*
 * Loads the sources that may name content keys, and runs the whole bake. The steps share one
 * Project: they put their outputs and faults into its baker, and the checks then compare tables,
 * texts and sources with what was baked. Packs are made only from a bake without faults.
 */
#include "bake/project.h"

#include <algorithm>
#include <cctype>

#include "bake/maps/maps.h"
#include "bake/packs.h"
#include "bake/table_checks.h"

namespace zorvane::bake {
namespace {

// The parameter is unsigned because isalnum is undefined for negative values, which bytes of UTF-8
// text can have as plain char.
bool IsKeyCharacter(unsigned char letter) {
  return std::isalnum(letter) || letter == '-' || letter == '_' || letter == '/';
}

// A key that ends in a separator or runs into a placeholder is only the start of one that code completes.
bool IsWholeKey(std::string_view key, char next) {
  return std::isalnum(static_cast<unsigned char>(key.back())) && next != '{';
}

}  // namespace

Project::Project(const Options& options)
    : root(options.root),
      strict(options.strict),
      baker(options.output, options.cache),
      art(root, baker),
      tables(baker),
      strings(baker) {
  for (const char* folder : {"src", "tools", "content"}) {
    for (const fs::path& file : FilesBelow(root / folder)) {
      // A drawing takes in what it places, so it asks for no baked key.
      if (file.extension() != ".svg" && file.extension() != ".aliases") sources[Origin(file)] = ReadFile(file) + '\n';
    }
  }
}

std::map<std::string, std::string> KeysInSources(const Project& project, std::string_view prefix) {
  std::map<std::string, std::string> keys;
  for (const auto& [file, text] : project.sources) {
    for (size_t at = text.find(prefix); at != text.npos; at = text.find(prefix, at + 1)) {
      // A match inside a longer word or path is not a key of this prefix.
      if (at > 0 && IsKeyCharacter(text[at - 1])) continue;
      const auto start = text.begin() + at;
      const auto end = std::find_if_not(start, text.end(), IsKeyCharacter);
      const std::string key(start, end);
      // Reading *end is valid because the constructor ends each text with a newline, which is no
      // key character. The first place found is the one reported.
      if (!IsWholeKey(key, *end) || keys.contains(key)) continue;
      keys[key] = file + ":" + std::to_string(1 + std::count(text.begin(), start, '\n'));
    }
  }
  return keys;
}

std::vector<std::string> BakeAll(const Options& options) {
  Project project(options);
  BakePictures(project);
  BakeSounds(project);
  BakeFonts(project);
  BakeMaps(project);
  // Must follow BakeMaps, whose maps it replaces where the keys agree.
  BakeDrawnMaps(project);
  BakeStrings(project);
  BakeTables(project);
  CheckTables(project.tables, project.strings, project.baker, project.strict);
  CheckStories(project);
  CheckVoices(project);
  CheckKeysInSources(project);
  if (project.baker.Faults().empty()) {
    project.baker.RemoveStaleOutputs(kPackFolder);
    BakePacks(project.baker);
  }
  return project.baker.Faults();
}

}  // namespace zorvane::bake
