#include "engine/draw/layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zorvane {
namespace {

bool Later(Mesh::Place a, Mesh::Place b) { return a.batch != b.batch ? a.batch > b.batch : a.index > b.index; }

bool SameVertex(const Mesh::Vertex& a, const Mesh::Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

bool Empty(const Rect& rect) { return !(rect.Width() > 0 && rect.Height() > 0); }

double Area(const Rect& rect) { return double(rect.Width()) * rect.Height(); }

// The whole pixels that the renderer's clip, rounded as it rounds it, lets through.
Rect RoundedClip(const Rect& clip) {
  return {{std::round(clip.min.x), std::round(clip.min.y)}, {std::round(clip.max.x), std::round(clip.max.y)}};
}

}  // namespace

void Layer::Gather(const Mesh& mesh, Mesh::Place from) {
  for (int b = from.batch; b < std::ssize(mesh.batches); ++b) {
    const Mesh::Batch& batch = mesh.batches[b];
    const int indexEnd =
        b + 1 == std::ssize(mesh.batches) ? static_cast<int>(mesh.indices.size()) : mesh.batches[b + 1].firstIndex;
    for (int i = b == from.batch ? from.index : batch.firstIndex; i + 2 < indexEnd; i += 3) {
      Triangle& triangle = now.emplace_back();
      triangle.style = batch.style;
      for (int c = 0; c < 3; ++c) triangle.corners[c] = mesh.vertices[batch.firstVertex + mesh.indices[i + c]];
      triangle.batch = b;
      triangle.index = i;
    }
  }
}

bool Layer::Same(const Triangle& a, const Triangle& b) {
  return a.style == b.style && std::equal(a.corners, a.corners + 3, b.corners, SameVertex);
}

void Layer::Reach(int first, int end, std::vector<Rect>& groups) const {
  constexpr float kNear = 4;
  constexpr std::size_t kMostGroups = 16;
  for (int i = first; i < end;) {
    const std::size_t from = groups.size();
    const int batch = now[i].batch;
    const Rect clip = RoundedClip(now[i].style.clip).Intersection({{}, size});
    for (; i < end && now[i].batch == batch; ++i) {
      Rect reach{now[i].corners[0].position, now[i].corners[0].position};
      for (const Mesh::Vertex& corner : now[i].corners) reach = reach.Including(corner.position);
      if (groups.size() > from && groups.back().Grown(kNear).Overlaps(reach)) {
        groups.back() = groups.back().Including(reach.min).Including(reach.max);
      } else {
        groups.push_back(reach);
      }
    }
    // Too many are joined by twos, as they come.
    while (groups.size() - from > kMostGroups) {
      std::size_t kept = from;
      for (std::size_t g = from; g < groups.size(); g += 2) {
        groups[kept++] =
            g + 1 < groups.size() ? groups[g].Including(groups[g + 1].min).Including(groups[g + 1].max) : groups[g];
      }
      groups.resize(kept);
    }
    std::size_t kept = from;
    for (std::size_t g = from; g < groups.size(); ++g) {
      Rect reach = groups[g].Intersection(clip);
      reach = {{std::floor(reach.min.x), std::floor(reach.min.y)}, {std::ceil(reach.max.x), std::ceil(reach.max.y)}};
      if (!Empty(reach)) groups[kept++] = reach;
    }
    groups.resize(kept);
  }
}

bool Layer::Reaches(const Run& run) const {
  for (int p = run.firstPart; p < run.endPart; ++p) {
    for (const Rect& rect : reached) {
      if (rect.Overlaps(parts[p])) return true;
    }
  }
  return false;
}

void Layer::SpansOf(int first, int end, std::vector<Span>& spans) const {
  for (int i = first; i < end;) {
    int j = i;
    while (j < end && now[j].batch == now[i].batch) ++j;
    spans.push_back({now[i].batch, now[i].index, now[j - 1].index + 3});
    i = j;
  }
}

bool Layer::Walk(bool building) {
  reached.clear();
  plan.direct.clear();
  const auto drawn = [&](int first, int end) {
    if (first >= end) return;
    SpansOf(first, end, plan.direct);
    Reach(first, end, reached);
  };
  bool apart = true;
  int next = 0;  // the first triangle of the mesh not yet placed
  bool moved = false;
  gaps.clear();
  for (Run& run : runs) {
    // What moves, and what stayed but is drawn directly, is drawn from the mesh as it is now, in between.
    if (run.moves || (!building && !run.kept)) {
      moved = moved || run.moves;
      continue;
    }
    const int first = Now(run.first);
    const int end = Now(run.end - 1) + 1;
    drawn(next, first);
    if (!building) gaps.push_back({next, first, std::exchange(moved, false)});
    next = end;
    if (building) run.kept = !Reaches(run);
    if (run.kept) {
      apart = apart && !Reaches(run);
    } else {
      SpansOf(first, end, plan.direct);
      reached.insert(reached.end(), parts.begin() + run.firstPart, parts.begin() + run.endPart);
    }
  }
  drawn(next, static_cast<int>(now.size()));
  if (!building) gaps.push_back({next, static_cast<int>(now.size()), moved});
  return apart;
}

bool Layer::Settled() {
  constexpr int kFrames = 2;
  const bool comparable = lastGaps.size() == gaps.size();
  stayed.resize(gaps.size(), 0);
  bool settled = false;
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    const Gap& gap = gaps[g];
    bool same = comparable && gap.moved && gap.end > gap.first;
    if (same) {
      const Gap& before = lastGaps[g];
      same = before.end - before.first == gap.end - gap.first &&
             std::equal(now.begin() + gap.first, now.begin() + gap.end, last.begin() + before.first, Same);
    }
    stayed[g] = same ? stayed[g] + 1 : 0;
    settled = settled || stayed[g] >= kFrames;
  }
  lastGaps = gaps;
  return settled;
}

