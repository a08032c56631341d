#include "engine/draw/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>

#include "engine/draw/atlas_decoding.h"

namespace zorvane {
namespace {

constexpr int kGlyphPageSize = Atlas::kPageSize / 2;
constexpr int kWhiteSize = Atlas::kWhiteSize;
constexpr int kPageSize = Atlas::kPageSize;
constexpr int kLevelCount = Atlas::kLevelCount;
constexpr float kOutlineSteps = 4;

// The budget. What a map's view takes at its finest hardly grows with the screen, which shows the same pictures with
// fewer texels to a pixel once they are at their own size; what does grow is the interface drawn over it.
constexpr std::size_t kMegabyte = 1 << 20;
// Pictures are as detailed as on a screen of at most this many pixels, and never less than this share of that on a
// larger one; text is always drawn at the screen's own.
constexpr float kMostDetailedPixels = 1.5e6f;
constexpr float kLeastDetail = 0.85f;
constexpr std::size_t kBudgetFloor = 80 * kMegabyte;
constexpr std::size_t kBudgetPerScreenPixel = 20;
// What a scene keeps at hand for its whole life takes at most this share of the budget.
constexpr float kKeptShare = 0.3f;
constexpr float kPackingWaste = 1.3f;
constexpr std::size_t kMostGlyphBytes = 16 * kMegabyte;

// The time that this thread has worked: what it spends on a texture, whatever else the machine runs meanwhile.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer) : renderer(renderer), decoder(std::make_unique<Decoder>()), budget(kBudgetFloor) {}

Atlas::~Atlas() {
  decoder.reset();
  for (const auto& page : pages) SDL_DestroyTexture(page->texture);
}

void Atlas::SetScreenSize(Vec2 size) {
  budget = std::min(kBudgetFloor + static_cast<std::size_t>(size.x * size.y) * kBudgetPerScreenPixel, budgetLimit);
  detail = std::clamp(std::sqrt(kMostDetailedPixels / std::max(size.x * size.y, 1.f)), kLeastDetail, 1.f);
}

void Atlas::BeginFrame() {
  if (pages.empty()) {
    loading = true;
    MakePages();
    loading = false;
  }
  ++frame;
  frameUploadSeconds = 0;
  Finish();
}

// Textures are slow to make, so they are made before the first frame and while scenes load, up to the budget: a glyph
// page held in reserve, so that new text needs no texture made in a frame, and the rest for pictures.
void Atlas::MakePages() {
  if (!HasRoomForGlyphs() && Bytes() + PageBytes(kGlyphPageSize, kGlyphPageSize) <= budget)
    AddPage(kGlyphPageSize, kGlyphPageSize);
  while (Bytes() + PageBytes(kPageSize, kPageSize) <= budget) AddPage(kPageSize, kPageSize);
}

bool Atlas::HasRoomForGlyphs() const {
  return std::any_of(pages.begin(), pages.end(),
                     [](const auto& page) { return page->width == kGlyphPageSize && page->use == Use::Free; });
}

const Atlas::Patch* Atlas::Picture(Sprite sprite, int level, bool grey, bool exact) {
  level = std::clamp(level, 0, kLevelCount - 1);
  const Sprite::File* file = &sprite.GetFile();
  // Threads that draw at once note the same frame, mostly on the same pages: it is read before it is written, so that
  // they do not take its line of memory from each other.
  const auto drawn = [&](Patch& patch) {
    for (std::int64_t* last : {&patch.lastDrawn, &patch.page->lastDrawn}) {
      std::atomic_ref<std::int64_t> noted(*last);
      if (noted.load(std::memory_order_relaxed) != frame) noted.store(frame, std::memory_order_relaxed);
    }
    return &patch;
  };
  // Nothing is added to the table here, so that the threads can all look in it.
  const auto found = pictures[grey].find(file);
  Levels* levels = found == pictures[grey].end() ? nullptr : &found->second;
  if (levels && (*levels)[level].texture) return drawn((*levels)[level]);

  const std::scoped_lock lock(asking);
  const Request request{file, grey, level};
  Job* job = Pending(request);
  if (job) job->askedAt = frame;
  if (!exact && levels) {
    // The finer of two equally near levels, which is sharp if anything.
    for (int step = 1; step < kLevelCount; ++step) {
      for (const int near : {level - step, level + step}) {
        if (near < 0 || near >= kLevelCount || !(*levels)[near].texture) continue;
        if (!job) Ask(request, true, false);
        return drawn((*levels)[near]);
      }
    }
  }
  // A job that waits for room or time is tried once more for a snapshot, which cannot do without it; else it waits.
  if (job && job->roomless && (!exact || std::exchange(job->retriedAt, frame) == frame)) return nullptr;
  wantedExactly = wantedExactly || exact;
  const bool listed = std::any_of(wanted.begin(), wanted.end(), [&](const Request& other) {
    return other.file == file && other.grey == grey && other.level == level;
  });
  if (!listed) wanted.push_back(request);
  return nullptr;
}

Vec2 Atlas::Patch::TextureSize() const { return {static_cast<float>(page->width), static_cast<float>(page->height)}; }

const Atlas::GlyphPatch& Atlas::Glyph(fonts::Glyph glyph, int pixelSize, float outline) {
  const int outlineSteps = static_cast<int>(std::lround(outline * kOutlineSteps));
  const auto [entry, isNew] = glyphs.try_emplace({glyph.face, glyph.index, pixelSize, outlineSteps});
  static const GlyphPatch none;
  if (isNew && holdingGlyphs) {
    glyphs.erase(entry);
    missedGlyphs = true;
    return none;
  }
  if (isNew) {
    const auto [bitmap, topLeft] = fonts::Rasterise(glyph, pixelSize, outlineSteps / kOutlineSteps);
    if (bitmap.width > 0) {
      const auto patch = Store(bitmap.Bordered(), {bitmap.width, bitmap.height}, Use::Glyphs);
      if (!patch) {
        // Drawn in a later frame, once there is room for it.
        glyphs.erase(entry);
        return none;
      }
      entry->second = {*patch, {topLeft - Vec2{0, bitmap.height}, topLeft + Vec2{bitmap.width, 0}}};
    }
  }
  if (Page* page = entry->second.patch.page) std::atomic_ref(page->lastDrawn).store(frame, std::memory_order_relaxed);
  return entry->second;
}

int Atlas::LevelFor(float shrink) const {
  return std::min(std::ilogb(std::max(shrink / detail * 1.2f, 1.f)), kLevelCount - 1);
}

void Atlas::Expect(const std::vector<ExpectedPicture>& expected) {
  // What the last scene asked for and no worker has begun is dropped; what is under way is stored as any other.
  for (auto job = jobs.begin(); job != jobs.end();) {
    if ((*job)->keptLevel < 0 || (*job)->claimed.exchange(true)) {
      (*job)->keptLevel = -1;
      ++job;
      continue;
    }
    std::erase(pending[(*job)->request.file], job->get());
    if (pending[(*job)->request.file].empty()) pending.erase((*job)->request.file);
    job = jobs.erase(job);
  }
  for (auto& page : pages) {
    for (Shelf& shelf : page->shelves) {
      for (Slot& slot : shelf.slots) slot.kept = false;
    }
  }
  // The finest levels that fit, all coarsened together.
  std::unordered_map<const Sprite::File*, std::pair<int, int>> levels;  // kept, first
  for (const auto& [sprite, far, first] : expected) {
    if (!sprite || far <= 0) continue;
    auto [entry, isNew] = levels.try_emplace(&sprite.GetFile(), kLevelCount, kLevelCount);
    entry->second.first = std::min(entry->second.first, LevelFor(sprite.Pixels().x / far));
    if (first > 0) entry->second.second = std::min(entry->second.second, LevelFor(sprite.Pixels().x / first));
  }
  const auto bytesAt = [&](int coarser) {
    std::size_t bytes = 0;
    for (const auto& [file, level] : levels) {
      const int at = std::min(level.first + coarser, kLevelCount - 1);
      bytes += PageBytes((static_cast<int>(file->pixels.x) >> at) + 2, (static_cast<int>(file->pixels.y) >> at) + 2);
    }
    return bytes * kPackingWaste;
  };
  int coarser = 0;
  while (coarser < kLevelCount - 1 && bytesAt(coarser) > budget * kKeptShare) ++coarser;

  std::vector<std::shared_ptr<Job>> first;
  for (const auto& [file, level] : levels) {
    if (level.second < kLevelCount && !pictures[false][file][level.second].texture) {
      Ask({file, false, level.second}, false, false);
      first.push_back(jobs.back());
    }
  }
  for (const auto& [file, level] : levels) {
    const Request request{file, false, std::min(level.first + coarser, kLevelCount - 1)};
    if (const Patch& stored = pictures[false][file][request.level]; stored.texture) {
      stored.page->shelves[stored.shelf].slots[stored.slot].kept = true;
    } else if (Job* job = Pending(request)) {
      job->keptLevel = request.level;
    } else {
      Ask(request, false, true);
    }
  }
  // The first view is ready when the scene opens.
  loading = true;
  MakePages();
  RunNow(first, false);
  loading = false;
}

bool Atlas::Store(Job& job, bool inTime) {
  auto [file, grey, level] = job.request;
  bool all = true;
  // The finest first: where it finds no room or no time, a coarser one may.
  for (std::size_t i = 0; i < job.levels.size(); ++i) {
    Bitmap& bitmap = job.levels[i];
    const bool later =
        inTime && &bitmap != &job.levels.back() &&
        frameUploadSeconds + PageBytes(bitmap.width, bitmap.height) / uploadBytesPerSecond > kUploadSecondsPerFrame;
    if (later) {
      all = false;
    } else if (bitmap.width > 0 && !pictures[grey][file][level].texture) {
      // Making room may forget the picture's other levels, and with them its entry: it is looked up again.
      const auto patch =
          Store(bitmap, job.ExactSize(level), Use::Pictures, Request{file, grey, level}, job.outlines.at(i));
      if (patch) {
        patch->page->shelves[patch->shelf].slots[patch->slot].kept = level == job.keptLevel;
        pictures[grey][file][level] = *patch;
      }
      all = all && patch;
    }
    if (pictures[grey][file][level].texture) bitmap = {};
    ++level;
  }
  return all;
}

void Atlas::Trim() {
  // What the scene that is going drew no longer counts as being in sight.
  frame += 2;
  // Glyphs are kept from scene to scene, as long as they take little of the budget: once the page held in reserve has
  // been taken, another is made for the next scene, or past that share they are drawn afresh on the same textures.
  std::size_t glyphBytes = 0;
  for (const auto& page : pages) glyphBytes += page->width == kGlyphPageSize ? PageBytes(page->width, page->height) : 0;
  loading = true;
  if (!HasRoomForGlyphs() && glyphBytes + PageBytes(kGlyphPageSize, kGlyphPageSize) > kMostGlyphBytes) {
    for (const auto& page : pages) {
      if (page->use == Use::Glyphs) Evict(*page);
    }
  } else if (!HasRoomForGlyphs() && MakeRoom(PageBytes(kGlyphPageSize, kGlyphPageSize))) {
    AddPage(kGlyphPageSize, kGlyphPageSize);
  }
  MakeRoom(0);
  MakePages();
  loading = false;
}

std::size_t Atlas::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& page : pages) bytes += PageBytes(page->width, page->height);
  return bytes;
}

