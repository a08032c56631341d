/*
 * Reads the chapter files under content/chapters once and keeps them by number. Library files are
 * read first, because each chapter starts from a copy of what they define. Each file is read in
 * its own Attempt, under the origin that its faults belong to.
 */
#include "bake/maps/shelf.h"

namespace zorvane::bake::maps {

Shelf::Shelf(const fs::path& root, Baker& baker) {
  const fs::path folder = root / "content/chapters";
  const auto read = [&](const fs::path& file, Volume& volume) {
    const std::string text = ReadFile(file);
    volume.text += text;
    volume.chapter.Read(ParseScript(text, file.lexically_relative(root).string()));
  };
  library.origin = "content/chapters/library";
  for (const fs::path& file : FilesBelow(folder / "library", ".library")) {
    baker.Attempt(library.origin, [&] { read(file, library); });
  }
  for (const fs::path& file : FilesBelow(folder, ".chapter")) {
    // The text starts empty, so a volume's text holds its own file and not the library's.
    Volume volume{file.lexically_relative(root).string(), "", library.chapter};
    baker.Attempt(volume.origin, [&] {
      read(file, volume);
      // emplace keeps the volume that came first, and the later file with the same number is the
      // one reported.
      const auto [earlier, isNew] = volumes.emplace(volume.chapter.Id(), volume);
      if (!isNew) throw ContentError("has the same number as " + earlier->second.origin);
    });
  }
}

const Volume& Shelf::Get(int chapter) const {
  if (!volumes.contains(chapter)) throw ContentError("there is no chapter " + std::to_string(chapter));
  return volumes.at(chapter);
}

const Volume& Shelf::SceneryOf(const Volume& volume) const {
  // A chapter without a scenery option is its own scenery; with scenery=3 it borrows that of
  // chapter 3, which must exist.
  return Get(volume.chapter.Get("chapter").Number("scenery", volume.chapter.Id()));
}

}  // namespace zorvane::bake::maps
