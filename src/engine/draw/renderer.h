// Draws the world: into the window for the player, or into a bitmap for a play script or a snapshot. There is one at a
// time. It touches the graphics driver only when it first has to draw.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/layer.h"
#include "engine/draw/sprite.h"

namespace zorvane {

class Atlas;
class Node;
class Window;

class Renderer {
 public:
  // Without a window it can only draw off the screen.
  explicit Renderer(Window* window = nullptr);
  ~Renderer();
  static Renderer& Current();

  // Draws and shows the frame, unless it would be the same as the one shown; `again` draws it all the same, after the
  // window was uncovered. Returns whether it drew.
  bool DrawToWindow(bool again = false);
  // All that the window would show.
  Bitmap Screenshot();
  // What is seen within the node's rectangle, drawn afresh at that size.
  Bitmap Photograph(const Node& node, int width, int height);

  // The two halves of a frame drawn off the screen, for measuring them apart. Rasterise returns once all pixels are
  // set.
  const Mesh& BuildFrame();
  void Rasterise(const Mesh& mesh);
  // The pixels that the mesh gives at the window's size; `throughLayer` draws it as a frame for the window is drawn,
  // with what stayed as in the mesh before laid over from a texture.
  Bitmap Picture(const Mesh& mesh, bool throughLayer = false);
  // The pixels that the last frame drawn for the window, or rasterised, filled, as often as they were filled.
  double FilledArea() const;

  // Names the pictures of a scene that is loading, so that they are decoded beforehand and kept until the next call,
  // and no frame waits for them. An empty list ends that. Without a renderer it does nothing.
  static void Expect(std::vector<ExpectedPicture> pictures);

  // What the stored pictures cost: the textures made so far, and the bytes that they take now.
  struct AtlasCounts {
    int pagesMade = 0;
    std::size_t bytes = 0;
    std::size_t budget = 0;
  };
  AtlasCounts GetAtlasCounts();
  // Where the pictures are stored; it is made when first asked for.
  Atlas& GetAtlas();

  // Gives back the stored pictures beyond what the window's size allows, and forgets the outlines kept from the last
  // frame. Call it when what is shown changes altogether.
  void Trim();

 private:
  struct State;

  State& Started();
  // With `exact`, each picture at the level that its size asks for, even if the frame has to wait for it.
  void BuildMesh(const Transform& screenToTarget, Vec2 targetSize, bool exact);
  const Layer::Plan& Decide(const Mesh& mesh, Vec2 size);
  void Submit(const Mesh& mesh, const Layer::Plan* plan);
  void Draw(const Mesh& mesh, int batch, int firstIndex, int indexEnd);
  void DrawLayer(const Mesh& mesh);
  void DrawOffScreen(const Mesh& mesh, int width, int height, const Layer::Plan* plan = nullptr);
  Bitmap ReadBack(int width, int height);

  Window* window;
  std::unique_ptr<State> state;
  std::vector<ExpectedPicture> expected;  // until the first picture is drawn
};

}  // namespace zorvane