std::optional<Atlas::Patch> Atlas::Store(const Bitmap& bordered, Vec2 exactSize, Use use, std::optional<Request> owner,
                                         const Outline& outline) {
  const int w = bordered.width;
  const int h = bordered.height;
  const auto place = Place(w, h, use);
  if (!place) return std::nullopt;
  const auto [page, shelf, slot] = *place;
  page->lastDrawn = std::max(page->lastDrawn, frame - 1);
  page->shelves[shelf].slots[slot].owner = owner;

  const SDL_Rect area{page->shelves[shelf].slots[slot].x, page->shelves[shelf].top, w, h};
  const double start = ThreadSeconds();
  SDL_UpdateTexture(page->texture, &area, bordered.pixels.data(), w * sizeof(Pixel));
  const double seconds = ThreadSeconds() - start;
  Uploaded(seconds);
  // Small copies are slower by the byte; the rate is what it has been of late.
  if (seconds > 0) uploadBytesPerSecond += (PageBytes(w, h) / seconds - uploadBytesPerSecond) / 16;
  page->shelves[shelf].slots[slot].written = ++counts.changes;
  const Vec2 texel{1.f / page->width, 1.f / page->height};
  const Vec2 topLeft{area.x + 1, area.y + 1};
  return Patch{page->texture,
               {(topLeft + Vec2{0, exactSize.y}) * texel, (topLeft + Vec2{exactSize.x, 0}) * texel},
               texel * (kWhiteSize / 2.f),
               std::all_of(bordered.pixels.begin(), bordered.pixels.end(), [](Pixel p) { return p.a == 255; }),
               outline,
               page,
               shelf,
               slot,
               frame - 1};
}

