// Keeps the pictures and glyphs that are being drawn on a few large textures, so that a frame is a few batches.
//
// A picture is stored at levels: level 0 is its own size and each further one half of that. It is drawn from the level
// nearest to its size on the screen, which keeps it smooth at every zoom with plain bilinear filtering, and levels
// finer than any that was asked for take no memory.
//
// A frame never waits for a picture of which some level is stored: it draws the nearest stored level while workers
// decode the one that it wants. The textures are made up to a budget that grows with the screen, best while a scene
// loads, and glyphs count in it; past the budget, what was drawn the longest time ago gives up its room, and a picture
// that finds none is drawn from a coarser level, or waits, until something leaves the screen.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/fonts.h"
#include "engine/draw/outline.h"
#include "engine/draw/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zorvane {

class Atlas {
  struct Page;

 public:
  static constexpr int kLevelCount = 7;
  static constexpr int kPageSize = 2064;  // four map tiles of 512 with their borders
  static constexpr int kWhiteSize = 4;

  struct Patch {
    SDL_Texture* texture = nullptr;
    Rect uv;     // `min` is the picture's bottom left corner
    Vec2 white;  // a place on the same texture for drawing plain colour
    bool opaque = false;
    Outline outline;  // where the level stored shows anything
    Page* page = nullptr;
    int shelf = 0;
    int slot = 0;
    std::int64_t lastDrawn = 0;  // the frame

    // Of the texture that holds it, in texels.
    Vec2 TextureSize() const;
  };
  struct GlyphPatch {
    Patch patch;
    Rect bounds;  // from the pen, in pixels
  };
  // How often textures were made, and how often what they hold changed; the most bytes that they ever took; and the
  // time that the drawing thread spent making them and copying pictures into them.
  struct Counts {
    int pagesMade = 0;
    std::uint64_t changes = 0;
    std::size_t mostBytes = 0;
    double uploadSeconds = 0;
    double loadingSeconds = 0;  // of that, while a scene loaded or before the first frame
  };

  explicit Atlas(SDL_Renderer* renderer);
  ~Atlas();

  // The budget follows the screen, up to the limit if one is set.
  void SetScreenSize(Vec2 size);
  void LimitBudget(std::size_t bytes) { budgetLimit = bytes; }
  // Call before each frame: stores what the workers have decoded, as much as a frame has time for.
  void BeginFrame();
  // The picture at that level. Where that level is not stored, the nearest level that is, while the wanted one is
  // decoded on a worker. Null when no level is stored, or with `exact` when that level is not: it is then on the list
  // for LoadWanted. Several threads may ask at once, while nothing else of the atlas is called.
  const Patch* Picture(Sprite sprite, int level, bool grey, bool exact = false);
  const GlyphPatch& Glyph(fonts::Glyph glyph, int pixelSize, float outline);
  // While pictures are drawn on other threads, a glyph that is not stored yet is not drawn but noted, as storing it
  // could give back the room of a picture. Returns whether any was noted since the last call.
  void HoldGlyphs(bool hold) { holdingGlyphs = hold; }
  bool MissedGlyphs() { return std::exchange(missedGlyphs, false); }

  // Decodes the pictures that were missed, on all cores, and waits for those that workers have begun. Returns whether
  // there were any. A picture for which no room can be given back is not drawn until there is: a frame at least.
  bool LoadWanted();
  // The pictures of the scene that is loading, in place of any named before. Each is kept until the next call, at the
  // finest level that its `far` width asks for and that the budget leaves room for; those in the first view are
  // decoded first, at that view's level. Makes the textures that the budget allows.
  void Expect(const std::vector<ExpectedPicture>& pictures);
  // The level for a picture that has this many pixels to one on the screen.
  int LevelFor(float shrink) const;
  // For a scene that is going: nothing that it drew counts as in sight any more, and the textures beyond the budget
  // are given back.
  void Trim();
  std::size_t Bytes() const;
  std::size_t Budget() const { return budget; }
  Counts GetCounts() const { return counts; }
  // The count of changes when what lies in those parts of the texture (in texture coordinates), and in half a texel
  // around them, which filtering reads, last changed: the places of the pictures and glyphs there, each noted when it
  // was written. A texture that is not one of the atlas's might have changed at any time, and so gives the count as it
  // is now.
  std::uint64_t LastChangeWithin(const SDL_Texture* texture, std::span<const Rect> parts) const;

 private:
  enum class Use { Free, Glyphs, Pictures };
  static std::size_t PageBytes(int width, int height) { return sizeof(Pixel) * width * height; }
  // What a frame spends on copying decoded pictures into textures: at most this on what was decoded ahead of need,
  // unless one takes longer by itself, and no more than the second on finer levels of what it draws, so that with the
  // coarser levels that go in meanwhile a frame stays well under 4 ms, which would be seen.
  static constexpr double kStoreAheadSecondsPerFrame = 0.002;
  static constexpr double kUploadSecondsPerFrame = 0.002;
  struct Request {
    const Sprite::File* file;
    bool grey;
    int level;
  };
  // A place on a shelf, which a picture gives back when it is forgotten.
  struct Slot {
    int x = 0;
    int width = 0;
    std::optional<Request> owner;  // empty when free; glyphs are not named
    bool taken = false;
    bool kept = false;          // not evicted while the scene lasts
    std::uint64_t written = 0;  // the count of changes when it was last written
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
    std::vector<Slot> slots;

