#include "engine/draw/atlas.h"

#include <SDL.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kPageSize = 2064;  // four map tiles of 512 with their borders
constexpr int kWhiteSize = 4;
constexpr int kLevelCount = 7;
constexpr int kLevelsAhead = 2;  // stored along with the one asked for, so that shrinking needs no second decoding
constexpr float kOutlineSteps = 4;

// A batch is collected a fixed number of frames after its start, so that the pages come out the same in every run.
constexpr float kPixelsInBatch = 400'000;
constexpr std::size_t kBatchesUnderWay = 4;
constexpr std::size_t kMostBytesForExpected = 120 << 20;

// The levels from `first` on, each with its border.
std::vector<Bitmap> Decode(const Sprite::File& file, bool grey, int first) {
  auto bitmap = Bitmap::Load(file.path);
  if (!bitmap) {
    LogError("The picture {0} cannot be decoded.", file.path);
    return {Bitmap::Filled(3, 3)};
  }
  if (grey) bitmap->MakeGrey();
  std::vector<Bitmap> levels;
  for (int level = 0; level < kLevelCount && level <= first + kLevelsAhead; ++level) {
    if (level > 0) bitmap = bitmap->Halved();
    if (level >= first) levels.push_back(bitmap->Bordered());
  }
  return levels;
}

}  // namespace

struct Atlas::Batch {
  std::vector<Request> requests;
  std::future<std::vector<std::vector<Bitmap>>> decoded;
};

Atlas::Atlas(SDL_Renderer* renderer) : renderer(renderer) {}
Atlas::~Atlas() { Clear(); }

const Atlas::Patch* Atlas::Picture(Sprite sprite, int level, bool grey) {
  level = std::clamp(level, 0, kLevelCount - 1);
  const Sprite::File* file = &sprite.GetFile();
  Levels& levels = pictures[grey][file];
  levels.resize(kLevelCount);
  if (levels[level].texture) return &levels[level];

  const bool listed = std::any_of(wanted.begin(), wanted.end(), [&](const Request& request) {
    return request.file == file && request.grey == grey && request.level <= level &&
           level <= request.level + kLevelsAhead;
  });
  if (!listed) wanted.push_back({file, grey, level});
  return nullptr;
}

const Atlas::GlyphPatch& Atlas::Glyph(fonts::Glyph glyph, int pixelSize, float outline) {
  const int outlineSteps = static_cast<int>(std::lround(outline * kOutlineSteps));
  const auto [entry, isNew] = glyphs.try_emplace({glyph.face, glyph.index, pixelSize, outlineSteps});
  if (isNew) {
    const auto [bitmap, topLeft] = fonts::Rasterise(glyph, pixelSize, outlineSteps / kOutlineSteps);
    if (bitmap.width > 0) {
      entry->second = {Store(bitmap.Bordered(), {bitmap.width, bitmap.height}),
                       {topLeft - Vec2{0, bitmap.height}, topLeft + Vec2{bitmap.width, 0}}};
    }
  }
  return entry->second;
}

bool Atlas::LoadWanted() {
  if (wanted.empty()) return false;
  std::vector<std::vector<Bitmap>> decoded(wanted.size());
  {
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
      for (std::size_t i; (i = next++) < wanted.size();)
        decoded[i] = Decode(*wanted[i].file, wanted[i].grey, wanted[i].level);
    };
    std::vector<std::jthread> threads(std::min<std::size_t>(std::thread::hardware_concurrency(), wanted.size() - 1));
    for (auto& thread : threads) thread = std::jthread(decodeSome);
    decodeSome();
  }

  for (std::size_t i = 0; i < wanted.size(); ++i) Store(wanted[i], decoded[i]);
  wanted.clear();
  return true;
}

int Atlas::LevelFor(float shrink) { return std::min(std::ilogb(std::max(shrink * 0.95f, 1.f)), kLevelCount - 1); }

void Atlas::Expect(const std::vector<std::pair<Sprite, float>>& widths) {
  batches.clear();
  expected.clear();
  for (const auto& [sprite, width] : widths) {
    if (sprite && width > 0) expected.push_back({&sprite.GetFile(), false, LevelFor(sprite.Pixels().x / width)});
  }
  std::reverse(expected.begin(), expected.end());
}

