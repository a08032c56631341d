/*
 * Reads pictures by content key into premultiplied RGBA bitmaps, and makes smaller, bordered, grey
 * or PNG-encoded versions of them. Load takes the whole file through SDL_image, brings it to one
 * byte order and then multiplies alpha in. SizeOf and OpaqueRectOf read only the first bytes of a
 * PNG, and SizeOf falls back to a full Load for other formats. Halved and Bordered return new
 * bitmaps, while MakeGrey changes its own.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/content/content.h"

namespace zorvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kPngHeightAt = 20;
constexpr std::size_t kPngHeaderSize = 24;
constexpr std::size_t kPngHeaderEnd = 33;
constexpr std::size_t kOpaqueRectSize = 8;

// Copies the bytes out because `at` need not be aligned. The caller must have checked that four
// bytes follow it.
std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return SDL_SwapBE32(value);
}

// Rounds to the nearest: 200 at alpha 128 is 25600 + 127 over 255, which gives 100. At alpha 255 a
// channel keeps its value.
std::uint8_t Times(std::uint8_t channel, std::uint8_t alpha) { return (channel * alpha + 127) / 255; }

// The decoders' own lazy start is not safe on several threads at once.
void StartDecoders() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

std::optional<Bitmap> Bitmap::Load(const std::string& key) {
  StartDecoders();
  const auto bytes = content::Read(key);
  if (!bytes) return std::nullopt;
  // The stream reads straight from `bytes`, which therefore has to outlive the decoding; SDL_TRUE
  // lets the loader close the stream.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE),
                  SDL_FreeSurface);
  // RGBA32 means the bytes r, g, b, a in memory on any machine, which is the layout of Pixel and
  // what allows the plain copy below. A failed conversion leaves null, caught by the next check.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap = Filled(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Row by row, since a surface may pad its rows to a pitch wider than the pixels.
    std::memcpy(&bitmap.At(0, y), static_cast<char*>(surface->pixels) + y * surface->pitch,
                bitmap.width * sizeof(Pixel));
  }
  for (Pixel& p : bitmap.pixels) {
    if (p.a != 255) p = {Times(p.r, p.a), Times(p.g, p.a), Times(p.b, p.a), p.a};
  }
  return bitmap;
}

std::optional<Vec2> Bitmap::SizeOf(const std::string& key) {
  const auto head = content::ReadHead(key, kPngHeaderSize);
  if (!head) return std::nullopt;
  if (head->size() == kPngHeaderSize && head->starts_with("\x89PNG")) {
    return Vec2{ReadBigEndian(*head, kPngWidthAt), ReadBigEndian(*head, kPngHeightAt)};
  }
  const auto bitmap = Load(key);
  return bitmap ? std::optional(Vec2{bitmap->width, bitmap->height}) : std::nullopt;
}

std::optional<Rect> Bitmap::OpaqueRectOf(const std::string& key) {
  // A chunk's length and type, four bytes each, come before its data, so the data starts at 41 and
  // 49 bytes are needed in all. The note is found only if its chunk directly follows the header.
  constexpr std::size_t kDataAt = kPngHeaderEnd + 8;
  const auto head = content::ReadHead(key, kDataAt + kOpaqueRectSize);
  if (!head || head->size() != kDataAt + kOpaqueRectSize || !head->starts_with("\x89PNG") ||
      ReadBigEndian(*head, kPngHeaderEnd) != kOpaqueRectSize || head->compare(kPngHeaderEnd + 4, 4, "opAq") != 0)
    return std::nullopt;
  // Side n is a big-endian 16-bit number: the bytes 1 and 44 make 300. The cast to unsigned keeps
  // bytes above 127 from turning negative where char is signed.
  const auto side = [&](int n) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>((*head)[at]); };
    return static_cast<float>(byte(kDataAt + 2 * n) << 8 | byte(kDataAt + 2 * n + 1));
  };
  const Vec2 size{ReadBigEndian(*head, kPngWidthAt), ReadBigEndian(*head, kPngHeightAt)};
  // Sides that reach past the picture are cut to its size, and a rectangle left empty by that
  // counts as none.
  const Rect rect = Rect{{side(0), side(1)}, {side(2), side(3)}}.Intersection({{}, size});
  if (rect.Width() <= 0 || rect.Height() <= 0) return std::nullopt;
  return rect;
}

// Odd sizes round up, and the last column or row is then averaged with itself: a width of 5 gives
// 3, whose last pixel takes column 4 twice. The 2 added before dividing by 4 rounds to the
// nearest.
Bitmap Bitmap::Halved() const {
  Bitmap half = Filled((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &pixels[2 * y * width];
    const Pixel* lower = &pixels[std::min(2 * y + 1, height - 1) * width];
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
        return (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) / 4;
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Bitmap Bitmap::Bordered() const {
  Bitmap bordered = Filled(width + 2, height + 2);
  for (int y = 0; y < bordered.height; ++y) {
    // Clamping repeats the first and last rows above and below, so the corners are filled too. The
    // bitmap needs at least one pixel, or there is no edge to repeat.
    const Pixel* row = &pixels[std::clamp(y - 1, 0, height - 1) * width];
    bordered.At(0, y) = row[0];
    std::copy_n(row, width, &bordered.At(1, y));
    bordered.At(width + 1, y) = row[width - 1];
  }
  return bordered;
}

void Bitmap::MakeGrey() {
  // The weights add up to 256, so white stays 255, and a premultiplied grey cannot exceed its
  // alpha.
  for (Pixel& p : pixels) p.r = p.g = p.b = (77 * p.r + 151 * p.g + 28 * p.b) / 256;
}

std::string Bitmap::EncodePng() const {
  StartDecoders();
  // The surface borrows the pixels without copying them, and saving only reads them, hence the
  // const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Even a picture that does not compress at all fits in this.
  std::string png(pixels.size() * sizeof(Pixel) * 9 / 8 + height + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  // The stream is kept open here because its position afterwards tells how long the PNG is. A
  // failure gives an empty string.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
  png.resize(saved ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return png;
}

}  // namespace zorvane