std::optional<Atlas::Spot> Atlas::Place(int w, int h, Use use) {
  const auto tryPages = [&](bool loose) -> std::optional<Spot> {
    for (auto& candidate : pages) {
      if (candidate->use != use || candidate->huge) continue;
      if (const auto spot = candidate->Reserve(w, h, loose)) return Spot{candidate.get(), spot->first, spot->second};
    }
    return std::nullopt;
  };
  const auto onEmpty = [&](Page& page) {
    page.use = use;
    const auto spot = page.Reserve(w, h).value_or(std::pair{0, 0});
    return Spot{&page, spot.first, spot.second};
  };
  if (w > kPageSize || h + kWhiteSize > kPageSize) {
    // A picture too big to share a page gets one of its own, which goes again when it is forgotten.
    const int width = std::max(w, kWhiteSize);
    const int height = h + kWhiteSize;
    if (!MakeRoom(PageBytes(width, height))) return std::nullopt;
    Page& page = AddPage(width, height);
    page.huge = true;
    return onEmpty(page);
  }
  if (const auto spot = tryPages(false)) return spot;
  // Glyphs are small: pages of their own, a quarter of the others.
  const int size = use == Use::Glyphs && std::max(w, h) <= kGlyphPageSize ? kGlyphPageSize : kPageSize;
  const auto free = [&]() -> Page* {
    for (auto& candidate : pages) {
      if (candidate->use == Use::Free && !candidate->huge && candidate->width == size) return candidate.get();
    }
    return nullptr;
  };
  if (size == kGlyphPageSize) {
    if (Page* page = free()) return onEmpty(*page);
    if (!MakeRoom(PageBytes(size, size))) return std::nullopt;
    return onEmpty(AddPage(size, size));
  }
  if (Page* page = free()) return onEmpty(*page);
  if (Bytes() + PageBytes(kPageSize, kPageSize) <= budget) return onEmpty(AddPage(kPageSize, kPageSize));

  // Past the budget: room on a taller shelf, or the room of what was drawn the longest time ago, or a whole page of
  // such.
  if (const auto spot = tryPages(true)) return spot;
  for (const bool loose : {false, true}) {
    if (use == Use::Pictures && EvictFor(w, h, loose)) {
      if (const auto spot = tryPages(loose)) return spot;
    }
  }
  // What was given back may have emptied a page.
  if (Page* page = free()) return onEmpty(*page);
  Page* oldest = nullptr;
  for (auto& candidate : pages) {
    if (candidate->use != Use::Pictures || candidate->huge || !OutOfSight(*candidate)) continue;
    if (!oldest || candidate->lastDrawn < oldest->lastDrawn) oldest = candidate.get();
  }
  if (oldest) {
    Evict(*oldest);
    return onEmpty(*oldest);
  }
  // Textures of other sizes give back their room for a new page.
  if (MakeRoom(PageBytes(kPageSize, kPageSize))) return onEmpty(AddPage(kPageSize, kPageSize));
  // Last, all that is out of sight on a page, those with the least in sight first, in case what it leaves joins.
  std::vector<std::pair<std::size_t, Page*>> order;
  for (auto& candidate : pages) {
    if (candidate->use != use || candidate->huge) continue;
    std::size_t inSight = 0;
    for (const Shelf& shelf : candidate->shelves) {
      for (const Slot& slot : shelf.slots) inSight += InSight(slot) ? PageBytes(slot.width, shelf.height) : 0;
    }
    order.emplace_back(inSight, candidate.get());
  }
  std::sort(order.begin(), order.end());
  for (const auto& [inSight, page] : order) {
    if (!GiveBackOutOfSight(*page)) continue;
    if (page->use == Use::Free) return onEmpty(*page);
    if (const auto spot = page->Reserve(w, h, true)) return Spot{page, spot->first, spot->second};
  }
  return std::nullopt;
}

