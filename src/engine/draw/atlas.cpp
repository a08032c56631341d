#include "engine/draw/atlas.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kPageSize = 2064;  // four map tiles of 512 with their borders
constexpr int kGlyphPageSize = kPageSize / 2;
constexpr int kWhiteSize = 4;
constexpr int kLevelCount = Atlas::kLevelCount;
constexpr int kLevelsAhead = 1;  // stored along with the one asked for, so that shrinking needs no second decoding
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
// SDL copies what it is given into the texture at once; more than this in one frame would be seen.
constexpr std::size_t kUploadBytesPerFrame = 4 * kMegabyte;
constexpr std::size_t kMostGlyphBytes = 16 * kMegabyte;
// A frame or a scene's load that waits for pictures decodes them on this many threads, each holding a whole picture.
constexpr std::size_t kMostDecodingThreads = 8;
// What the workers decode ahead of need waits in memory until a frame stores it, a few megabytes a frame: they begin
// no more of it while this much waits.
constexpr std::size_t kMostWaitingBytes = 24 * kMegabyte;

std::size_t PageBytes(int width, int height) { return sizeof(Pixel) * width * height; }

// The levels from `first` on, each with its border.
std::vector<Bitmap> Decode(const Sprite::File& file, bool grey, int first, int ahead) {
  auto bitmap = Bitmap::Load(file.path);
  if (!bitmap) {
    LogError("The picture {0} cannot be decoded.", file.path);
    return {Bitmap::Filled(3, 3)};
  }
  if (grey) bitmap->MakeGrey();
  std::vector<Bitmap> levels;
  for (int level = 0; level < kLevelCount && level <= first + ahead; ++level) {
    if (level > 0) bitmap = bitmap->Halved();
    if (level >= first) levels.push_back(bitmap->Bordered());
  }
  return levels;
}

}  // namespace

// One picture to decode, by a worker or by whoever needs it first.
struct Atlas::Job {
  Request request;
  int keptLevel = -1;  // stored where it is not evicted
  int ahead = kLevelsAhead;
  std::atomic<bool> claimed = false;
  std::vector<Bitmap> levels;
  std::size_t bytes = 0;
  std::atomic<std::size_t>* waiting = nullptr;  // what counts the decoded levels that wait, if anything
  std::promise<void> promise;
  std::shared_future<void> done = promise.get_future().share();

  bool Covers(const Request& other) const {
    return request.grey == other.grey && request.level <= other.level && other.level <= request.level + ahead;
  }
  bool IsDone() const { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  void Run(std::atomic<std::size_t>* counter = nullptr) {
    if (claimed.exchange(true)) return;
    levels = Decode(*request.file, request.grey, request.level, ahead);
    for (const Bitmap& level : levels) bytes += PageBytes(level.width, level.height);
    if ((waiting = counter)) *waiting += bytes;
    promise.set_value();
  }
};

// A few threads that take the jobs that a frame is waiting for before those that only prepare.
class Atlas::Decoder {
 public:
  Decoder() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 4, 2u, 4u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
  }
  ~Decoder() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_all();
  }

  void Add(std::shared_ptr<Job> job, bool urgent) {
    {
      const std::scoped_lock lock(mutex);
      (urgent ? this->urgent : later).push_back(std::move(job));
    }
    wake.notify_one();
  }

  // The levels of a job that its worker counted are stored, or dropped.
  void Stored(Job& job) {
    if (!job.waiting) return;
    {
      const std::scoped_lock lock(mutex);
      *std::exchange(job.waiting, nullptr) -= job.bytes;
    }
    wake.notify_all();
  }

 private:
  void Work() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !urgent.empty() || (!later.empty() && waiting < kMostWaitingBytes); });
        if (stopping) return;
        auto& queue = urgent.empty() ? later : urgent;
        job = std::move(queue.front());
        queue.pop_front();
      }
      job->Run(&waiting);
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> urgent;
  std::deque<std::shared_ptr<Job>> later;
  std::atomic<std::size_t> waiting = 0;
  bool stopping = false;
  std::vector<std::jthread> threads;  // last, so that they end before the rest goes
};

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
  if (pages.empty()) MakePages();
  ++frame;
  Finish(kUploadBytesPerFrame);
}

