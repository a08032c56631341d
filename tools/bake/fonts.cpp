#include "bake/project.h"

namespace zorvane::bake {

void BakeFonts(Project& project) {
  const fs::path fredoka = project.root / "node_modules/@fontsource/fredoka";
  const std::pair<const char*, fs::path> files[] = {
      {"Fonts/Latin.woff", fredoka / "files/fredoka-latin-600-normal.woff"},
      {"Fonts/Korean.ttf", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
      {"Fonts/Chinese.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
      {"Licences/Fredoka.txt", fredoka / "LICENSE"},
  };
  for (const auto& [key, source] : files) project.baker.PutInstalledFile(key, source);

  // Slim installations leave out the packages' documentation, so the other notices are kept with the content.
  for (const fs::path& notice : FilesBelow(project.root / "content/licences")) {
    project.baker.Put("Licences/" + notice.filename().string(), ReadFile(notice));
  }
}

}  // namespace zorvane::bake
