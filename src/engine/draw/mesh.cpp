#include "engine/draw/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/crew.h"
#include "engine/draw/polygon.h"

namespace zorvane {
namespace {

// The area of the part of the triangle inside `clip`, which is what the rasteriser fills of it.
double ClippedArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  const Vec2 triangle[] = {a, b, c};
  Vec2 left[7];
  return std::abs(SignedArea(std::span(left, CutToRect(triangle, clip, left))));
}

}  // namespace

void Mesh::Append(std::span<const Mesh> others, Crew* crew) {
  // Where each one's vertices and indices go, and how much the indices of a first batch that joins the last one here
  // move, as they count from its first vertex.
  struct Spot {
    int vertexBase;
    int indexBase;
    int shift;
  };
  thread_local std::vector<Spot> room;
  std::vector<Spot>& places = room;  // this thread's, which the others read
  places.clear();
  std::size_t vertexCount = vertices.size();
  std::size_t indexCount = indices.size();
  for (const Mesh& other : others) {
    places.push_back(
        {static_cast<int>(vertexCount), static_cast<int>(indexCount), Lay(other, vertexCount, indexCount)});
    vertexCount += other.vertices.size();
    indexCount += other.indices.size();
  }
  vertices.resize(vertexCount);
  indices.resize(indexCount);
  const auto copy = [&](int i, int) {
    const Mesh& other = others[i];
    const auto [vertexBase, indexBase, shift] = places[i];
    std::copy(other.vertices.begin(), other.vertices.end(), vertices.begin() + vertexBase);
    const int firstEnd = other.batches.size() > 1 ? other.batches[1].firstIndex : std::ssize(other.indices);
    std::transform(other.indices.begin(), other.indices.begin() + firstEnd, indices.begin() + indexBase,
                   [shift](int index) { return index + shift; });
    std::copy(other.indices.begin() + firstEnd, other.indices.end(), indices.begin() + indexBase + firstEnd);
  };
  if (crew) {
    crew->Share(static_cast<int>(others.size()), copy);
  } else {
    for (int i = 0; i < std::ssize(others); ++i) copy(i, 0);
  }
}

int Mesh::Lay(const Mesh& other, std::size_t vertexCount, std::size_t indexCount) {
  if (other.batches.empty()) return 0;
  const int vertexBase = static_cast<int>(vertexCount);
  const int indexBase = static_cast<int>(indexCount);
  const auto endOf = [&](std::size_t b) {
    return b + 1 < other.batches.size() ? other.batches[b + 1].firstIndex : static_cast<int>(other.indices.size());
  };
  const auto push = [&](const Batch& batch) {
    batches.push_back({batch.style, batch.white, batch.firstVertex + vertexBase, batch.firstIndex + indexBase});
    return static_cast<int>(batches.size()) - 1;
  };
  // Where each of its batches went.
  thread_local std::vector<int> to;
  to.assign(other.batches.size(), 0);
  std::size_t b = 0;
  int shift = 0;  // of the indices of a first batch that joins the last one here, which count from its first vertex
  const bool startsInterface = other.firstInterfaceBatch == 0 && firstInterfaceBatch < 0 && !batches.empty();
  if (startsInterface) {
    // It started with the interface, in a batch like none: here that batch is like the last, as it would have been.
    const Batch last = batches.back();
    const Batch& first = other.batches[0];
    const bool empty = endOf(0) == first.firstIndex &&
                       (other.batches.size() > 1 ? other.batches[1].firstVertex : std::ssize(other.vertices)) == 0;
    if (empty && other.batches.size() > 1 && other.batches[1].style == last.style) {
      // What came next would have gone on in it.
      const Batch& next = other.batches[1];
      firstInterfaceBatch = to[0] = to[1] = push({last.style, last.white, next.firstVertex, next.firstIndex});
      b = 2;
    } else if (empty || first.style == last.style) {
      firstInterfaceBatch = to[0] = push({last.style, last.white, first.firstVertex, first.firstIndex});
      b = 1;
    } else {
      firstInterfaceBatch = push({last.style, last.white, first.firstVertex, first.firstIndex});
    }
  } else if (!batches.empty() && batches.back().style == other.batches[0].style && other.firstInterfaceBatch != 0) {
    to[0] = static_cast<int>(batches.size()) - 1;
    shift = vertexBase - batches.back().firstVertex;
    b = 1;
  }
  for (; b < other.batches.size(); ++b) to[b] = push(other.batches[b]);
  if (firstInterfaceBatch < 0 && other.firstInterfaceBatch >= 0) firstInterfaceBatch = to[other.firstInterfaceBatch];

  const auto moved = [&](Place place) { return Place{to[place.batch], place.index + indexBase}; };
  for (const Cover& cover : other.covers) covers.push_back({cover.rect, moved(cover.from)});
  for (Piece piece : other.pieces) {
    piece.at = moved(piece.at);
    piece.firstVertex += vertexBase;
    pieces.push_back(piece);
  }
  return shift;
}