// Textures are slow to make, so they are made before the first frame and while scenes load, up to the budget.
void Atlas::MakePages() {
  while (Bytes() + PageBytes(kPageSize, kPageSize) <= budget) AddPage(kPageSize, kPageSize);
}

const Atlas::Patch* Atlas::Picture(Sprite sprite, int level, bool grey, bool exact) {
  level = std::clamp(level, 0, kLevelCount - 1);
  const Sprite::File* file = &sprite.GetFile();
  Levels& levels = pictures[grey][file];
  const auto drawn = [&](Patch& patch) {
    patch.page->lastDrawn = patch.lastDrawn = frame;
    return &patch;
  };
  if (levels[level].texture) return drawn(levels[level]);

  const Request request{file, grey, level};
  if (!exact) {
    // The finer of two equally near levels, which is sharp if anything.
    for (int step = 1; step < kLevelCount; ++step) {
      for (const int near : {level - step, level + step}) {
        if (near < 0 || near >= kLevelCount || !levels[near].texture) continue;
        if (!Pending(request)) Ask(request, true, false);
        return drawn(levels[near]);
      }
    }
  }
  const bool listed = std::any_of(wanted.begin(), wanted.end(), [&](const Request& other) {
    return other.file == file && other.grey == grey && other.level == level;
  });
  if (!listed) wanted.push_back(request);
  return nullptr;
}

const Atlas::GlyphPatch& Atlas::Glyph(fonts::Glyph glyph, int pixelSize, float outline) {
  const int outlineSteps = static_cast<int>(std::lround(outline * kOutlineSteps));
  const auto [entry, isNew] = glyphs.try_emplace({glyph.face, glyph.index, pixelSize, outlineSteps});
  if (isNew) {
    const auto [bitmap, topLeft] = fonts::Rasterise(glyph, pixelSize, outlineSteps / kOutlineSteps);
    if (bitmap.width > 0) {
      entry->second = {Store(bitmap.Bordered(), {bitmap.width, bitmap.height}, Use::Glyphs),
                       {topLeft - Vec2{0, bitmap.height}, topLeft + Vec2{bitmap.width, 0}}};
    }
  }
  return entry->second;
}

bool Atlas::LoadWanted() {
  if (wanted.empty()) return false;
  std::vector<std::shared_ptr<Job>> needed;
  for (const Request& request : std::exchange(wanted, {})) {
    Job* job = Pending(request);
    if (!job) job = &Ask(request, false, false);
    const auto owner = std::find_if(jobs.begin(), jobs.end(), [&](const auto& held) { return held.get() == job; });
    if (std::find(needed.begin(), needed.end(), *owner) == needed.end()) needed.push_back(*owner);
  }
  RunNow(needed);
  return true;
}

// Runs the jobs on all cores, together with the workers that have begun some of them, and stores each as soon as it is
// done, so that few decoded pictures wait at a time.
void Atlas::RunNow(const std::vector<std::shared_ptr<Job>>& needed) {
  if (needed.empty()) return;
  std::atomic<std::size_t> next = 0;
  const auto decodeSome = [&] {
    for (std::size_t i; (i = next++) < needed.size();) needed[i]->Run();
  };
  std::vector<std::jthread> threads(std::min<std::size_t>(kMostDecodingThreads, needed.size()));
  for (auto& thread : threads) thread = std::jthread(decodeSome);
  for (const auto& job : needed) {
    job->done.wait();
    Finish(*job);
  }
}

// Stores the finished jobs in the order asked, up to about `uploadBytes`.
void Atlas::Finish(std::size_t uploadBytes) {
  std::size_t uploaded = 0;
  for (std::size_t i = 0; i < jobs.size() && uploaded < uploadBytes;) {
    if (!jobs[i]->IsDone()) {
      ++i;
      continue;
    }
    for (const Bitmap& level : jobs[i]->levels) uploaded += PageBytes(level.width, level.height);
    Finish(*jobs[i]);
  }
}

// Stores a finished job and forgets it.
void Atlas::Finish(Job& job) {
  Store(job);
  job.levels.clear();
  decoder->Stored(job);
  auto& mine = pending[job.request.file];
  std::erase(mine, &job);
  if (mine.empty()) pending.erase(job.request.file);
  std::erase_if(jobs, [&](const auto& held) { return held.get() == &job; });
}

