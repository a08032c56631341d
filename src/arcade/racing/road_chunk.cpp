/*
 * Builds one piece of road from its number. The number gives the kind of road at the bottom and
 * the kind at the top, and from these come two edges, each with one distance from the middle below
 * its step and one above. Both the colliders and the picture are made from these edges, so a
 * change to an edge moves the two together. Props and warnings are placed once, when the picture
 * is made, while tarmac, kerbs and lines are painted anew on each draw. Heights run from -20 at
 * the bottom to 20 at the top.
 */
#include "arcade/racing/road_chunk.h"

#include <array>
#include <cmath>
#include <vector>

#include "arcade/racing/road_layout.h"
#include "arcade/racing/road_rules.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"
#include "engine/physics/physics.h"

namespace zorvane {
namespace {

using road::kLaneWidth;

constexpr float kHalfHeight = road::kChunkHeight / 2;
// 4 with the outer lane open; EdgeOf takes off one lane width, which gives 2, when it is closed.
constexpr float kRoadEdge = road::kLaneCount * kLaneWidth / 2;
constexpr float kViewEdge = 6.4f;
// A lane closes late in its chunk, so that there is room to warn of it.
constexpr float kLaneOpensAt = -10;
// Both step heights must fall on a stretch border, counted in fives from -20, because DrawStretch
// reads an edge only at the bottom of its stretch. With 12 here, the tarmac from 12 to 15 would
// still look open behind the wall.
constexpr float kLaneClosesAt = 15;
// Deeper than the road moves in one step: the car stops before it meets the side wall behind.
constexpr float kBarrierDepth = 1;
// A car that scrapes along the side wall must not touch the barrier.
constexpr float kBarrierInset = 0.06f;
// Walls grow outward from the edge. Beside a closed lane this one reaches from 2 to 5, so it fills
// the whole lane.
constexpr float kWallThickness = 3;

constexpr float kKerbWidth = 0.3f;
constexpr float kVergeWidth = 0.24f;
constexpr float kStripePeriod = 5;                // divides the chunk
constexpr float kKerbPeriod = kStripePeriod / 2;  // any shorter would flicker at top speed
constexpr float kSeamOverlap = 0.03f;
constexpr Color kTarmac = Rgb(0x6B688F);
constexpr Color kGrit = Rgb(0x5B5880);
constexpr Color kWornTrack = Rgb(0x67648B);
constexpr Color kMownGrass = Rgb(0x9BCE66);
constexpr Color kVerge = Rgb(0xF3DCA6);
constexpr Color kKerbRed = Rgb(0xF2594B);
constexpr Color kLaneLine = Rgb(0xD9D8E6);
constexpr Color kWarningPaint = Rgb(0xFFC933, 0.22f);

// One edge of the road. Distances are from the middle line; below `stepY` the edge is at `before`, above at `after`.
struct Edge {
  float side;  // -1 on the left
  float before;
  float after;
  float stepY;

  bool Closes() const { return after < before; }
  // The step height itself counts as above, so the stretch that begins there is drawn with the new
  // width.
  float At(float y) const { return y < stepY ? before : after; }
  // Takes distances from the middle, inner one first. On the left the sign turns their order
  // round, and min and max restore it: 4 and 7 become -7 to -4.
  Rect Span(float inner, float outer, float bottom, float top) const {
    return {{std::min(side * inner, side * outer), bottom}, {std::max(side * inner, side * outer), top}};
  }
};

// `outerLane` is 1 or kLaneCount. The lane is open if it stands first or last in the kind's list,
// so the list must be in order and not empty. With lanes 2, 3 and 4 the left edge is at 2 and the
// right one at 4. If nothing changes, the step height has no effect.
Edge EdgeOf(int num, int outerLane) {
  const auto reach = [=](int kind) {
    const std::vector<int> lanes = LanesOfKind(kind);
    return lanes.front() == outerLane || lanes.back() == outerLane ? kRoadEdge : kRoadEdge - kLaneWidth;
  };
  const float before = reach(KindLeft(num));
  const float after = reach(KindEntered(num));
  return {outerLane == 1 ? -1.f : 1.f, before, after, after < before ? kLaneClosesAt : kLaneOpensAt};
}

Node& AddWall(Node& chunk, const char* tag, const Rect& area, bool isSolid) {
  Node& wall = chunk.AddChild(tag);
  wall.tag = tag;
  wall.AddComponent<BoxCollider>(area.Size(), area.Centre()).isTrigger = !isSolid;
  return wall;
}

void AddWalls(Node& chunk, const Edge& edge) {
  const auto addSideWall = [&](float reach, float bottom, float top) {
    AddWall(chunk, road::kSideWallTag, edge.Span(reach, reach + kWallThickness, bottom, top), true);
  };
  if (edge.before == edge.after) return addSideWall(edge.before, -kHalfHeight, kHalfHeight);

  // Two walls meet at the step. An edge that opens needs no more, since nothing then stands across
  // the way ahead.
  addSideWall(edge.before, -kHalfHeight, edge.stepY);
  addSideWall(edge.after, edge.stepY, kHalfHeight);
  if (!edge.Closes()) return;
  const Rect barrier = edge.Span(edge.after + kBarrierInset, edge.before, edge.stepY - kBarrierDepth, edge.stepY);
  // Traffic looks for both marks: its ray sees only this layer, and it backs off only from this
  // tag. The barrier is a trigger, from 14 to 15 in height, so it reports a touch without
  // blocking.
  AddWall(chunk, road::kFrontWallTag, barrier, false).layer = road::kObstacleLayer;
}

// What stands beside each kind of road, with its height.
struct PropKind {
  const char* picture;
  float height;
};
using Roadside = std::array<PropKind, 5>;
// Indexed by kind minus one, so a new kind of road needs a row here.
constexpr std::array<Roadside, 4> kRoadsides{{
    {{{"Scenery/tree-round", 2.3f},
      {"Racing/FansA", 1.3f},
      {"Racing/Blossom", 2.3f},
      {"Racing/FansB", 1.3f},
      {"Racing/Flowerbed", 0.9f}}},
    {{{"Scenery/house-cottage", 2.2f},
      {"Racing/Flowerbed", 0.9f},
      {"Racing/BlueHouse", 2.4f},
      {"Racing/FansB", 1.3f},
      {"Scenery/tree-round", 2.2f}}},
    {{{"Scenery/hay", 1},
      {"Racing/Autumn", 2.3f},
      {"Racing/Pasture", 1.3f},
      {"Scenery/windmill", 2.6f},
      {"Racing/FansA", 1.3f}}},
    {{{"Scenery/tree-pine", 2.5f},
      {"Scenery/tent", 1.4f},
      {"Scenery/tree-pine", 2.2f},
      {"Racing/Flowerbed", 0.9f},
      {"Scenery/tree-round", 2.3f}}},
}};

class RoadChunkArt : public Graphic {
 public:
  RoadChunkArt(int num, const std::array<Edge, 2>& edges) : edges(edges) {
    for (const Edge& edge : edges) {
      PlantRoadside(num, edge);
      if (edge.Closes()) AddWarnings(edge);
    }
  }