void Atlas::LoadAhead() {
  if (Bytes() > kMostBytesForExpected) expected.clear();
  if (batches.size() == kBatchesUnderWay || (expected.empty() && !batches.empty())) {
    const auto decoded = batches.front().decoded.get();
    for (std::size_t i = 0; i < decoded.size(); ++i) Store(batches.front().requests[i], decoded[i]);
    batches.erase(batches.begin());
  }

  std::vector<Request> requests;
  for (float pixels = 0; pixels < kPixelsInBatch && !expected.empty(); expected.pop_back()) {
    const Request& next = expected.back();
    const Levels& stored = pictures[next.grey][next.file];
    if (!stored.empty() && stored[next.level].texture) continue;
    requests.push_back(next);
    pixels += next.file->pixels.x * next.file->pixels.y;
  }
  if (requests.empty()) return;
  const auto decodeAll = [requests] {
    std::vector<std::vector<Bitmap>> decoded;
    for (const Request& request : requests) decoded.push_back(Decode(*request.file, request.grey, request.level));
    return decoded;
  };
  batches.push_back({requests, std::async(std::launch::async, decodeAll)});
}

void Atlas::Store(const Request& request, const std::vector<Bitmap>& levels) {
  auto [file, grey, level] = request;
  pictures[grey][file].resize(kLevelCount);
  for (const Bitmap& bitmap : levels) {
    Patch& patch = pictures[grey][file][level];
    // Halving rounds up; the exact size keeps the picture from creeping as the level changes.
    const Vec2 exact = file->pixels / static_cast<float>(1 << level++);
    if (!patch.texture)
      patch = Store(bitmap, {std::min(exact.x, bitmap.width - 2.f), std::min(exact.y, bitmap.height - 2.f)});
  }
}

void Atlas::Clear() {
  for (const Page& page : pages) SDL_DestroyTexture(page.texture);
  pages.clear();
  for (auto& stored : pictures) stored.clear();
  glyphs.clear();
  wanted.clear();
}

std::size_t Atlas::Bytes() const {
  std::size_t bytes = 0;
  for (const Page& page : pages) bytes += sizeof(Pixel) * page.width * page.height;
  return bytes;
}

std::optional<std::pair<int, int>> Atlas::Page::Reserve(int w, int h) {
  const auto suits = [&](const Shelf& shelf) {
    return h <= shelf.height && shelf.height <= h * 3 / 2 + 4 && shelf.used + w <= width;
  };
  auto shelf = std::find_if(shelves.begin(), shelves.end(), suits);
  if (shelf == shelves.end()) {
    if (w > width || used + h > height) return std::nullopt;
    shelf = shelves.insert(shelf, {.top = std::exchange(used, used + h), .height = h});
  }
  return std::pair{std::exchange(shelf->used, shelf->used + w), shelf->top};
}

Atlas::Patch Atlas::Store(const Bitmap& bordered, Vec2 exactSize) {
  Page* page = nullptr;
  std::optional<std::pair<int, int>> corner;
  for (auto candidate = pages.begin(); candidate != pages.end() && !corner; ++candidate) {
    page = &*candidate;
    corner = page->Reserve(bordered.width, bordered.height);
  }
  if (!corner) {
    const bool isHuge = std::max(bordered.width, bordered.height) > kPageSize / 2;
    page = isHuge ? &AddPage(std::max(bordered.width, kWhiteSize), bordered.height + kWhiteSize)
                  : &AddPage(kPageSize, kPageSize);
    corner = page->Reserve(bordered.width, bordered.height);
  }

  const SDL_Rect area{corner->first, corner->second, bordered.width, bordered.height};
  SDL_UpdateTexture(page->texture, &area, bordered.pixels.data(), bordered.width * sizeof(Pixel));
  const Vec2 texel{1.f / page->width, 1.f / page->height};
  const Vec2 topLeft{area.x + 1, area.y + 1};
  return {page->texture,
          {(topLeft + Vec2{0, exactSize.y}) * texel, (topLeft + Vec2{exactSize.x, 0}) * texel},
          texel * (kWhiteSize / 2.f),
          std::all_of(bordered.pixels.begin(), bordered.pixels.end(), [](Pixel p) { return p.a == 255; })};
}

Atlas::Page& Atlas::AddPage(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const SDL_Rect corner{0, 0, kWhiteSize, kWhiteSize};
  const Bitmap white = Bitmap::Filled(kWhiteSize, kWhiteSize, {255, 255, 255, 255});
  SDL_UpdateTexture(texture, &corner, white.pixels.data(), kWhiteSize * sizeof(Pixel));
  return pages.emplace_back(Page{texture, width, height, kWhiteSize});
}

}  // namespace zorvane