Atlas::Job* Atlas::Pending(const Request& request) const {
  const auto found = pending.find(request.file);
  if (found == pending.end()) return nullptr;
  for (Job* job : found->second) {
    if (job->Covers(request)) return job;
  }
  return nullptr;
}

Atlas::Job& Atlas::Ask(const Request& request, bool urgent, bool kept) {
  auto job = std::make_shared<Job>();
  job->request = request;
  if (kept) {
    job->keptLevel = request.level;
    job->ahead = 0;
  }
  jobs.push_back(job);
  pending[request.file].push_back(job.get());
  if (urgent || kept) decoder->Add(job, urgent);
  return *job;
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
  MakePages();
  RunNow(first);
}

void Atlas::Store(const Job& job) {
  auto [file, grey, level] = job.request;
  for (const Bitmap& bitmap : job.levels) {
    // Halving rounds up; the exact size keeps the picture from creeping as the level changes.
    const Vec2 exact = file->pixels / static_cast<float>(1 << level);
    if (!pictures[grey][file][level].texture) {
      // Making room may forget the picture's other levels, and with them its entry: it is looked up again.
      const Patch patch = Store(bitmap, {std::min(exact.x, bitmap.width - 2.f), std::min(exact.y, bitmap.height - 2.f)},
                                Use::Pictures, Request{file, grey, level});
      patch.page->shelves[patch.shelf].slots[patch.slot].kept = level == job.keptLevel;
      pictures[grey][file][level] = patch;
    }
    ++level;
  }
}

void Atlas::Trim() {
  // What the scene that is going drew no longer counts as being in sight.
  frame += 2;
  // Glyphs are kept from scene to scene, as long as they take little room; then they are drawn afresh as needed.
  std::size_t glyphBytes = 0;
  for (const auto& page : pages) glyphBytes += page->use == Use::Glyphs ? PageBytes(page->width, page->height) : 0;
  if (glyphBytes > kMostGlyphBytes) {
    glyphs.clear();
    std::erase_if(pages, [](const auto& page) {
      if (page->use == Use::Glyphs) SDL_DestroyTexture(page->texture);
      return page->use == Use::Glyphs;
    });
  }
  MakeRoom(0);
  MakePages();
}

std::size_t Atlas::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& page : pages) bytes += PageBytes(page->width, page->height);
  return bytes;
}

std::optional<std::pair<int, int>> Atlas::Page::Reserve(int w, int h, bool loose) {
  for (int i = 0; i < std::ssize(shelves); ++i) {
    // An empty shelf that was merged from several takes whatever fits, and gives back what is left below it: to the
    // end of the page, or as another empty shelf.
    if (Shelf& open = shelves[i]; open.slots.empty() && h <= open.height && !open.Suits(h) && w <= width) {
      const int rest = open.height - h;
      open.height = h;
      if (open.top + h + rest == used) {
        used -= rest;
      } else {
        const int top = open.top + h;
        shelves[SpareShelf()] = {.top = top, .height = rest};
      }
    }
    Shelf& shelf = shelves[i];
    if (!shelf.Suits(h) && !(loose && h <= shelf.height)) continue;
    for (int j = 0; j < std::ssize(shelf.slots); ++j) {
      Slot& slot = shelf.slots[j];
      if (!slot.taken && w <= slot.width) {
        slot.taken = true;
        // What the picture leaves of the slot stays free.
        if (const int rest = slot.width - w; rest > 0) {
          slot.width = w;
          const int x = slot.x + w;
          const auto spare = std::find_if(shelf.slots.begin(), shelf.slots.end(),
                                          [](const Slot& other) { return !other.taken && other.width == 0; });
          if (spare == shelf.slots.end()) {
            shelf.slots.push_back({.x = x, .width = rest});
          } else {
            *spare = {.x = x, .width = rest};
          }
        }
        return std::pair{i, j};
      }
    }
    if (shelf.used + w <= width) {
      shelf.slots.push_back({.x = std::exchange(shelf.used, shelf.used + w), .width = w, .taken = true});
      return std::pair{i, static_cast<int>(shelf.slots.size()) - 1};
    }
  }
  if (w > width || used + h > height) return std::nullopt;
  const int spare = SpareShelf();
  shelves[spare] = {
      .top = std::exchange(used, used + h), .height = h, .used = w, .slots = {{.width = w, .taken = true}}};
  return std::pair{spare, 0};
}