void Atlas::Uploaded(double seconds) {
  counts.uploadSeconds += seconds;
  if (loading) counts.loadingSeconds += seconds;
  frameUploadSeconds += seconds;
}

std::uint64_t Atlas::LastChangeWithin(const SDL_Texture* texture, std::span<const Rect> parts) const {
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const auto& held) { return held->texture == texture; });
  if (found == pages.end()) return counts.changes;
  const Page& page = **found;
  std::uint64_t last = page.made;
  for (const Rect& part : parts) {
    // In texels. Filtering reads half a texel further, which is the border that each picture is stored with, in its
    // own slot.
    const float left = std::min(part.min.x, part.max.x) * page.width - 0.5f;
    const float right = std::max(part.min.x, part.max.x) * page.width + 0.5f;
    const float top = std::min(part.min.y, part.max.y) * page.height - 0.5f;
    const float bottom = std::max(part.min.y, part.max.y) * page.height + 0.5f;
    for (const Shelf& shelf : page.shelves) {
      if (shelf.top >= bottom || shelf.top + shelf.height <= top) continue;
      for (const Slot& slot : shelf.slots) {
        if (slot.x < right && slot.x + slot.width > left) last = std::max(last, slot.written);
      }
    }
  }
  return last;
}

Atlas::Page& Atlas::AddPage(int width, int height) {
  const double start = ThreadSeconds();
  ++counts.pagesMade;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const SDL_Rect corner{0, 0, kWhiteSize, kWhiteSize};
  const Bitmap white = Bitmap::Filled(kWhiteSize, kWhiteSize, {255, 255, 255, 255});
  SDL_UpdateTexture(texture, &corner, white.pixels.data(), kWhiteSize * sizeof(Pixel));
  auto page = std::make_unique<Page>();
  page->texture = texture;
  page->width = width;
  page->height = height;
  page->used = kWhiteSize;
  page->lastDrawn = frame - 1;
  // A new texture may take the place of one given back.
  page->made = ++counts.changes;
  pages.emplace_back(std::move(page));
  counts.mostBytes = std::max(counts.mostBytes, Bytes());
  Uploaded(ThreadSeconds() - start);
  return *pages.back();
}

}  // namespace zorvane
