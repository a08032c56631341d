#include "engine/draw/atlas_decoding.h"

#include "platform/log.h"

namespace zorvane {
namespace {

constexpr int kLevelCount = Atlas::kLevelCount;
// A frame or a scene's load that waits for pictures decodes them on this many threads, each holding a whole picture.
constexpr std::size_t kMostDecodingThreads = 8;
// What those threads may hold decoded beyond the picture that is stored next.
constexpr std::size_t kMostDecodedAhead = 16 << 20;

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

Vec2 Atlas::Job::ExactSize(int level) const {
  const Vec2 exact = request.file->pixels / static_cast<float>(1 << level);
  const Bitmap& bitmap = levels.at(level - request.level);
  return {std::min(exact.x, bitmap.width - 2.f), std::min(exact.y, bitmap.height - 2.f)};
}

void Atlas::Job::Run(std::atomic<std::size_t>* counter) {
  if (claimed.exchange(true)) return;
  levels = Decode(*request.file, request.grey, request.level, ahead);
  for (std::size_t i = 0; i < levels.size(); ++i)
    outlines.push_back(Outline::Of(levels[i], ExactSize(request.level + static_cast<int>(i))));
  for (const Bitmap& level : levels) bytes += PageBytes(level.width, level.height);
  if ((waiting = counter)) *waiting += bytes;
  promise.set_value();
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
  RunNow(needed, !std::exchange(wantedExactly, false));
  return true;
}

// Runs the jobs on all cores, together with the workers that have begun some of them, and stores each in the order
// asked as soon as it is done. Beyond the picture that is stored next, the threads hold only a few megabytes at once,
// what they decode and what waits to be stored together, so that the memory of a load does not depend on which
// pictures happen to be decoded first.
void Atlas::RunNow(const std::vector<std::shared_ptr<Job>>& needed, bool inTime) {
  if (needed.empty()) return;
  std::mutex mutex;
  std::condition_variable room;
  std::size_t next = 0;                          // the first that no thread has begun
  std::size_t storing = 0;                       // the one that is stored next
  std::size_t ahead = 0;                         // what those begun after it hold
  std::vector<std::size_t> held(needed.size());  // of that, by each
  const auto decodeSome = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] {
          return next == needed.size() || next == storing ||
                 ahead + needed[next]->DecodingBytes() + needed[next]->DecodedBytes() <= kMostDecodedAhead;
        });
        if (next == needed.size()) return;
        i = next++;
        if (i != storing) ahead += held[i] = needed[i]->DecodingBytes() + needed[i]->DecodedBytes();
      }
      needed[i]->Run();
      {
        // What decoding took beyond the levels is given back; nothing is held for the one stored next.
        const std::scoped_lock lock(mutex);
        const std::size_t decoding = std::min(held[i], needed[i]->DecodingBytes());
        held[i] -= decoding;
        ahead -= decoding;
      }
      room.notify_all();
    }
  };
  std::vector<std::jthread> threads(std::min<std::size_t>(kMostDecodingThreads, needed.size()));
  for (auto& thread : threads) thread = std::jthread(decodeSome);
  for (const auto& job : needed) {
    job->done.wait();
    Finish(*job, inTime);
    {
      const std::scoped_lock lock(mutex);
      if (++storing < needed.size()) ahead -= std::exchange(held[storing], 0);
    }
    room.notify_all();
  }
}

std::size_t Atlas::Job::DecodedBytes() const {
  const auto [width, height] = request.file->pixels;
  std::size_t bytes = 0;
  for (int level = request.level; level < kLevelCount && level <= request.level + ahead; ++level) {
    const int scale = 1 << level;
    bytes += PageBytes((static_cast<int>(width) + scale - 1) / scale + 2,
                       (static_cast<int>(height) + scale - 1) / scale + 2);
  }
  return bytes;
}

std::size_t Atlas::Job::DecodingBytes() const {
  // The file's own decoder gives the whole picture, which is copied once before it is halved.
  return 2 * PageBytes(static_cast<int>(request.file->pixels.x), static_cast<int>(request.file->pixels.y));
}

void Atlas::Finish() {
  for (std::size_t i = 0; i < jobs.size();) {
    Job& job = *jobs[i];
    if (!job.IsDone()) {
      ++i;
      continue;
    }
    // A job that would take the frame past its time waits for the next, unless it is the frame's first.
    std::size_t bytes = 0;
    for (const Bitmap& level : job.levels) bytes += PageBytes(level.width, level.height);
    if (frameUploadSeconds > 0 && frameUploadSeconds + bytes / uploadBytesPerSecond > kStoreAheadSecondsPerFrame)
      return;
    if (!Finish(job)) ++i;  // it waits for room, or for time
  }
}

bool Atlas::Finish(Job& job, bool inTime) {
  if (!Store(job, inTime) && job.askedAt + 1 >= frame) {
    job.roomless = true;
    return false;
  }
  job.levels.clear();
  decoder->Stored(job);
  auto& mine = pending[job.request.file];
  std::erase(mine, &job);
  if (mine.empty()) pending.erase(job.request.file);
  std::erase_if(jobs, [&](const auto& held) { return held.get() == &job; });
  return true;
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
  job->askedAt = frame;
  if (kept) {
    job->keptLevel = request.level;
    job->ahead = 0;
  }
  jobs.push_back(job);
  pending[request.file].push_back(job.get());
  if (urgent || kept) decoder->Add(job, urgent);
  return *job;
}

}  // namespace zorvane
