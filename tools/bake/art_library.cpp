/*
 * Turns keys into finished drawings. The constructor indexes our SVG files, alias lines and the
 * icon package; Load reads a drawing on first request and keeps it. Reading recurses: FromSvg and
 * FromAlias come back to Load for the drawings they place, and Styled colours and outlines those
 * before they are written in. The indexes stay fixed after construction, while the loaded drawings
 * change under the mutex.
 */
#include "bake/art_library.h"

#include <algorithm>

namespace zorvane::bake {
namespace {

// Opens the recipe of PictureJob. It has to change when the same SVG would give other PNG bytes,
// or pictures already in the cache go on being used.
constexpr std::string_view kPictureVersion = "picture 1, opaque rect\n";
constexpr double kIconUnits = 32;
constexpr int kIconPixels = 256;

// The text that follows `lead` in `record`, up to `end`.
std::string_view Between(std::string_view record, std::string_view lead, std::string_view end) {
  // A missing `lead` gives an empty view. A missing `end` gives the rest of the record, as substr
  // takes npos for no limit.
  const size_t at = record.find(lead);
  if (at == record.npos) return {};
  record.remove_prefix(at + lead.size());
  return record.substr(0, record.find(end));
}

// Removes the option it reads, so that what stays in `options` is a palette.
std::string Take(Palette& options, const std::string& name) {
  const auto node = options.extract(name);
  return node ? node.mapped() : "";
}

// `outline` reads "width" or "width,colour", the width in hundredths of the drawing's longer side.
Drawing Styled(const Drawing& drawing, const Palette& palette, const std::string& outline) {
  // Recolouring comes first, so the palette cannot change the outline's colour. With "2,#fff" on a
  // 32 by 16 view box, the width is 2 / 100 * 32 = 0.64 units.
  const Drawing coloured = drawing.Recoloured(palette);
  if (outline.empty()) return coloured;
  const std::vector<std::string> parts = Split(outline, ",");
  const double width = ParseNumber(parts[0]) / 100 * std::max(drawing.viewBox.width, drawing.viewBox.height);
  return parts.size() > 1 ? coloured.Outlined(width, parts[1]) : coloured.Outlined(width);
}

// `text` reads "x,y,width,height" in hundredths of `whole`.
Box PartOf(const Box& whole, const std::string& text) {
  if (text.empty()) return whole;
  const std::vector<std::string> parts = Split(text, ",");
  if (parts.size() != 4) throw ContentError("box=" + text + " should read box=x,y,width,height");
  const auto share = [&](int i) { return ParseNumber(parts[i]) / 100; };
  return {whole.x + share(0) * whole.width, whole.y + share(1) * whole.height, share(2) * whole.width,
          share(3) * whole.height};
}

}  // namespace

ArtLibrary::ArtLibrary(const fs::path& root, Baker& baker) {
  const fs::path folder = root / "content/art";
  const auto add = [&](const std::string& key, const Source& source) {
    // emplace keeps the definition found first; a later one is reported and dropped.
    const auto [earlier, isNew] = sources.emplace(key, source);
    if (!isNew) baker.Report(source.origin, key + " is already defined by " + earlier->second.origin);
  };
  for (const fs::path& file : FilesBelow(folder)) {
    const std::string origin = file.lexically_relative(root).string();
    if (file.extension() == ".svg") add(file.lexically_relative(folder).replace_extension().string(), {origin, file});
    if (file.extension() != ".aliases") continue;
    for (const Line& line : ContentLines(ReadFile(file))) {
      const std::string where = origin + ":" + std::to_string(line.number);
      const size_t equals = line.text.find(" = ");
      if (equals == line.text.npos) {
        baker.Report(where, "should read key = drawing");
      } else {
        // The empty path marks an alias, and Read tells the two kinds of source apart by it.
        add(std::string(Trim(line.text.substr(0, equals))), {where, {}, line.text.substr(equals + 3)});
      }
    }
  }
  baker.Attempt("package.json", [&] { IndexIcons(root / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"); });
}

// Parsing nine megabytes of JSON would take longer than all the rest of a bake with nothing to do. The package's
// version is pinned, so its records are found by their indentation.
void ArtLibrary::IndexIcons(const fs::path& iconFile) {
  constexpr std::string_view kRecordStart = "\t\t\"";
  constexpr std::string_view kRecordEnd = "\n\t\t}";
  // The views in `icons` point into this string, so it must not change while the library lives.
  iconSet = ReadFile(iconFile);
  std::string_view rest = iconSet;
  for (size_t end = rest.find(kRecordEnd); end != rest.npos; end = rest.find(kRecordEnd)) {
    const std::string_view record = rest.substr(0, end + 1);
    icons.emplace(std::string(kIconPrefix) += Between(record, kRecordStart, "\""), record);
    rest.remove_prefix(end + kRecordEnd.size());
  }
}

Drawing ArtLibrary::ReadIcon(std::string_view record) const {
  const std::string_view parent = Between(record, "\t\"parent\": \"", "\"");
  if (!parent.empty()) return ReadIcon(icons.at(std::string(kIconPrefix) += parent));
  const std::string_view line = Between(record, "\t\"body\": \"", "\n");
  // rfind finds the quote that closes the JSON string, past the escaped ones inside it.
  const std::string body = ReplaceAll(std::string(line.substr(0, line.rfind('"'))), "\\\"", "\"");
  return {{0, 0, kIconUnits, kIconUnits}, body, kIconPixels, kIconPixels};
}

bool ArtLibrary::Has(const std::string& key) const { return sources.contains(key) || icons.contains(key); }

const Drawing& ArtLibrary::Load(const std::string& key) {
  // The mutex is recursive because Read comes back here on the same thread for a placed drawing.
  // It is held for the whole read, so a key found in `loading` belongs to this thread's own chain
  // of calls: if a places b and b places a, the second Load of a throws instead of recursing
  // without end.
  const std::lock_guard lock(mutex);
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  if (!loading.insert(key).second) throw ContentError(key + " places itself");
  try {
    Drawing drawing = Read(key);
    loading.erase(key);
    // Entries are never removed and a map does not move its nodes, so the reference lasts as long
    // as the library.
    return loaded[key] = std::move(drawing);
  } catch (...) {
    // Left in the set, the key of a broken drawing would be reported as placing itself on the next
    // request.
    loading.erase(key);
    throw;
  }
}

Drawing ArtLibrary::Read(const std::string& key) {
  if (const auto found = sources.find(key); found != sources.end()) {
    const Source& source = found->second;
    return source.file.empty() ? FromAlias(source.alias) : FromSvg(ReadFile(source.file));
  }
  if (const auto found = icons.find(key); found != icons.end()) return ReadIcon(found->second);
  std::vector<std::string> known;
  for (const auto& [name, source] : sources) known.push_back(name);
  for (const auto& [name, record] : icons) known.push_back(name);
  throw ContentError("there is no drawing " + key + Suggestions(key, known));
}

Drawing ArtLibrary::FromSvg(std::string_view svg) {
  Drawing drawing = Drawing::Parse(svg);
  drawing.body = RewriteTags(drawing.body, "<use", [&](Tag use) {
    const auto target = use.attributes.find("href");
    const bool isLocal = target == use.attributes.end() || target->second.starts_with('#');
    return isLocal ? use.Text() : Place(std::move(use));
  });
  return drawing;
}

std::string ArtLibrary::Place(Tag use) {
  // Take removes the attributes dealt with here. Those that remain, a transform for instance, go
  // onto the group around the placed drawing.
  const Drawing& source = Load(use.Take("href"));
  const Drawing drawing = Styled(source, ParsePalette(use.Take("recolour")), use.Take("outline"));
  const double x = ParseNumber(use.Take("x", "0"));
  const double y = ParseNumber(use.Take("y", "0"));
  const std::string width = use.Take("width");
  const std::string height = use.Take("height", width);
  const std::string placed = width.empty() ? drawing.PlacedAt(x, y, ParseNumber(use.Take("scale", "1")))
                                           : drawing.FittedInto({x, y, ParseNumber(width), ParseNumber(height)});
  return Tag{"g", use.attributes}.Text() + placed + "</g>";
}

Drawing ArtLibrary::FromAlias(std::string_view definition) {
  Drawing result;
  for (const std::string& layerText : Split(definition, " + ")) {
    const std::string_view text = Trim(layerText);
    const std::string key(text.substr(0, text.find(' ')));
    Palette options = ParsePalette(text.substr(key.size()));
    const std::string size = Take(options, "size");
    const std::string box = Take(options, "box");
    const std::string outline = Take(options, "outline");
    const Drawing layer = Styled(Load(key), options, outline);
    // The first layer sets the view box and the pixel size. Later layers are fitted into that view
    // box, or into the part of it that their box names.
    if (result.body.empty()) {
      result = layer;
      if (!box.empty()) result.body = layer.FittedInto(PartOf(layer.viewBox, box));
    } else {
      result.body += layer.FittedInto(PartOf(result.viewBox, box));
    }
    // The size is that of the longer side in pixels: 64 on a 32 by 16 view box gives 64 / 32 = 2
    // pixels a unit, so 64 by 32.
    if (!size.empty())
      result = result.AtScale(ParseNumber(size) / std::max(result.viewBox.width, result.viewBox.height));
  }
  return result;
}

std::map<std::string, std::string> ArtLibrary::Origins() const {
  std::map<std::string, std::string> origins;
  for (const auto& [key, source] : sources) origins[key] = source.origin;
  return origins;
}

Job PictureJob(const std::string& key, Drawing drawing, const std::string& origin) {
  // The key names the product, so one drawing under two keys needs two recipes. The text must be
  // built before the lambda moves `drawing` away.
  std::string recipe = std::string(kPictureVersion) + key + "\n" + drawing.Svg();
  return {origin, std::move(recipe), [key, drawing = std::move(drawing)](Products& products) {
            products.Write(key + ".png", drawing.Rasterise().Png());
          }};
}

}  // namespace zorvane::bake
