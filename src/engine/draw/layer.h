// The part of a frame's interface that stays as it was, drawn once into a texture of the target's size and laid over
// the frame from then on, as long as it stays so. Panels, buttons and text are many blended layers; laid over as one
// texture they fill each pixel once. What moves (a marker that follows the map, a bubble) is drawn directly in its
// place. This decides what goes where; the renderer does the drawing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/mesh.h"

namespace zorvane {

class Layer {
 public:
  // Triangles of one batch, from `firstIndex` to `indexEnd`.
  struct Span {
    int batch = 0;
    int firstIndex = 0;
    int indexEnd = 0;
  };
  struct Plan {
    bool used = false;         // the layer is laid over the frame where the interface starts
    bool redraw = false;       // its texture is drawn first, from `Kept()`
    Mesh::Place at;            // where the interface starts; what comes before is drawn as it stands
    std::vector<Span> direct;  // what is drawn after the layer, in order
  };

  // Decides how to draw the mesh on a target of that size; `changes` counts what the textures took in so far. The
  // layer is used only if all that it holds is in the mesh as it was, no texture changed since it was drawn, and what
  // is drawn directly before any of it in the mesh does not reach it. Otherwise it is drawn anew from what stayed as
  // in the last mesh decided on, unless the textures changed in this frame and the one before.
  const Plan& Decide(const Mesh& mesh, Vec2 target, std::uint64_t changes);
  // The triangles the layer holds, valid for the mesh of the last plan.
  const std::vector<Span>& Kept() const { return kept; }
  // Where the layer has content, as whole pixels in a few rectangles apart.
  const std::vector<Rect>& Shown() const { return shown; }
  // The pixels that drawing the mesh of the last plan fills, as often as they are filled: the layer's own triangles
  // count in a frame that draws it, and the rectangles laid over in every frame.
  double FilledArea(const Mesh& mesh, Vec2 target) const;
  // Forgets it all, so that the next frame draws directly.
  void Drop();

  // Rectangles apart, on a grid of whole pixels within the target, that hold all that the triangles fill, each within
  // its clip: a cell of the grid counts only if the triangle itself reaches it.
  struct Clipped {
    Vec2 corners[3];
    Rect clip;
  };
  static std::vector<Rect> Covering(std::span<const Clipped> triangles, Vec2 target);

 private:
  struct Triangle {
    Mesh::Style style;
    Mesh::Vertex corners[3];
    int batch;
    int index;
  };
  // A stretch of the held triangles of one batch that all move or all stay. For those that stay, `parts` from
  // `firstPart` to `endPart` are the whole pixels that they reach within their clip, as the rectangles of groups of
  // triangles that lie together.
  struct Run {
    int first;
    int end;
    bool moves;
    bool kept;  // drawn in the layer
    int firstPart = 0;
    int endPart = 0;
  };
  static bool Same(const Triangle& a, const Triangle& b);
  void Gather(const Mesh& mesh, Mesh::Place from);
  // What the triangles of the mesh decided on reach, as a few groups that lie together, for each batch.
  void Reach(int first, int end, std::vector<Rect>& groups) const;
  bool Reaches(const Run& run) const;
  void SpansOf(int first, int end, std::vector<Span>& spans) const;
  // Where a held triangle is in the mesh decided on.
  int Now(int h) const { return at[h]; }
  // Finds where the held triangles of the kept runs are in the mesh decided on, and returns whether they all are, each
  // run as it was, whatever lies between them.
  bool Find();
  // For each triangle of the mesh decided on, whether it is new or changed since the mesh before.
  void Changes(std::vector<char>& moves) const;
  // Lists what is drawn directly, in order, and says whether it leaves alone the kept runs after it; `building`
  // decides which runs that stay are kept.
  bool Walk(bool building);
  // Whether what moved between two kept runs has stayed as it is for a few frames, so that drawing the layer anew
  // would take it in.
  bool Settled();
  bool Build(Vec2 target, std::uint64_t changes);

  Plan plan;
  std::vector<Triangle> now;   // the interface of the mesh decided on
  std::vector<Triangle> last;  // and of the one before
  // What the layer was drawn from: the interface of a mesh, in runs, and where each of its triangles is in the mesh
  // decided on since (-1 where it is not).
  bool valid = false;
  Vec2 size;
  std::uint64_t drawnChanges = 0;
  // When the last mesh was decided on, and whether they changed then: a layer is not drawn while they change in two
  // frames running.
  std::uint64_t lastChanges = 0;
  bool changedBefore = false;
  std::vector<Triangle> held;
  std::vector<int> at;
  std::vector<Run> runs;
  // What lies between the kept runs in the mesh decided on, and in the one before, as its first triangle and its end,
  // with whether a run that moved is there; and for how many frames running each has stayed the same.
  struct Gap {
    int first;
    int end;
    bool moved;
  };
  std::vector<Gap> gaps;
  std::vector<Gap> lastGaps;
  std::vector<int> stayed;
  std::vector<Span> kept;
  std::vector<Rect> shown;
  std::vector<Rect> parts;
  std::vector<Rect> reached;
};

}  // namespace zorvane
