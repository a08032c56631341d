#include "bake/picture_opaque_rect.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace zorvane::bake {
namespace {

// Both in pixels from the top left, the ends left out.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Size() const { return (right - left) * (bottom - top); }
};

constexpr std::size_t kHeaderEnd = 33;  // the signature and the header chunk
constexpr char kChunkType[] = "opAq";

// The largest rectangle of wholly opaque pixels: for each row, the opaque run above each pixel makes a skyline, whose
// largest rectangle is found with a stack.
Area LargestOpaque(const Bitmap& bitmap) {
  std::vector<int> height(bitmap.width + 1, 0);
  std::vector<int> stack;
  Area best;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) height[x] = bitmap.Alpha(x, y) == 255 ? height[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= bitmap.width; ++x) {
      while (!stack.empty() && height[stack.back()] >= height[x]) {
        const int tall = height[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const Area here{left, y + 1 - tall, x, y + 1};
        if (tall > 0 && here.Size() > best.Size()) best = here;
      }
      stack.push_back(x);
    }
  }
  return best;
}

void PutBigEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

std::string WithOpaqueRect(std::string png, const Bitmap& bitmap) {
  const bool transparent =
      std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](uint32_t p) { return p >> 24 != 255; });
  const Area opaque = LargestOpaque(bitmap);
  if (!transparent || opaque.Size() == 0 || png.size() < kHeaderEnd) return png;

  std::string chunk = kChunkType;
  for (const int side : {opaque.left, opaque.top, opaque.right, opaque.bottom}) PutBigEndian(chunk, side, 2);
  std::string whole;
  PutBigEndian(whole, static_cast<std::uint32_t>(chunk.size() - 4), 4);
  whole += chunk;
  PutBigEndian(whole, crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())), 4);
  png.insert(kHeaderEnd, whole);
  return png;
}

}  // namespace zorvane::bake