bool Layer::Find() {
  const int n = static_cast<int>(now.size());
  int i = 0;
  for (const Run& run : runs) {
    if (!run.kept) continue;
    // What moved before it may have changed its count: the run is looked for from where it can first be.
    while (i < n && !Same(now[i], held[run.first])) ++i;
    if (n - i < run.end - run.first) return false;
    for (int h = run.first; h < run.end; ++h, ++i) {
      if (!Same(now[i], held[h])) return false;
      at[h] = i;
    }
  }
  return true;
}

void Layer::Changes(std::vector<char>& moves) const {
  const int n = static_cast<int>(now.size());
  const int m = static_cast<int>(last.size());
  moves.assign(n, 1);
  if (n == m) {
    // As many as before: each triangle moved or stayed in its place.
    for (int i = 0; i < n; ++i) moves[i] = !Same(now[i], last[i]);
    return;
  }
  // Where a triangle is the same as before, the ones after it mostly are too. Where they part, the next triangle from
  // which a few are the same as from one before is looked for, among those before that start at the same corner.
  constexpr int kAgain = 4;
  constexpr int kBuckets = 1 << 14;
  const auto bucket = [](const Triangle& triangle) {
    const Vec2 p = triangle.corners[0].position;
    const auto bits = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 16)); };
    return ((bits(p.x) * 73856093u) ^ (bits(p.y) * 19349663u)) & (kBuckets - 1);
  };
  std::vector<int> first;  // of each bucket, the earliest triangle before
  std::vector<int> next;   // of each triangle before, the next one in its bucket
  const auto sameFrom = [&](int i, int j) {
    for (int k = 0; k < kAgain && i + k < n && j + k < m; ++k) {
      if (!Same(now[i + k], last[j + k])) return false;
    }
    return true;
  };
  int i = 0;
  int j = 0;
  while (i < n && j < m) {
    if (Same(now[i], last[j])) {
      moves[i++] = 0;
      ++j;
      continue;
    }
    if (first.empty()) {
      first.assign(kBuckets, -1);
      next.assign(m, -1);
      for (int b = m - 1; b >= 0; --b) {
        const std::uint32_t at = bucket(last[b]);
        next[b] = first[at];
        first[at] = b;
      }
    }
    int again = n;
    for (int a = i; a < n && again == n; ++a) {
      for (int b = first[bucket(now[a])]; b >= 0; b = next[b]) {
        if (b >= j && sameFrom(a, b)) {
          again = a;
          j = b;
          break;
        }
      }
    }
    i = again;
  }
}