  void Draw(Painter& painter, const Rect&) const override {
    for (float y = -kHalfHeight; y < kHalfHeight; y += kStripePeriod) {
      if (painter.IsVisible({{-kViewEdge, y}, {kViewEdge, y + kStripePeriod}})) DrawStretch(painter, y);
    }
    for (const Edge& edge : edges) DrawStep(painter, edge);
    for (const Prop& prop : props) {
      if (painter.IsVisible(prop.place)) painter.DrawSprite(prop.sprite, prop.place);
    }
  }

 private:
  struct Prop {
    Sprite sprite;
    Rect place;
  };

  void AddProp(Sprite sprite, Vec2 centre, float height) {
    const Vec2 pixels = sprite.Pixels();
    // The width follows from the picture's proportions: one of 200 by 400 pixels at height 2.4
    // becomes 1.2 wide. A sprite that is empty is left out, before the division by its height.
    if (sprite) props.push_back({sprite, Rect::Around(centre, pixels * (height / pixels.y))});
  }

  void PlantRoadside(int num, const Edge& edge) {
    constexpr int kRows = 16;
    constexpr float kSmallProp = 1.5f;  // leaves room for a bush
    constexpr float kRowHeight = road::kChunkHeight / kRows;
    for (int row = 0; row < kRows; ++row) {
      // Rows run from the top down, with centres from 18.75 to -18.75, so that nearer props are
      // drawn over those behind. The scenery changes at the middle of the chunk, not where the
      // lane steps.
      const float y = kHalfHeight - (row + 0.5f) * kRowHeight;
      const Roadside& roadside = kRoadsides[(y < 0 ? KindLeft(num) : KindEntered(num)) - 1];
      // The right side starts two pictures further on, so the two sides do not mirror each other.
      const PropKind& prop = roadside[(row + (edge.side > 0 ? 2 : 0)) % roadside.size()];
      AddProp(prop.picture, {edge.side * (kRoadEdge + 1.5f + 0.12f * (row % 3)), y}, prop.height);
      if (prop.height < kSmallProp) AddProp("Scenery/bush", {edge.side * (kRoadEdge + 1.2f), y - kRowHeight / 2}, 0.6f);
      // The lane must be closed at both ends of the row. Where it opens at -10, the row from -12.5
      // to -10 is already open at its top and stays bare.
      const bool laneIsGrass = std::max(edge.At(y - kRowHeight / 2), edge.At(y + kRowHeight / 2)) < kRoadEdge;
      if (laneIsGrass)
        AddProp(row % 2 ? "Scenery/bush" : "Racing/Flowerbed", {edge.side * (kRoadEdge - 0.6f), y + 0.4f}, 0.85f);
    }
  }

