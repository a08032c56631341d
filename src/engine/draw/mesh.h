// The triangles of one frame, in drawing order, cut into batches wherever the texture or the clipping changes. What
// lies wholly under opaque upright rectangles drawn later is left out.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/draw/bitmap.h"

struct SDL_Texture;

namespace zorvane {

class Crew;

struct Mesh {
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };
  struct Style {
    SDL_Texture* texture = nullptr;
    Rect clip;
    bool opaque = false;  // needs no blending, which counts where there is no GPU

    friend bool operator==(const Style&, const Style&) = default;
  };
  struct Batch {
    Style style;
    Vec2 white;  // where the texture is plain white
    int firstVertex = 0;
    int firstIndex = 0;
  };

  // A triangle of the list, as its batch and the place of its first index.
  struct Place {
    int batch = 0;
    int index = 0;

    friend bool operator==(const Place&, const Place&) = default;
  };
  // An upright rectangle of the target that the triangles from `from` on make opaque, within their clipping.
  struct Cover {
    Rect rect;
    Place from;
  };

  // An upright rectangle drawn as one quad of four vertices, whose colour and texture coordinates change evenly over
  // it, which can therefore be cut short where it is hidden; or a convex fan of more corners within such a rectangle,
  // which is left out only where it is hidden whole.
  struct Piece {
    Place at;
    int firstVertex = 0;  // of the corners, in the whole list
    int corners = 4;
    bool quad = true;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;  // counted from their batch's first vertex
  std::vector<Batch> batches;
  std::vector<Cover> covers;
  std::vector<Piece> pieces;
  // Where drawing starts, and whether the target is cleared before.
  Place start;
  bool clears = true;
  // The first batch of the interface, drawn over the world; -1 while there is none.
  int firstInterfaceBatch = -1;