int Atlas::Page::SpareShelf() {
  const auto spare = std::find_if(shelves.begin(), shelves.end(), [](const Shelf& shelf) { return shelf.height == 0; });
  if (spare != shelves.end()) return static_cast<int>(spare - shelves.begin());
  shelves.emplace_back();
  return static_cast<int>(shelves.size()) - 1;
}

void Atlas::Page::Tidy(int i) {
  Shelf& shelf = shelves[i];
  // Free slots side by side become one, and one at the end of the shelf goes back to its free end.
  for (bool joined = true; joined;) {
    joined = false;
    for (Slot& slot : shelf.slots) {
      if (slot.taken || slot.width == 0) continue;
      if (slot.x + slot.width == shelf.used) {
        shelf.used = slot.x;
        slot.width = 0;
        joined = true;
        continue;
      }
      for (Slot& next : shelf.slots) {
        if (!next.taken && next.width > 0 && next.x == slot.x + slot.width) {
          slot.width += std::exchange(next.width, 0);
          joined = true;
        }
      }
    }
  }
  if (shelf.used == 0) {
    shelf.slots.clear();
    // Empty shelves one below the other become one.
    Shelf* joined = &shelf;
    for (bool grew = true; grew;) {
      grew = false;
      for (Shelf& other : shelves) {
        if (&other == joined || !other.slots.empty() || other.height == 0) continue;
        if (other.top == joined->top + joined->height) {
          joined->height += std::exchange(other.height, 0);
          grew = true;
        } else if (other.top + other.height == joined->top) {
          other.height += std::exchange(joined->height, 0);
          joined = &other;
          grew = true;
        }
      }
    }
  }
  // Empty shelves at the end of the page give back their height.
  for (bool shrunk = true; shrunk;) {
    shrunk = false;
    for (Shelf& last : shelves) {
      if (last.slots.empty() && last.height > 0 && last.top + last.height == used) {
        used = last.top;
        last.height = 0;
        shrunk = true;
      }
    }
  }
  if (used == kWhiteSize && !huge) Empty();
}

void Atlas::Page::Empty() {
  used = kWhiteSize;
  shelves.clear();
  use = Use::Free;
}

// Forgets what lies on the page, so that it can be filled anew.
void Atlas::Evict(Page& page) {
  for (int shelf = 0; shelf < std::ssize(page.shelves); ++shelf) {
    for (int slot = 0; slot < std::ssize(page.shelves[shelf].slots); ++slot) Forget(page, shelf, slot);
  }
  page.Empty();
}

void Atlas::Forget(Page& page, int shelf, int slot) {
  Slot& place = page.shelves[shelf].slots[slot];
  if (place.owner) {
    const auto& [file, grey, level] = *place.owner;
    const auto stored = pictures[grey].find(file);
    Patch& patch = stored->second[level];
    if (patch.page == &page && patch.shelf == shelf && patch.slot == slot) patch = {};
    // A picture with no level left is forgotten altogether, so that a long play does not collect names.
    if (std::none_of(stored->second.begin(), stored->second.end(), [](const Patch& left) { return left.texture; }))
      pictures[grey].erase(stored);
  }
  place.owner.reset();
  place.taken = false;
  place.kept = false;
  ++counts.changes;
}