void Mesh::SkipHidden(Vec2 target) {
  // Only rectangles of some size are worth the search; leaving out the others only draws a little more.
  const Rect whole{{}, target};
  const float wholeArea = target.x * target.y;
  struct Large {
    Rect rect;
    std::size_t order;  // in the list of covers
  };
  std::vector<Large> large;
  std::vector<float> sides = {whole.min.x, whole.max.x};
  for (std::size_t i = 0; i < covers.size(); ++i) {
    const Rect rect = covers[i].rect.Intersection(whole);
    if (rect.Width() <= 0 || rect.Height() <= 0 || rect.Width() * rect.Height() < wholeArea / 1024) continue;
    large.push_back({rect, i});
    sides.push_back(rect.min.x);
    sides.push_back(rect.max.x);
  }
  if (large.empty()) return;
  // The area of those from each cover on, which must be at least the target's for them to cover it.
  std::vector<double> areaFrom(covers.size() + 1);
  for (auto cover = large.rbegin(); cover != large.rend(); ++cover)
    areaFrom[cover->order] = double(cover->rect.Width()) * cover->rect.Height();
  for (std::size_t i = covers.size(); i-- > 0;) areaFrom[i] += areaFrom[i + 1];
  std::sort(large.begin(), large.end(), [](const Large& a, const Large& b) { return a.rect.min.y < b.rect.min.y; });
  std::sort(sides.begin(), sides.end());
  sides.erase(std::unique(sides.begin(), sides.end()), sides.end());

  // Whether those from the cover `first` on cover the target: in each slab between two sides of theirs (or of others),
  // the ones that span it, from the lowest up, must leave no gap. They are taken from the lowest up once for all the
  // slabs, each cover reaching only the slabs that it spans, and the first gap in any slab answers.
  std::vector<std::pair<int, int>> spans(large.size());  // the slabs that each spans, from and to
  for (std::size_t c = 0; c < large.size(); ++c) {
    const auto at = [&](float x) {
      return static_cast<int>(std::lower_bound(sides.begin(), sides.end(), x) - sides.begin());
    };
    spans[c] = {at(large[c].rect.min.x), at(large[c].rect.max.x)};
  }
  std::vector<float> reached(sides.size() - 1);
  const auto coveredFrom = [&](std::size_t first) {
    if (areaFrom[first] < wholeArea) return false;
    int open = 0;  // slabs not yet covered
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
      const bool counts = sides[i] >= whole.min.x && sides[i + 1] <= whole.max.x;
      reached[i] = counts ? whole.min.y : whole.max.y;
      open += counts;
    }
    for (std::size_t c = 0; c < large.size() && open > 0; ++c) {
      const Large& cover = large[c];
      if (cover.order < first) continue;
      for (int i = spans[c].first; i < spans[c].second; ++i) {
        if (reached[i] >= whole.max.y) continue;
        // Those after it begin no lower, so the gap stays.
        if (cover.rect.min.y > reached[i]) return false;
        reached[i] = std::max(reached[i], cover.rect.max.y);
        open -= reached[i] >= whole.max.y;
      }
    }
    return open == 0;
  };
  // Those from a cover on cover the target as long as those from any later one do. The last such cover is mostly
  // among the first, and mostly where it was in the last frame, so the search starts there and steps out from it
  // before it halves.
  std::size_t low = 0;               // covered from here
  std::size_t high = covers.size();  // not from here
  if (lastStart > 0 && lastStart < covers.size() && coveredFrom(lastStart)) {
    low = lastStart;
  } else if (!coveredFrom(0)) {
    return;
  } else if (lastStart > 0 && lastStart < covers.size()) {
    high = lastStart;
  }
  for (std::size_t step = 1; low + step < high; step *= 2) {
    if (!coveredFrom(low + step)) {
      high = low + step;
      break;
    }
    low += step;
  }
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (coveredFrom(middle) ? low : high) = middle;
  }
  lastStart = low;
  start = covers[low].from;
  clears = false;
}

namespace {

// The pieces are cut on a crew's threads, when there are this many, in parts of this many: the few that many hiders lie
// over take most of the time, and they mostly come one after another.
constexpr std::size_t kPiecesShared = 256;
constexpr std::size_t kPiecesAPart = 4;

}  // namespace