const Layer::Plan& Layer::Decide(const Mesh& mesh, Vec2 target, std::uint64_t changes) {
  plan.used = false;
  plan.redraw = false;
  plan.direct.clear();
  std::swap(now, last);
  now.clear();
  // A layer drawn while the textures change frame after frame would be drawn again at once.
  const bool changed = changes != lastChanges;
  const bool calm = !(changed && changedBefore);
  changedBefore = changed;
  lastChanges = changes;
  if (mesh.firstInterfaceBatch < 0 || mesh.firstInterfaceBatch >= std::ssize(mesh.batches)) {
    valid = false;
    return plan;
  }
  Mesh::Place from{mesh.firstInterfaceBatch, mesh.batches[mesh.firstInterfaceBatch].firstIndex};
  if (Later(mesh.start, from)) from = mesh.start;
  plan.at = from;
  Gather(mesh, from);

  bool still = valid && size == target && changes == drawnChanges && Find() && Walk(false);
  // What moved and came to rest is taken into the layer.
  if (still && Settled() && calm) still = false;
  if (!still && !(calm && Build(target, changes))) {
    valid = false;
    plan.direct.clear();
    return plan;
  }
  plan.used = true;
  plan.redraw = !still;
  return plan;
}

bool Layer::Build(Vec2 target, std::uint64_t changes) {
  const int n = static_cast<int>(now.size());
  std::vector<char> moves;
  Changes(moves);
  if (std::find(moves.begin(), moves.end(), 0) == moves.end()) return false;
  size = target;
  held = now;
  lastGaps.clear();
  stayed.clear();
  at.resize(n);
  for (int h = 0; h < n; ++h) at[h] = h;
  runs.clear();
  parts.clear();
  for (int h = 0; h < n;) {
    int end = h + 1;
    while (end < n && held[end].batch == held[h].batch && moves[end] == moves[h]) ++end;
    Run& run = runs.emplace_back(Run{h, end, moves[h] != 0, !moves[h], {}});
    if (!run.moves) {
      run.firstPart = static_cast<int>(parts.size());
      Reach(Now(h), Now(end - 1) + 1, parts);
      run.endPart = static_cast<int>(parts.size());
    }
    h = end;
  }
  // A run that stays but reaches what is drawn directly before it is drawn directly too, after it.
  Walk(true);

  kept.clear();
  // What is laid over is found from the triangles themselves rather than from the groups: the triangles of a batch can
  // lie far apart (the labels of the top bar and of the tray share the glyphs' texture), and a rectangle around them
  // would hold much that is empty.
  std::vector<Clipped> content;
  for (const Run& run : runs) {
    if (!run.kept) continue;
    SpansOf(Now(run.first), Now(run.end - 1) + 1, kept);
    for (int h = run.first; h < run.end; ++h) {
      const Triangle& triangle = held[h];
      content.push_back({{triangle.corners[0].position, triangle.corners[1].position, triangle.corners[2].position},
                         RoundedClip(triangle.style.clip)});
    }
  }
  if (kept.empty()) return false;
  shown = Covering(std::span<const Clipped>(content), target);
  valid = true;
  drawnChanges = changes;
  return true;
}

namespace {

// Cells of a grid of whole pixels over the target, which are marked as what they hold is found.
struct Cells {
  static constexpr int kCell = 8;

  explicit Cells(Vec2 target)
      : target(target),
        columns(static_cast<int>(std::ceil(target.x / kCell))),
        rows(static_cast<int>(std::ceil(target.y / kCell))),
        touched(static_cast<std::size_t>(columns) * rows) {}