bool Atlas::EvictFor(int w, int h, bool loose) {
  // The place to free: slots side by side on a shelf, or a run of whole shelves one below the other that are merged
  // into one.
  struct Choice {
    Page* page = nullptr;
    std::vector<int> slots;    // on the one shelf; none for a run of shelves
    std::vector<int> shelves;  // the one, or the run
    std::int64_t drawn = 0;    // the latest of what it holds
  } best;
  best.drawn = frame - 1;
  const auto drawnAt = [&](const Slot& slot) -> std::optional<std::int64_t> {
    if (slot.kept) return std::nullopt;
    if (!slot.owner) return slot.taken ? frame : 0;  // a glyph, or free
    const auto& [file, grey, level] = *slot.owner;
    return pictures[grey][file][level].lastDrawn;
  };
  for (auto& page : pages) {
    if (page->use != Use::Pictures || page->huge) continue;
    // The shelves from the top down; those merged into others have no height.
    std::vector<int> order;
    for (int i = 0; i < std::ssize(page->shelves); ++i) {
      if (page->shelves[i].height > 0) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return page->shelves[a].top < page->shelves[b].top; });
    for (int at = 0; at < std::ssize(order); ++at) {
      const Shelf& shelf = page->shelves[order[at]];
      if (loose ? h <= shelf.height : shelf.Suits(h)) {
        std::vector<int> across;
        for (int j = 0; j < std::ssize(shelf.slots); ++j) {
          if (shelf.slots[j].width > 0) across.push_back(j);
        }
        std::sort(across.begin(), across.end(), [&](int a, int b) { return shelf.slots[a].x < shelf.slots[b].x; });
        for (int first = 0; first < std::ssize(across); ++first) {
          int width = 0;
          std::int64_t latest = 0;
          for (int next = first; next < std::ssize(across); ++next) {
            const Slot& slot = shelf.slots[across[next]];
            const auto drawn = drawnAt(slot);
            latest = drawn ? std::max(latest, *drawn) : frame;
            if (latest >= best.drawn) break;
            width += slot.width;
            // The last slot of the shelf also frees the shelf's free end.
            if (width + (slot.x + slot.width == shelf.used ? page->width - shelf.used : 0) >= w) {
              best = {page.get(), {across.begin() + first, across.begin() + next + 1}, {order[at]}, latest};
              break;
            }
          }
        }
      }
      int height = 0;
      std::int64_t latest = 0;
      for (int next = at; next < std::ssize(order); ++next) {
        for (const Slot& slot : page->shelves[order[next]].slots) {
          const auto drawn = drawnAt(slot);
          latest = drawn ? std::max(latest, *drawn) : frame;
        }
        if (latest >= best.drawn) break;
        height += page->shelves[order[next]].height;
        if (height >= h && w <= page->width) {
          best = {page.get(), {}, {order.begin() + at, order.begin() + next + 1}, latest};
          break;
        }
      }
    }
  }
  if (!best.page) return false;
  Page& page = *best.page;
  if (!best.slots.empty()) {
    for (const int slot : best.slots) Forget(page, best.shelves.front(), slot);
    page.Tidy(best.shelves.front());
    return true;
  }
  int height = 0;
  for (const int j : best.shelves) {
    for (int slot = 0; slot < std::ssize(page.shelves[j].slots); ++slot) Forget(page, j, slot);
    height += std::exchange(page.shelves[j].height, 0);
    page.shelves[j].slots.clear();
    page.shelves[j].used = 0;
  }
  // Shelves keep their places in the list, which the stored pictures refer to.
  page.shelves[best.shelves.front()].height = height;
  page.Tidy(best.shelves.front());
  return true;
}

void Atlas::Destroy(Page& page) {
  Evict(page);
  SDL_DestroyTexture(page.texture);
  std::erase_if(pages, [&](const auto& held) { return held.get() == &page; });
}