void Mesh::CutHidden(Vec2 target, Crew* crew) {
  const float smallest = target.x * target.y / 1024;
  // The pixels that each cover fills for sure: whole ones, and on past the target's edge where it reaches that.
  constexpr float kBeyond = 1e9f;
  hiders.clear();
  for (const Cover& cover : covers) {
    const Rect& r = cover.rect;
    if (r.Width() * r.Height() < smallest) continue;
    const Rect sure{
        {r.min.x <= 0 ? -kBeyond : std::ceil(r.min.x), r.min.y <= 0 ? -kBeyond : std::ceil(r.min.y)},
        {r.max.x >= target.x ? kBeyond : std::floor(r.max.x), r.max.y >= target.y ? kBeyond : std::floor(r.max.y)}};
    if (sure.Width() > 0 && sure.Height() > 0) hiders.push_back({sure, cover.from});
  }
  if (hiders.empty()) return;

  // The hiders that reach into each cell of a grid over the target, so that a piece looks only at those near it.
  cellSize = target / kCells;
  gridStart.assign(kCells * kCells + 1, 0);
  for (const Hider& hider : hiders) {
    const auto [x0, y0, x1, y1] = CellsOf(hider.rect);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) ++gridStart[y * kCells + x + 1];
    }
  }
  for (int i = 0; i < kCells * kCells; ++i) gridStart[i + 1] += gridStart[i];
  gridItems.resize(gridStart.back());
  {
    std::vector<int> filled(gridStart.begin(), gridStart.end() - 1);
    for (int h = 0; h < std::ssize(hiders); ++h) {
      const auto [x0, y0, x1, y1] = CellsOf(hiders[h].rect);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) gridItems[filled[y * kCells + x]++] = h;
      }
    }
  }
  const std::size_t partCount = (pieces.size() + kPiecesAPart - 1) / kPiecesAPart;
  if (pieces.size() < kPiecesShared) crew = nullptr;
  const int threads = crew ? crew->Size() : 1;
  if (std::ssize(scratch) < threads) scratch.resize(threads);
  for (int t = 0; t < threads; ++t) scratch[t].seen.assign(hiders.size(), -1);
  if (partExtras.size() < partCount) partExtras.resize(partCount);
  const auto cut = [&](int part, int thread) {
    partExtras[part].clear();
    Cut(part * kPiecesAPart, std::min(pieces.size(), (part + 1) * kPiecesAPart), scratch[thread], partExtras[part]);
  };
  if (crew) {
    crew->Share(static_cast<int>(partCount), cut);
  } else {
    for (std::size_t part = 0; part < partCount; ++part) cut(static_cast<int>(part), 0);
  }
  extras.clear();
  for (std::size_t part = 0; part < partCount; ++part)
    extras.insert(extras.end(), partExtras[part].begin(), partExtras[part].end());
  if (!extras.empty()) AddExtras();
}

std::array<int, 4> Mesh::CellsOf(const Rect& rect) const {
  const auto column = [&](float x, float size) { return std::clamp(static_cast<int>(x / size), 0, kCells - 1); };
  return std::array<int, 4>{column(rect.min.x, cellSize.x), column(rect.min.y, cellSize.y),
                            column(rect.max.x, cellSize.x), column(rect.max.y, cellSize.y)};
}