  // The cells that the rectangle reaches, as first and last-but-one column and row.
  std::array<int, 4> Span(const Rect& rect) const {
    return {std::max(0, static_cast<int>(std::floor(rect.min.x / kCell))),
            std::max(0, static_cast<int>(std::floor(rect.min.y / kCell))),
            std::min(columns, static_cast<int>(std::ceil(rect.max.x / kCell))),
            std::min(rows, static_cast<int>(std::ceil(rect.max.y / kCell)))};
  }
  // A cell of the box around the triangle is passed by if all of it lies outside one of the triangle's sides.
  void Touch(const Vec2 (&corners)[3], const Rect& clip) {
    Vec2 a = corners[0];
    Vec2 b = corners[1];
    Vec2 c = corners[2];
    const float twice = Cross(b - a, c - a);
    if (twice == 0) return;
    if (twice < 0) std::swap(b, c);
    const Rect box = Rect{a, a}.Including(b).Including(c).Intersection(clip).Intersection({{}, target});
    if (Empty(box)) return;
    const auto [x0, y0, x1, y1] = Span(box);
    const std::array<std::pair<Vec2, Vec2>, 3> sides = {{{a, b}, {b, c}, {c, a}}};
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rect cell =
            Rect{{float(x * kCell), float(y * kCell)}, {float((x + 1) * kCell), float((y + 1) * kCell)}}.Intersection(
                box);
        const bool outside = std::any_of(sides.begin(), sides.end(), [&](const auto& side) {
          const auto [from, to] = side;
          const Vec2 along = to - from;
          for (const Vec2 corner : {cell.min, cell.max, Vec2{cell.min.x, cell.max.y}, Vec2{cell.max.x, cell.min.y}}) {
            if (Cross(along, corner - from) >= 0) return false;
          }
          return true;
        });
        if (!outside) touched[y * columns + x] = 1;
      }
    }
  }
  // The marked cells as rows of cells side by side, each joined to the one below it that has the same sides.
  std::vector<Rect> Rects() const;

  Vec2 target;
  int columns;
  int rows;
  std::vector<char> touched;
};

}  // namespace

std::vector<Rect> Layer::Covering(std::span<const Clipped> triangles, Vec2 target) {
  Cells cells(target);
  for (const Clipped& triangle : triangles) cells.Touch(triangle.corners, triangle.clip);
  return cells.Rects();
}

std::vector<Rect> Cells::Rects() const {
  std::vector<Rect> covering;
  std::vector<std::size_t> open;  // those that reach the row's top
  std::vector<std::size_t> next;
  for (int y = 0; y < rows; ++y) {
    next.clear();
    for (int x = 0; x < columns;) {
      if (!touched[y * columns + x]) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns && touched[y * columns + x]) ++x;
      const Rect cells{{float(from * kCell), float(y * kCell)},
                       {std::min(target.x, float(x * kCell)), std::min(target.y, float((y + 1) * kCell))}};
      const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t r) {
        return covering[r].min.x == cells.min.x && covering[r].max.x == cells.max.x;
      });
      if (same != open.end()) {
        covering[*same].max.y = cells.max.y;
        next.push_back(*same);
      } else {
        next.push_back(covering.size());
        covering.push_back(cells);
      }
    }
    open.swap(next);
  }
  return covering;
}

double Layer::FilledArea(const Mesh& mesh, Vec2 target) const {
  if (!plan.used) return mesh.FilledArea(target);
  double area = mesh.FilledArea(target, plan.at);
  for (const Span& span : plan.direct) area += mesh.AreaOf(span.batch, span.firstIndex, span.indexEnd, target);
  for (const Rect& rect : shown) area += Area(rect.Intersection({{}, target}));
  if (plan.redraw) {
    for (const Span& span : kept) area += mesh.AreaOf(span.batch, span.firstIndex, span.indexEnd, target);
  }
  return area;
}

void Layer::Drop() {
  plan = {};
  now.clear();
  last.clear();
  valid = false;
  held.clear();
  at.clear();
  runs.clear();
  gaps.clear();
  lastGaps.clear();
  stayed.clear();
  kept.clear();
  shown.clear();
}

}  // namespace zorvane
