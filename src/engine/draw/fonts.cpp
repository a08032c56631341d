/*
 * Finds which font file has a character, measures it in ems and renders it through FreeType as
 * white pixels with alpha. Find remembers the Glyph for each character, and Kerning and Rasterise
 * use its face number and index to get back to the same font. One shared Library holds the faces,
 * the stroker and the remembered glyphs; nothing here locks it, so calls must not overlap.
 */
#include "engine/draw/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <unordered_map>

#include "engine/content/content.h"
#include "platform/log.h"

namespace zorvane::fonts {
namespace {

// FreeType counts outline positions in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct FaceFile {
  const char* key;
  int index;
  float thickening;  // in ems
};

constexpr int kTraditionalChineseFace = 3;
// The order is the order of search, and Glyph::face is a position in this array, so kKorean has to
// follow any reordering.
constexpr std::array kFaceFiles{FaceFile{"Fonts/Latin.woff", 0, 0}, FaceFile{"Fonts/Korean.ttf", 0, 0.035f},
                                FaceFile{"Fonts/Chinese.ttc", kTraditionalChineseFace, 0}};
constexpr int kKorean = 1;

class Library {
 public:
  Library() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
  }
  // FT_Done_FreeType also closes the faces, which still refer to their bytes; those are members
  // and are released only after this body.
  ~Library() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // A face is read when it is first needed: the Chinese one is large.
  FT_Face Face(int number) {
    auto& [bytes, face, tried] = faces[number];
    // Marked as tried before reading, so a font that fails is logged once and gives null from then
    // on.
    if (!std::exchange(tried, true)) {
      bytes = content::Read(kFaceFiles[number].key).value_or("");
      // FreeType does not copy the data, so `bytes` must stay unchanged for as long as the face is
      // open.
      if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes),
                             kFaceFiles[number].index, &face)) {
        LogError("The font {0} cannot be read.", kFaceFiles[number].key);
      }
    }
    return face;
  }

  FT_Stroker stroker = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;

 private:
  struct Loaded {
    std::string bytes;
    FT_Face face = nullptr;
    bool tried = false;
  };

  FT_Library library = nullptr;
  std::array<Loaded, kFaceFiles.size()> faces;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// The Korean face has these too, but sets them on the baseline; Traditional Chinese centres them.
bool IsChinesePunctuation(char32_t c) { return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65); }

Glyph LookUp(char32_t character) {
  for (int number = 0; number < std::ssize(kFaceFiles); ++number) {
    if (number == kKorean && IsChinesePunctuation(character)) continue;
    const FT_Face face = TheLibrary().Face(number);
    const unsigned index = face ? FT_Get_Char_Index(face, character) : 0;
    // Index 0 is a font's missing glyph. Without scaling the advance is in font units, so 1024 in
    // a face of 2048 units per em becomes 0.5 below.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
    // The Korean face lists many characters that it draws as blanks.
    if (number == kKorean && face->glyph->outline.n_points == 0) continue;
    return {number, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
  }
  LogError("No font has the character {0}.", static_cast<int>(character));
  // Index 0 and no advance: the character takes no room and draws nothing. Find remembers this
  // too, so it is logged once per character.
  return {};
}

}  // namespace

Glyph Find(char32_t character) {
  auto& glyphs = TheLibrary().glyphs;
  const auto known = glyphs.find(character);
  return known != glyphs.end() ? known->second : glyphs[character] = LookUp(character);
}

float Kerning(Glyph left, Glyph right) {
  // Indices mean something only within their own face, so a pair from two faces gets no kerning.
  if (left.face != right.face || left.index == 0 || right.index == 0) return 0;
  const FT_Face face = TheLibrary().Face(left.face);
  FT_Vector kerning{};
  FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphImage Rasterise(Glyph glyph, int pixelSize, float outline) {
  const FT_Face face = glyph.index ? TheLibrary().Face(glyph.face) : nullptr;
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  // At 40 pixels, 0.035 ems is 1.4 pixels, or 90 units. Emboldening grows the outline to the right
  // and up, and moving it back by half keeps it centred on its place.
  const FT_Pos thickening = std::lround(kFaceFiles[glyph.face].thickening * pixelSize * kSubpixels);
  FT_Outline_Embolden(&face->glyph->outline, thickening);
  FT_Outline_Translate(&face->glyph->outline, -thickening / 2, -thickening / 2);

  FT_Glyph shape = nullptr;
  // Takes a copy out of the face's glyph slot, which the next load overwrites. The copy belongs to
  // this function and has to be freed.
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (outline > 0) {
    // Both sides of the stroke: the outer border alone turns small counters inside out.
    FT_Stroker_Set(TheLibrary().stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces `shape` with its stroked form and frees the one before.
    FT_Glyph_Stroke(&shape, TheLibrary().stroker, true);
  }

  GlyphImage image;
  // On success `shape` becomes a bitmap glyph, which the cast below relies on; on failure it stays
  // an outline and the image stays empty. Either way it is freed once, at the end.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    // A clear margin lets the edges fade when the glyph lands between pixels.
    if (width > 0) image = {Bitmap::Filled(width + 2, height + 2), {rendered.left - 1, rendered.top + 1}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The same coverage in all four channels is white with premultiplied alpha. Rows are
        // stepped by pitch, as they may be padded.
        const std::uint8_t cover = rendered.bitmap.buffer[y * rendered.bitmap.pitch + x];
        image.bitmap.At(x + 1, y + 1) = {cover, cover, cover, cover};
      }
    }
  }
  FT_Done_Glyph(shape);
  return image;
}

}  // namespace zorvane::fonts