void Mesh::Cut(std::size_t first, std::size_t end, Scratch& own, std::vector<Extra>& added) {
  const auto later = [](Place a, Place b) { return a.batch != b.batch ? a.batch > b.batch : a.index > b.index; };
  std::vector<Rect>& over = own.over;
  std::vector<Rect>& parts = own.parts;
  std::vector<int>& seen = own.seen;
  // Of the hiders, which are in drawing order as the pieces are, the first drawn after the piece.
  std::size_t firstLater =
      first < end ? std::partition_point(hiders.begin(), hiders.end(),
                                         [&](const Hider& hider) { return !later(hider.from, pieces[first].at); }) -
                        hiders.begin()
                  : 0;
  for (std::size_t p = first; p < end; ++p) {
    const Piece& piece = pieces[p];
    if (later(start, piece.at)) continue;
    while (firstLater < hiders.size() && !later(hiders[firstLater].from, piece.at)) ++firstLater;
    if (firstLater == hiders.size()) break;
    Vertex* const corners = &vertices[piece.firstVertex];
    Rect rect{corners[0].position, corners[0].position};
    for (int i = 1; i < piece.corners; ++i) rect = rect.Including(corners[i].position);
    over.clear();
    // One hider that holds it all ends the search: nothing of it is left.
    bool hidden = false;
    const auto look = [&](int h) {
      const Rect shared = hiders[h].rect.Intersection(rect);
      if (shared.Width() <= 0 || shared.Height() <= 0) return;
      if (shared == rect) {
        hidden = true;
      } else {
        over.push_back(hiders[h].rect);
      }
    };
    const auto [x0, y0, x1, y1] = CellsOf(rect);
    // A piece that spans much of the grid would meet each hider in many cells: it looks at them all at once.
    const std::size_t cells = static_cast<std::size_t>(x1 - x0 + 1) * (y1 - y0 + 1);
    const bool wide = cells * gridItems.size() > (hiders.size() - firstLater) * kCells * kCells;
    for (std::size_t h = firstLater; wide && h < hiders.size() && !hidden; ++h) look(static_cast<int>(h));
    for (int y = y0; !wide && y <= y1 && !hidden; ++y) {
      for (int x = x0; x <= x1 && !hidden; ++x) {
        // A cell holds its hiders in drawing order, so those drawn before the piece are passed by at once.
        for (int i = gridStart[y * kCells + x + 1]; i-- > gridStart[y * kCells + x] && !hidden;) {
          const int h = gridItems[i];
          if (h < static_cast<int>(firstLater)) break;
          if (std::exchange(seen[h], static_cast<int>(p)) != static_cast<int>(p)) look(h);
        }
      }
    }
    if (!piece.quad) {
      if (hidden) {
        for (int i = 1; i < piece.corners; ++i) corners[i].position = corners[0].position;
      }
      continue;
    }
    if (!hidden) {
      if (over.empty()) continue;
      Uncovered(rect, over, parts);
      if (parts.size() == 1 && parts[0] == rect) continue;
    }

    // Each part takes its place on the piece, with the texture coordinates there, as they change evenly over it.
    Vertex old[4];
    std::copy_n(corners, 4, old);
    const auto corner = [&](float x, float y) {
      return *std::find_if(old, old + 4, [&](const Vertex& v) { return v.position == Vec2{x, y}; });
    };
    const Vertex& origin = corner(rect.min.x, rect.min.y);
    if (hidden || parts.empty()) {
      // Nothing of it is left: its corners meet at one of them.
      std::fill_n(corners, 4, origin);
      continue;
    }
    const Vertex& acrossEnd = corner(rect.max.x, rect.min.y);
    const Vertex& upEnd = corner(rect.min.x, rect.max.y);
    const auto at = [&](Vec2 position) {
      Vertex vertex = origin;
      vertex.position = position;
      if (position.x != rect.min.x)
        vertex.uv = vertex.uv + (acrossEnd.uv - origin.uv) * ((position.x - rect.min.x) / rect.Width());
      if (position.y != rect.min.y)
        vertex.uv = vertex.uv + (upEnd.uv - origin.uv) * ((position.y - rect.min.y) / rect.Height());
      return vertex;
    };
    // The piece's own corners keep their order, which keeps the way its triangles turn.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Rect& part = parts[i];
      for (int c = 0; c < 4; ++c) {
        const Vec2 here = old[c].position;
        const Vertex moved =
            at({here.x == rect.min.x ? part.min.x : part.max.x, here.y == rect.min.y ? part.min.y : part.max.y});
        if (i == 0) {
          corners[c] = moved;
        } else {
          added.push_back({static_cast<int>(p), moved});
        }
      }
    }
  }
}