  void Use(const Style& style, Vec2 white) {
    if (!batches.empty() && batches.back().style == style) return;
    batches.push_back({style, white, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
  }
  // Says that what follows is the interface, which starts a batch of its own.
  // In a mesh that holds nothing yet, that batch stands in for one like the last of the mesh that this is appended to.
  void StartInterface() {
    if (firstInterfaceBatch >= 0) return;
    const Batch last = batches.empty() ? Batch{} : batches.back();
    batches.push_back({last.style, last.white, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
    firstInterfaceBatch = static_cast<int>(batches.size()) - 1;
  }
  int Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1 - batches.back().firstVertex;
  }
  // Room for `count` vertices at the end of the list, to be written in place; `first` is the number of the first.
  Vertex* AddVertices(int count, int& first) {
    const std::size_t old = vertices.size();
    vertices.resize(old + count);
    first = static_cast<int>(old) - batches.back().firstVertex;
    return &vertices[old];
  }
  // Room for `count` indices, to be written in place.
  int* AddIndices(int count) {
    const std::size_t old = indices.size();
    indices.resize(old + count);
    return &indices[old];
  }
  // Says that the next triangles make `rect` opaque; call it before adding them.
  void Covers(const Rect& rect) {
    const Rect clip = batches.back().style.clip;
    const Rect shown = rect.Intersection(
        {{std::round(clip.min.x), std::round(clip.min.y)}, {std::round(clip.max.x), std::round(clip.max.y)}});
    if (shown.Width() > 0 && shown.Height() > 0)
      covers.push_back({shown, {static_cast<int>(batches.size()) - 1, static_cast<int>(indices.size())}});
  }
  // Says that the next four vertices, added as one quad, make an upright rectangle; call it before adding them.
  void MarkPiece() {
    pieces.push_back(
        {{static_cast<int>(batches.size()) - 1, static_cast<int>(indices.size())}, static_cast<int>(vertices.size())});
  }
  // Says that the next `corners` vertices make a convex fan; call it before adding them.
  void MarkFan(int corners) {
    pieces.push_back({{static_cast<int>(batches.size()) - 1, static_cast<int>(indices.size())},
                      static_cast<int>(vertices.size()),
                      corners,
                      false});
  }
  // Adds what the others hold after what this holds, one after another, as if it had been added here: the first batch
  // of each joins the last one before it where they are alike, and an interface that one starts starts here, unless
  // one has. With a crew, their vertices and indices are copied on its threads.
  void Append(std::span<const Mesh> others, Crew* crew = nullptr);
  void Append(const Mesh& other) { Append(std::span(&other, 1)); }
  // Starts the drawing at the last place from which opaque rectangles cover the whole target, if there is one.
  void SkipHidden(Vec2 target);
  // Leaves out of the pieces what opaque rectangles drawn later hide, on whole pixels, so that the pixels left out are
  // all ones that those rectangles fill; a piece that is left in several parts is drawn as a few quads in its place.
  // Call it last: the covers and pieces are then forgotten.
  // With a crew, the pieces are shared out among its threads.
  void CutHidden(Vec2 target, Crew* crew = nullptr);
  // The pixels that drawing it fills on a target of that size, counting the clearing, as often as they are filled.
  double FilledArea(Vec2 target) const;
  // The same, of what is drawn before `end`.
  double FilledArea(Vec2 target, Place end) const;
  // The pixels that the triangles of a batch from `firstIndex` to `indexEnd` fill, within its clipping and the target.
  double AreaOf(int batch, int firstIndex, int indexEnd, Vec2 target) const;

  void Triangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // What of `rect` the rectangles `over` leave, as a few rectangles side by side, or one that holds them all.
  static void Uncovered(const Rect& rect, std::span<const Rect> over, std::vector<Rect>& parts);
  // Whether drawing it would give the same pixels as drawing `other`, on textures that hold what they held then.
  bool SameAs(const Mesh& other) const {
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
      return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
      return a.style == b.style && a.white == b.white && a.firstVertex == b.firstVertex && a.firstIndex == b.firstIndex;
    };
    return start == other.start && clears == other.clears && firstInterfaceBatch == other.firstInterfaceBatch &&
           indices == other.indices &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(), sameVertex) &&
           std::equal(batches.begin(), batches.end(), other.batches.begin(), other.batches.end(), sameBatch);
  }
  void Clear() {
    extras.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
    covers.clear();
    pieces.clear();
    start = {};
    clears = true;
    firstInterfaceBatch = -1;
  }

 private:
  // Room that CutHidden uses from frame to frame.
  struct Hider {
    Rect rect;
    Place from;
  };
  struct Extra {
    int piece;
    Vertex vertex;
  };
  // What a thread uses while it cuts pieces.
  struct Scratch {
    std::vector<int> seen;  // the last piece that looked at each hider
    std::vector<Rect> over;
    std::vector<Rect> parts;
  };
  static constexpr int kCells = 16;
  // The cells of the grid of hiders that the rectangle reaches, as first and last column and row.
  std::array<int, 4> CellsOf(const Rect& rect) const;
  // Cuts the pieces from `first` to `end`, giving the quads that they gain beyond their own.
  void Cut(std::size_t first, std::size_t end, Scratch& scratch, std::vector<Extra>& added);
  // Puts the extra quads after their pieces' own.
  void AddExtras();
  // Adds the batches, covers and pieces of `other` as Append does, as if this held that many vertices and indices;
  // gives how much the indices of its first batch move.
  int Lay(const Mesh& other, std::size_t vertexCount, std::size_t indexCount);

  std::size_t lastStart = 0;  // the cover from which SkipHidden last found the target covered
  std::vector<Hider> hiders;
  std::vector<int> gridStart;  // where each cell's hiders begin in gridItems
  std::vector<int> gridItems;
  Vec2 cellSize;
  std::vector<Scratch> scratch;                // one for each thread
  std::vector<std::vector<Extra>> partExtras;  // one for each part of the pieces
  std::vector<Extra> extras;
  std::vector<int> extrasBefore;
};

}  // namespace zorvane