  void AddWarnings(const Edge& edge) {
    const float x = edge.side * (edge.before + edge.after) / 2;
    const Sprite arrow = edge.side < 0 ? "Racing/MergeRight" : "Racing/MergeLeft";
    // For a step at 15 this gives eight arrows, from -18 to 10, in the middle of the closing lane.
    for (float y = -kHalfHeight + 2; y < edge.stepY - 3; y += 4) AddProp(arrow, {x, y}, 2.2f);
    AddProp("Racing/Barrier", {x, edge.stepY + 0.1f}, 1.4f);
  }

  // Edges step only between stretches.
  void DrawStretch(Painter& painter, float bottom) const {
    const float top = bottom + kStripePeriod + kSeamOverlap;
    // Relies on the left edge being first in the array, as MakeRoadChunk puts it.
    const float left = -edges[0].At(bottom);
    const float right = edges[1].At(bottom);
    painter.FillRect({{-kViewEdge, bottom}, {kViewEdge, bottom + kStripePeriod / 2}}, kMownGrass);
    for (const Edge& edge : edges) {
      const float reach = edge.At(bottom);
      // Each fill covers the inner part of the one before: verge, then white kerb, then red blocks
      // 1.25 long with white gaps of the same length.
      painter.FillRect(edge.Span(reach, reach + kKerbWidth + kVergeWidth, bottom - kSeamOverlap, top), kVerge);
      painter.FillRect(edge.Span(reach, reach + kKerbWidth, bottom - kSeamOverlap, top), kWhite);
      for (const float y : {bottom, bottom + kKerbPeriod}) {
        painter.FillRect(edge.Span(reach, reach + kKerbWidth, y, y + kKerbPeriod / 2), kKerbRed);
      }
    }
    painter.FillRect({{left, bottom - kSeamOverlap}, {right, top}}, kTarmac);
    // The 1 is half a lane, which keeps a rounding error from adding a lane at the right edge.
    // From -4 to 4 the lanes start at -4, -2, 0 and 2.
    for (float x = left; x < right - 1; x += kLaneWidth) DrawWear(painter, {{x, bottom}, {x + kLaneWidth, top}});
    for (float x = left + kLaneWidth; x < right - 1; x += kLaneWidth) {
      painter.FillRect(Rect::Around({x, bottom + kStripePeriod / 2}, {0.11f, 2.2f}), kLaneLine, 0.05f);
    }
  }

  // Two wheel tracks, and grit scattered by the lane's place, so that the tarmac is seen to move.
  static void DrawWear(Painter& painter, const Rect& lane) {
    constexpr int kGritCount = 9;
    constexpr Vec2 kScatter{0.7549f, 0.5698f};  // steps that fill a square evenly
    for (const float across : {0.28f, 0.72f}) {
      painter.FillRect(Rect::Around(lane.At({across, 0.5f}), {0.34f, lane.Height() + 2 * kSeamOverlap}), kWornTrack);
    }
    // The same place gives the same grit on each draw. The 200 keeps the number positive, since
    // fmod would give negative shares otherwise; the lowest case is 200 - 12 - 140 = 48.
    const float first = 200 + 3 * lane.min.x + 7 * lane.min.y;
    for (int i = 0; i < kGritCount; ++i) {
      const Vec2 share{std::fmod((first + i) * kScatter.x, 1.f), std::fmod((first + i) * kScatter.y, 1.f)};
      painter.FillRect(Rect::Around(lane.Grown(-0.15f).At(share), {0.07f, 0.1f + 0.05f * (i % 3)}), kGrit);
    }
  }

  // The kerb across a lane that begins or ends, and the warning paint before an end.
  static void DrawStep(Painter& painter, const Edge& edge) {
    if (edge.before == edge.after) return;
    // The kerb lies on the closed side of the step: from 15 up to 15.3 where a lane ends, and from
    // -10 down to -10.3 where one begins.
    const float outward = edge.Closes() ? 1 : -1;
    const auto across = [&](float depth) {
      const float far = edge.stepY + outward * depth;
      return edge.Span(std::min(edge.before, edge.after) + kKerbWidth, kRoadEdge + depth, std::min(edge.stepY, far),
                       std::max(edge.stepY, far));
    };
    painter.FillRect(across(kKerbWidth + kVergeWidth), kVerge);
    painter.FillRect(across(kKerbWidth), kWhite);
    if (edge.Closes()) painter.FillRect(edge.Span(edge.after, edge.before, -kHalfHeight, edge.stepY), kWarningPaint);
  }

  std::array<Edge, 2> edges;
  std::vector<Prop> props;
};

}  // namespace

std::unique_ptr<Node> MakeRoadChunk(int num) {
  const std::array edges{EdgeOf(num, 1), EdgeOf(num, road::kLaneCount)};
  auto node = std::make_unique<Node>("activeMaps");
  WR_MapObject& chunk = node->AddComponent<WR_MapObject>();
  chunk.num = num;
  // The picture has a child node of its own, so it can be shifted without moving the walls.
  chunk.art = node->AddChild("art");
  chunk.art->SetSize({2 * kViewEdge, road::kChunkHeight});
  chunk.art->AddComponent<RoadChunkArt>(num, edges);
  for (const Edge& edge : edges) AddWalls(*node, edge);
  return node;
}

}  // namespace zorvane
