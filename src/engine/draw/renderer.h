// Draws the world: into the window for the player, or into a bitmap for a play script or a snapshot. There is one at a
// time. It touches the graphics driver only when it first has to draw.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"

namespace zorvane {

class Node;
class Window;
struct Mesh;

class Renderer {
 public:
  // Without a window it can only draw off the screen.
  explicit Renderer(Window* window = nullptr);
  ~Renderer();
  static Renderer& Current();

  void DrawToWindow();
  // All that the window would show.
  Bitmap Screenshot();
  // What is seen within the node's rectangle, drawn afresh at that size.
  Bitmap Photograph(const Node& node, int width, int height);

  // The two halves of a frame drawn off the screen, for measuring them apart. Rasterise returns once all pixels are
  // set.
  const Mesh& BuildFrame();
  void Rasterise(const Mesh& mesh);

  // Names pictures that will soon scroll into sight, each with its width in screen pixels then, so that they are
  // decoded beforehand and no frame waits for them. An empty list ends that. Without a renderer it does nothing.
  static void Expect(std::vector<std::pair<Sprite, float>> widths);

  // Lets go of the stored pictures if they take much room. Call it when what is shown changes altogether.
  void Trim();

 private:
  struct State;

  State& Started();
  void BuildMesh(const Transform& screenToTarget);
  void Submit(const Mesh& mesh);
  void DrawOffScreen(const Mesh& mesh, int width, int height);
  Bitmap ReadBack(int width, int height);

  Window* window;
  std::unique_ptr<State> state;
  std::vector<std::pair<Sprite, float>> expected;  // until the first picture is drawn
};

}  // namespace zorvane