    bool Suits(int h) const { return h <= height && height <= h * 3 / 2 + 4; }
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int used = 0;
    std::vector<Shelf> shelves;
    Use use = Use::Free;
    bool huge = false;           // made for one picture
    std::int64_t lastDrawn = 0;  // the frame
    std::uint64_t made = 0;      // the count of changes when it was made

    // The shelf and slot.
    // `loose` takes a shelf of any greater height.
    std::optional<std::pair<int, int>> Reserve(int w, int h, bool loose = false);
    void Empty();
    // A place in the list for a new shelf: one merged into another or given back, or a new one.
    int SpareShelf();
    // After a picture on shelf i was given back: joins the free room around it, and empties the page once it holds
    // nothing.
    void Tidy(int i);
    bool HasKept() const {
      return std::any_of(shelves.begin(), shelves.end(), [](const Shelf& shelf) {
        return std::any_of(shelf.slots.begin(), shelf.slots.end(), [](const Slot& slot) { return slot.kept; });
      });
    }
  };
  using Levels = std::array<Patch, kLevelCount>;  // without a texture where not stored
  struct Job;
  class Decoder;

  struct Spot {
    Page* page;
    int shelf;
    int slot;
  };
  // Empty when there is no room for it within the budget.
  std::optional<Patch> Store(const Bitmap& bordered, Vec2 exactSize, Use use, std::optional<Request> owner = {},
                             const Outline& outline = {});
  // Stores what it can of the job's levels, and returns whether that was all of them. `inTime` leaves a finer level for
  // later once the frame has spent its time on uploads, where there is a coarser one to draw meanwhile.
  bool Store(Job& job, bool inTime);
  // A place for a picture, made within the budget by giving back what is out of sight.
  std::optional<Spot> Place(int w, int h, Use use);
  void Uploaded(double seconds);
  Page& AddPage(int width, int height);
  void MakePages();
  // Whether a glyph page is held in reserve, empty, for the new letters of a scene that fill the page in use: making a
  // texture takes a frame 3 to 5 ms at the largest windows.
  bool HasRoomForGlyphs() const;
  void Evict(Page& page);
  // Forgets the picture in one slot, leaving the shelf as it is.
  void Forget(Page& page, int shelf, int slot);
  // Makes room for a picture by forgetting what was drawn the longest time ago, if not in this frame or the last: slots
  // side by side on a shelf that suits its height (with `loose`, any taller one), or shelves one below the other.
  bool EvictFor(int w, int h, bool loose);
  // Whether a page holds nothing drawn in this frame or the last, and nothing that the scene keeps.
  bool OutOfSight(const Page& page) const { return page.lastDrawn + 1 < frame && !page.HasKept(); }
  // Whether a stored picture was drawn in this frame or the last, or is kept.
  bool InSight(const Slot& slot) const;
  // Forgets every picture on the page that is out of sight, and joins the room that they leave. Returns whether there
  // were any.
  bool GiveBackOutOfSight(Page& page);
  void Destroy(Page& page);
  // Gives back whole textures, none that is in sight, until `bytes` more fit in the budget, or none if they cannot.
  // Returns whether they do.
  bool MakeRoom(std::size_t bytes);
  Job& Ask(const Request& request, bool urgent, bool kept);
  Job* Pending(const Request& request) const;
  // Stores the finished jobs in the order asked, as many as a frame has time for.
  void Finish();
  // Stores a finished job and forgets it, or keeps it for a later frame while there is no room for it and it is drawn.
  // Returns whether it was forgotten.
  bool Finish(Job& job, bool inTime = true);
  void RunNow(const std::vector<std::shared_ptr<Job>>& needed, bool inTime);

  SDL_Renderer* renderer;
  std::vector<std::unique_ptr<Page>> pages;
  std::unordered_map<const Sprite::File*, Levels> pictures[2];  // in colour, in grey
  std::map<std::tuple<int, unsigned, int, int>, GlyphPatch> glyphs;
  bool holdingGlyphs = false;
  bool missedGlyphs = false;
  std::mutex asking;  // for what Picture does beyond finding a level that is stored
  std::vector<Request> wanted;
  bool wantedExactly = false;              // by a snapshot, which cannot wait for a finer level
  std::vector<std::shared_ptr<Job>> jobs;  // in the order asked
  std::unordered_map<const Sprite::File*, std::vector<Job*>> pending;
  std::unique_ptr<Decoder> decoder;
  std::size_t budget;
  std::size_t budgetLimit = SIZE_MAX;
  std::int64_t frame = 1;
  float detail = 1;  // of the pictures, against the screen's own
  Counts counts;
  double frameUploadSeconds = 0;      // in this frame
  bool loading = false;               // a scene, or the first frame
  double uploadBytesPerSecond = 2e9;  // as measured
};

}  // namespace zorvane
