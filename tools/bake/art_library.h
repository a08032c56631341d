// Finds a drawing by its key: one of our SVG files, a line of an alias file, or an icon of the emoji package. Drawings
// that place others come back with those written in. docs/content.md describes the file formats.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/baker.h"
#include "bake/drawing.h"

namespace zorvane::bake {

inline constexpr std::string_view kIconPrefix = "Icon/";

class ArtLibrary {
 public:
  // Reads the list of our drawings below `root`/content/art; a key defined twice is reported to `baker`.
  ArtLibrary(const fs::path& root, Baker& baker);

  bool Has(const std::string& key) const;
  // Throws for an unknown key or a broken drawing. An icon's view box is 0 0 32 32. Safe on any thread.
  const Drawing& Load(const std::string& key);
  // SVG text that may place other drawings, as one of our files could.
  Drawing FromSvg(std::string_view svg);
  // What stands right of the `=` in an alias file.
  Drawing FromAlias(std::string_view definition);

  // Our own keys, each with the file and line that defines it.
  std::map<std::string, std::string> Origins() const;

 private:
  struct Source {
    std::string origin;
    fs::path file;
    std::string alias;
  };

  void IndexIcons(const fs::path& iconFile);
  Drawing Read(const std::string& key);
  Drawing ReadIcon(std::string_view record) const;
  std::string Place(Tag use);

  std::map<std::string, Source> sources;
  std::string iconSet;
  std::map<std::string, std::string_view> icons;
  std::recursive_mutex mutex;
  std::map<std::string, Drawing> loaded;
  std::set<std::string> loading;
};

// The job that bakes `drawing` to `key`.png.
Job PictureJob(const std::string& key, Drawing drawing, const std::string& origin);

}  // namespace zorvane::bake