Atlas::Patch Atlas::Store(const Bitmap& bordered, Vec2 exactSize, Use use, std::optional<Request> owner) {
  const int w = bordered.width;
  const int h = bordered.height;
  const auto tryPages = [&](bool loose = false) -> std::optional<std::tuple<Page*, int, int>> {
    for (auto& candidate : pages) {
      if (candidate->use != use || candidate->huge) continue;
      if (const auto spot = candidate->Reserve(w, h, loose))
        return std::tuple{candidate.get(), spot->first, spot->second};
    }
    return std::nullopt;
  };
  const bool isHuge = w > kPageSize || h + kWhiteSize > kPageSize;
  auto place = isHuge ? std::nullopt : tryPages();
  if (!place && use == Use::Glyphs && std::max(w, h) <= kGlyphPageSize) {
    // Glyphs are few and small, and stay: a page of their own, a quarter of the others, which may pass the budget by
    // a little rather than give back a larger page.
    Page* page = &AddPage(kGlyphPageSize, kGlyphPageSize);
    page->use = use;
    const auto spot = page->Reserve(w, h).value_or(std::pair{0, 0});
    place = std::tuple{page, spot.first, spot.second};
  }
  if (!place && !isHuge) {
    const auto isFree = [](const auto& candidate) { return candidate->use == Use::Free && !candidate->huge; };
    auto free = std::find_if(pages.begin(), pages.end(), isFree);
    if (free == pages.end() && Bytes() + PageBytes(kPageSize, kPageSize) > budget) {
      // Past the budget: room on a taller shelf, or the room of what was drawn the longest time ago, or a whole page
      // of such.
      place = tryPages(true);
      for (const bool loose : {false, true}) {
        if (!place && use == Use::Pictures && EvictFor(w, h, loose)) place = tryPages(loose);
      }
      // What was given back may have emptied a page.
      free = std::find_if(pages.begin(), pages.end(), isFree);
      if (!place && free == pages.end()) {
        Page* oldest = nullptr;
        for (auto& candidate : pages) {
          if (candidate->use != Use::Pictures || candidate->huge || !OutOfSight(*candidate)) continue;
          if (!oldest || candidate->lastDrawn < oldest->lastDrawn) oldest = candidate.get();
        }
        if (oldest) Evict(*oldest);
        free = std::find_if(pages.begin(), pages.end(), isFree);
        // Else textures of other sizes give back their room for a new page.
        if (free == pages.end()) {
          MakeRoom(PageBytes(kPageSize, kPageSize));
          free = pages.end();
        }
      }
    }
    if (!place) {
      Page* page = free == pages.end() ? &AddPage(kPageSize, kPageSize) : free->get();
      page->use = use;
      const auto spot = page->Reserve(w, h).value_or(std::pair{0, 0});
      place = std::tuple{page, spot.first, spot.second};
    }
  } else if (!place) {
    // A picture too big to share a page gets one of its own, which goes again when it is forgotten.
    MakeRoom(PageBytes(std::max(w, kWhiteSize), h + kWhiteSize));
    Page* page = &AddPage(std::max(w, kWhiteSize), h + kWhiteSize);
    page->use = use;
    page->huge = true;
    const auto spot = page->Reserve(w, h).value_or(std::pair{0, 0});
    place = std::tuple{page, spot.first, spot.second};
  }
  const auto [page, shelf, slot] = *place;
  page->lastDrawn = std::max(page->lastDrawn, frame - 1);
  page->shelves[shelf].slots[slot].owner = owner;

  const SDL_Rect area{page->shelves[shelf].slots[slot].x, page->shelves[shelf].top, w, h};
  SDL_UpdateTexture(page->texture, &area, bordered.pixels.data(), w * sizeof(Pixel));
  ++counts.changes;
  const Vec2 texel{1.f / page->width, 1.f / page->height};
  const Vec2 topLeft{area.x + 1, area.y + 1};
  return {page->texture,
          {(topLeft + Vec2{0, exactSize.y}) * texel, (topLeft + Vec2{exactSize.x, 0}) * texel},
          texel * (kWhiteSize / 2.f),
          std::all_of(bordered.pixels.begin(), bordered.pixels.end(), [](Pixel p) { return p.a == 255; }),
          page,
          shelf,
          slot,
          frame - 1};
}

bool Atlas::MakeRoom(std::size_t bytes) {
  // Pictures of their own are given back before the shared pages, which are slow to make again, and empty ones before
  // those that hold something.
  const auto rank = [&](const Page& page) {
    const bool empty = std::none_of(page.shelves.begin(), page.shelves.end(), [](const Shelf& shelf) {
      return std::any_of(shelf.slots.begin(), shelf.slots.end(), [](const Slot& slot) { return slot.taken; });
    });
    return std::tuple{!page.huge, !empty, page.lastDrawn};
  };
  while (Bytes() + bytes > budget) {
    Page* given = nullptr;
    for (auto& page : pages) {
      if (page->use == Use::Glyphs || (page->use == Use::Pictures && !OutOfSight(*page))) continue;
      if (!given || rank(*page) < rank(*given)) given = page.get();
    }
    if (!given) return false;
    Destroy(*given);
  }
  return true;
}

Atlas::Page& Atlas::AddPage(int width, int height) {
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
  return *pages.emplace_back(std::move(page));
}

}  // namespace zorvane
