// Keeps the pictures and glyphs that are being drawn on a few large textures, so that a frame is a few batches.
//
// A picture is stored at levels: level 0 is its own size and each further one half of that. It is drawn from the level
// nearest to its size on the screen, which keeps it smooth at every zoom with plain bilinear filtering, and levels
// finer than any that was asked for take no memory.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/draw/fonts.h"
#include "engine/draw/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zorvane {

class Atlas {
 public:
  struct Patch {
    SDL_Texture* texture = nullptr;
    Rect uv;     // `min` is the picture's bottom left corner
    Vec2 white;  // a place on the same texture for drawing plain colour
    bool opaque = false;
  };
  struct GlyphPatch {
    Patch patch;
    Rect bounds;  // from the pen, in pixels
  };

  explicit Atlas(SDL_Renderer* renderer);
  ~Atlas();

  // Null when that level is not there yet; it is then on the list for LoadWanted.
  const Patch* Picture(Sprite sprite, int level, bool grey);
  const GlyphPatch& Glyph(fonts::Glyph glyph, int pixelSize, float outline);

  // Decodes the pictures that were missed, on all cores. Returns whether there were any.
  bool LoadWanted();
  // Pictures that will soon be drawn, each with its width in pixels then. They take the place of any named before.
  void Expect(const std::vector<std::pair<Sprite, float>>& widths);
  // Call once a frame: decodes a few of the expected pictures on other threads, and stores those of earlier calls.
  void LoadAhead();
  // The level for a picture that has this many pixels to one on the screen.
  static int LevelFor(float shrink);
  // Forgets everything; what is still in use comes back as it is drawn.
  void Clear();
  std::size_t Bytes() const;

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int used = 0;
    std::vector<Shelf> shelves;

    std::optional<std::pair<int, int>> Reserve(int w, int h);
  };
  using Levels = std::vector<Patch>;  // without a texture where not stored

  Patch Store(const Bitmap& bordered, Vec2 exactSize);
  Page& AddPage(int width, int height);

  SDL_Renderer* renderer;
  std::vector<Page> pages;
  std::unordered_map<const Sprite::File*, Levels> pictures[2];  // in colour, in grey
  std::map<std::tuple<int, unsigned, int, int>, GlyphPatch> glyphs;

  struct Request {
    const Sprite::File* file;
    bool grey;
    int level;
  };
  struct Batch;

  void Store(const Request& request, const std::vector<Bitmap>& levels);

  std::vector<Request> wanted;
  std::vector<Request> expected;  // the last is next
  std::vector<Batch> batches;     // under way, oldest first
};

}  // namespace zorvane