void Mesh::Uncovered(const Rect& rect, std::span<const Rect> over, std::vector<Rect>& parts) {
  constexpr std::size_t kMostParts = 8;
  parts.clear();
  thread_local std::vector<float> cuts;
  thread_local std::vector<Rect> across;  // from left to right, for every band alike
  cuts.assign({rect.min.y, rect.max.y});
  for (const Rect& hider : over) {
    for (const float y : {hider.min.y, hider.max.y})
      if (y > rect.min.y && y < rect.max.y) cuts.push_back(y);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  across.assign(over.begin(), over.end());
  std::sort(across.begin(), across.end(),
            [](const Rect& a, const Rect& b) { return a.min.x != b.min.x ? a.min.x < b.min.x : a.max.x < b.max.x; });
  for (std::size_t band = 0; band + 1 < cuts.size(); ++band) {
    const float low = cuts[band];
    const float high = cuts[band + 1];
    // The stretches between the hiders that span the band, each joined to a part of the band below that has the same
    // sides.
    const auto keep = [&](float from, float to) {
      if (to <= from) return;
      for (Rect& part : parts) {
        if (part.max.y == low && part.min.x == from && part.max.x == to) {
          part.max.y = high;
          return;
        }
      }
      parts.push_back({{from, low}, {to, high}});
    };
    float reached = rect.min.x;
    for (const Rect& hider : across) {
      if (reached >= rect.max.x) break;
      if (hider.min.y > low || hider.max.y < high) continue;
      keep(reached, std::min(hider.min.x, rect.max.x));
      reached = std::max(reached, hider.max.x);
    }
    keep(reached, rect.max.x);
  }
  if (parts.size() <= kMostParts) return;
  // Too many to be worth their triangles: what holds them all is still less than the whole.
  Rect all = parts[0];
  for (const Rect& part : parts) all = all.Including(part.min).Including(part.max);
  parts.assign(1, all);
}

void Mesh::AddExtras() {
  // Each batch's extra vertices go after its own, and each piece's extra quads after its own six indices. Whatever lies
  // after them moves on; the batches are taken from the last back, so that nothing is written over before it moved.
  const int batchCount = static_cast<int>(batches.size());
  std::vector<int>& before = extrasBefore;  // of the extras, those of the batches before each
  before.assign(batchCount + 1, 0);
  for (const Extra& extra : extras) ++before[pieces[extra.piece].at.batch + 1];
  for (int b = 0; b < batchCount; ++b) before[b + 1] += before[b];
  int vertexEnd = static_cast<int>(vertices.size());
  int indexEnd = static_cast<int>(indices.size());
  vertices.resize(vertices.size() + extras.size());
  indices.resize(indices.size() + extras.size() / 4 * 6);
  for (int b = batchCount; b-- > 0;) {
    Batch& batch = batches[b];
    const int vertexShift = before[b];
    const int indexShift = before[b] / 4 * 6;
    const int from = before[b];  // its extras
    const int to = before[b + 1];
    const int own = vertexEnd - batch.firstVertex;
    std::copy_backward(vertices.begin() + batch.firstVertex, vertices.begin() + vertexEnd,
                       vertices.begin() + vertexEnd + vertexShift);
    for (int k = from; k < to; ++k) vertices[vertexEnd + vertexShift + (k - from)] = extras[k].vertex;
    // The pieces with parts, from the last back: what follows a piece's own six indices moves on past its parts' quads.
    int read = indexEnd;
    int write = indexEnd + indexShift + (to - from) / 4 * 6;
    for (int end = to; end > from;) {
      const int piece = extras[end - 1].piece;
      int start = end;
      while (start > from && extras[start - 1].piece == piece) start -= 4;
      const int after = pieces[piece].at.index + 6;
      write -= read - after;
      std::copy_backward(indices.begin() + after, indices.begin() + read, indices.begin() + write + (read - after));
      read = after;
      write -= (end - start) / 4 * 6;
      for (int part = 0; part < (end - start) / 4; ++part) {
        const int first = own + (start - from) + 4 * part;
        const int quad[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::copy_n(quad, 6, indices.begin() + write + 6 * part);
      }
      end = start;
    }
    std::copy_backward(indices.begin() + batch.firstIndex, indices.begin() + read, indices.begin() + read + indexShift);
    vertexEnd = batch.firstVertex;
    indexEnd = batch.firstIndex;
    batch.firstVertex += vertexShift;
    batch.firstIndex += indexShift;
  }
  // Their places were in the list as it was.
  covers.clear();
  pieces.clear();
}

double Mesh::FilledArea(Vec2 target) const { return FilledArea(target, {static_cast<int>(batches.size()), 0}); }

double Mesh::FilledArea(Vec2 target, Place end) const {
  double area = clears ? double(target.x) * target.y : 0;
  for (int b = start.batch; b < std::ssize(batches) && b <= end.batch; ++b) {
    const int indexEnd = b + 1 == std::ssize(batches) ? static_cast<int>(indices.size()) : batches[b + 1].firstIndex;
    area += AreaOf(b, b == start.batch ? start.index : batches[b].firstIndex, b == end.batch ? end.index : indexEnd,
                   target);
  }
  return area;
}

double Mesh::AreaOf(int b, int firstIndex, int indexEnd, Vec2 target) const {
  const Batch& batch = batches[b];
  const Rect clip = batch.style.clip.Intersection({{}, target});
  if (clip.Width() <= 0 || clip.Height() <= 0) return 0;
  const auto at = [&](int i) { return vertices[batch.firstVertex + indices[i]].position; };
  double area = 0;
  for (int i = firstIndex; i + 2 < indexEnd; i += 3) area += ClippedArea(at(i), at(i + 1), at(i + 2), clip);
  return area;
}

}  // namespace zorvane
