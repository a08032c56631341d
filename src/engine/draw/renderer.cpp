#include "engine/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/crew.h"
#include "engine/core/node.h"
#include "engine/core/scene_walk.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/draw/layer.h"
#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace zorvane {
namespace {

Renderer* current = nullptr;
constexpr int kFetchAhead = 4;
// The world's nodes that draw nothing but pictures, which most of a map's are, are painted on a few threads at once,
// in parts of about this many, each into a mesh of its own that is then added to the frame's.
constexpr int kNodesAPart = 64;
constexpr int kMostPaintingHelpers = 3;

int PaintingHelpers() { return std::clamp(Crew::Cores() - 1, 0, kMostPaintingHelpers); }

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect Rounded(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

Transform ScreenToWindow() { return Transform::Of(Camera::Main().ScreenToWindow({}), 0, {1, -1}); }

}  // namespace

struct Renderer::State {
  std::unique_ptr<Window> hiddenWindow;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target{nullptr, SDL_DestroyTexture};
  Vec2 targetSize;
  // The interface that stays as it was, drawn once; see Layer.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> layerTexture{nullptr, SDL_DestroyTexture};
  Vec2 layerSize;
  Vec2 layerTextureSize;
  Layer layer;
  // The parts of each texture that the interface drew from, kept from frame to frame for their room.
  std::vector<std::pair<const SDL_Texture*, std::vector<Rect>>> interfaceReads;
  const Mesh* layered = nullptr;  // the mesh of the layer's last plan
  std::unique_ptr<Atlas> atlas;
  Mesh mesh;
  ShapeCache shapes;
  std::vector<PlacedNode> nodes;
  // Runs of the nodes in drawing order, each painted into a mesh of its own, then added to the frame's.
  struct Run {
    int begin = 0;
    int end = 0;
    bool anyThread = false;
  };
  std::vector<Run> runs;
  std::vector<Mesh> parts;  // one for each run
  std::vector<int> sharedRuns;
  Crew crew{PaintingHelpers()};
  bool shared = false;  // whether the last frame shared out its painting
  // What the window shows.
  Mesh shown;
  std::uint64_t shownChanges = 0;
  Vec2 shownSize;
};

Renderer::Renderer(Window* window) : window(window) {
  current = this;
  if (window) Started();
}

Renderer::~Renderer() { current = nullptr; }

Renderer& Renderer::Current() { return *current; }

Renderer::State& Renderer::Started() {
  if (state) return *state;
  auto fresh = std::make_unique<State>();
  if (!window) fresh->hiddenWindow = std::make_unique<Window>(Window::Kind::OffScreen);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (window ? SDL_RENDERER_PRESENTVSYNC : 0);
  fresh->renderer.reset(SDL_CreateRenderer((window ? *window : *fresh->hiddenWindow).Native(), -1, flags));
  if (!fresh->renderer) throw StartError(std::string("OpenGL cannot be used: ") + SDL_GetError());
  fresh->atlas = std::make_unique<Atlas>(fresh->renderer.get());
  // A window's renderer starts before the world that names pictures.
  if (!expected.empty()) {
    fresh->atlas->SetScreenSize(Camera::Main().ScreenSize());
    fresh->atlas->Expect(std::exchange(expected, {}));
  }
  return *(state = std::move(fresh));
}

bool Renderer::DrawToWindow(bool again) {
  BuildMesh(ScreenToWindow(), Camera::Main().WindowSize(), false);
  const std::uint64_t changes = state->atlas->GetCounts().changes;
  const Vec2 size = Camera::Main().WindowSize();
  if (!again && changes == state->shownChanges && size == state->shownSize && state->mesh.SameAs(state->shown))
    return false;
  SDL_SetRenderTarget(state->renderer.get(), nullptr);
  Submit(state->mesh, &Decide(state->mesh, size));
  SDL_RenderPresent(state->renderer.get());
  std::swap(state->mesh, state->shown);
  state->layered = &state->shown;
  state->shownChanges = changes;
  state->shownSize = size;
  return true;
}

Bitmap Renderer::Screenshot() {
  BuildMesh(ScreenToWindow(), Camera::Main().WindowSize(), true);
  Rasterise(state->mesh);
  const SDL_Rect whole = Rounded({{}, Camera::Main().WindowSize()});
  return ReadBack(whole.w, whole.h);
}

Bitmap Renderer::Photograph(const Node& node, int width, int height) {
  const Rect area = Camera::Main().WorldToScreenTransform().Bounds(node.WorldRect());
  const Vec2 zoom{width / area.Width(), -height / area.Height()};
  BuildMesh(Transform::Of(-Vec2{area.min.x, area.max.y} * zoom, 0, zoom), Vec2{width, height}, true);
  DrawOffScreen(state->mesh, width, height);
  return ReadBack(width, height);
}

const Mesh& Renderer::BuildFrame() {
  BuildMesh(ScreenToWindow(), Camera::Main().WindowSize(), false);
  return state->mesh;
}

void Renderer::Rasterise(const Mesh& mesh) {
  const SDL_Rect whole = Rounded({{}, Camera::Main().WindowSize()});
  DrawOffScreen(mesh, whole.w, whole.h, &Decide(mesh, {whole.w, whole.h}));
  state->layered = &mesh;
  ReadBack(1, 1);
}

Bitmap Renderer::Picture(const Mesh& mesh, bool throughLayer) {
  const SDL_Rect whole = Rounded({{}, Camera::Main().WindowSize()});
  DrawOffScreen(mesh, whole.w, whole.h, throughLayer ? &Decide(mesh, {whole.w, whole.h}) : nullptr);
  if (throughLayer) state->layered = &mesh;
  return ReadBack(whole.w, whole.h);
}

double Renderer::FilledArea() const {
  if (!state || !state->layered) return 0;
  return state->layer.FilledArea(*state->layered, state->layerSize);
}

const Layer::Plan& Renderer::Decide(const Mesh& mesh, Vec2 size) {
  // Only the parts of textures that the interface draws from count: the map's pictures change often while it pans,
  // on the same pages, and the interface seldom.
  std::vector<std::pair<const SDL_Texture*, std::vector<Rect>>>& read = state->interfaceReads;
  for (auto& [texture, parts] : read) parts.clear();
  for (int b = mesh.firstInterfaceBatch; b >= 0 && b < std::ssize(mesh.batches); ++b) {
    const Mesh::Batch& batch = mesh.batches[b];
    if (!batch.style.texture) continue;
    auto found =
        std::find_if(read.begin(), read.end(), [&](const auto& reads) { return reads.first == batch.style.texture; });
    if (found == read.end()) found = read.insert(read.end(), {batch.style.texture, {}});
    std::vector<Rect>& parts = found->second;
    const int indexEnd =
        b + 1 == std::ssize(mesh.batches) ? static_cast<int>(mesh.indices.size()) : mesh.batches[b + 1].firstIndex;
    for (int i = batch.firstIndex; i < indexEnd; ++i) {
      const Vec2 uv = mesh.vertices[batch.firstVertex + mesh.indices[i]].uv;
      // The corners of one picture, or of the glyphs of one line, come one after the other.
      if (!parts.empty() && (i % 3 != 0 || parts.back().Grown(1.f / Atlas::kPageSize).Contains(uv))) {
        parts.back() = parts.back().Including(uv);
      } else {
        parts.push_back({uv, uv});
      }
    }
  }
  std::uint64_t changes = 0;
  for (const auto& [texture, parts] : read) {
    if (!parts.empty()) changes = std::max(changes, state->atlas->LastChangeWithin(texture, parts));
  }
  std::erase_if(read, [](const auto& reads) { return reads.second.empty(); });
  const Layer::Plan& plan = state->layer.Decide(mesh, size, changes);
  state->layerSize = size;
  return plan;
}

void Renderer::Expect(std::vector<ExpectedPicture> pictures) {
  if (!current) return;
  if (!current->state) {
    current->expected = std::move(pictures);
    return;
  }
  Atlas& atlas = *current->state->atlas;
  atlas.SetScreenSize(Camera::Main().ScreenSize());
  atlas.Expect(pictures);
}

Renderer::AtlasCounts Renderer::GetAtlasCounts() {
  const Atlas& atlas = *Started().atlas;
  return {atlas.GetCounts().pagesMade, atlas.Bytes(), atlas.Budget()};
}

Atlas& Renderer::GetAtlas() { return *Started().atlas; }

void Renderer::Trim() {
  if (!state) return;
  state->layer.Drop();
  state->layerTexture.reset();
  state->layerTextureSize = {};
  state->layered = nullptr;
  state->shapes.Clear();
  // Each part holds room for the largest run that it was ever painted with, in any scene so far.
  state->parts.clear();
  state->parts.shrink_to_fit();
  state->atlas->SetScreenSize(Camera::Main().ScreenSize());
  state->atlas->Trim();
}

void Renderer::BuildMesh(const Transform& screenToTarget, Vec2 targetSize, bool exact) {
  Started();
  // The crew wakes while the frame starts, when the last one had work for it.
  if (state->shared) state->crew.Rouse();
  Atlas* atlas = state->atlas.get();
  Mesh& mesh = state->mesh;
  atlas->SetScreenSize(Camera::Main().ScreenSize());
  atlas->BeginFrame();
  SceneWalk::Collect(SceneWalk::Wanted::InSight, state->nodes, &state->crew);

  // Runs of nodes, each painted into a mesh of its own: those of the world that draw nothing but pictures on any
  // thread, the others on this one, meanwhile. Then the meshes are added up in order.
  const std::vector<PlacedNode>& nodes = state->nodes;
  std::vector<State::Run>& runs = state->runs;
  runs.clear();
  for (int i = 0; i < std::ssize(nodes); ++i) {
    const bool anyThread = nodes[i].drawnOnAnyThread;
    if (!runs.empty() && runs.back().anyThread == anyThread &&
        !(anyThread && runs.back().end - runs.back().begin == kNodesAPart)) {
      ++runs.back().end;
    } else {
      runs.push_back({i, i + 1, anyThread});
    }
  }
  if (state->parts.size() < runs.size()) state->parts.resize(runs.size());
  std::vector<int>& sharedRuns = state->sharedRuns;
  sharedRuns.clear();
  for (int r = 0; r < std::ssize(runs); ++r) {
    if (runs[r].anyThread) sharedRuns.push_back(r);
  }

  // The nodes, their lists of graphics and the graphics lie apart in memory, each found through the one before: they
  // are fetched in that order, for nodes further and further ahead, while these are drawn.
  const auto paint = [&](int r) {
    const int begin = runs[r].begin;
    const int end = runs[r].end;
    Mesh& into = state->parts[r];
    into.Clear();
    // Only this thread's painter keeps traced shapes, which the others do not draw.
    Painter painter(into, *atlas, runs[r].anyThread ? nullptr : &state->shapes, screenToTarget, exact);
    for (int i = begin; i < end; ++i) {
      const PlacedNode& placed = nodes[i];
      if (i + 3 * kFetchAhead < end) SceneWalk::FetchNode(nodes[i + 3 * kFetchAhead].node);
      if (i + 2 * kFetchAhead < end) __builtin_prefetch(nodes[i + 2 * kFetchAhead].node->Graphics().data());
      if (i + kFetchAhead < end) {
        for (const Graphic* graphic : nodes[i + kFetchAhead].node->Graphics()) {
          __builtin_prefetch(graphic);
          __builtin_prefetch(reinterpret_cast<const char*>(graphic) + 64);
        }
      }
      if (placed.canvasOrder != SceneWalk::kWorldOrder) into.StartInterface();
      for (const Graphic* graphic : placed.node->Graphics()) {
        if (!graphic->IsEnabled()) continue;
        painter.Begin(placed);
        graphic->Draw(painter, placed.rect);
      }
    }
  };

  // A pass that misses pictures is thrown away; they are then decoded all together.
  do {
    mesh.Clear();
    Painter painter(mesh, *atlas, &state->shapes, screenToTarget, exact);
    // The bands of a window of another shape take the background too.
    const Rect window = Camera::Main().WholeWindow();
    painter.Begin({.clip = window});
    painter.FillRect(window, Camera::Main().background);
    mesh.batches.back().style.opaque = true;

    const auto paintOwn = [&] {
      for (int r = 0; r < std::ssize(runs); ++r) {
        if (!runs[r].anyThread) paint(r);
      }
    };
    // Storing a glyph could give back the room of a picture that another thread draws.
    atlas->HoldGlyphs(!sharedRuns.empty() && state->crew.Size() > 1);
    state->crew.Share(
        static_cast<int>(sharedRuns.size()), [&](int part, int) { paint(sharedRuns[part]); }, paintOwn);
    atlas->HoldGlyphs(false);
    if (atlas->MissedGlyphs()) paintOwn();
    mesh.Append(std::span(state->parts.data(), runs.size()), sharedRuns.size() > 1 ? &state->crew : nullptr);
  } while (atlas->LoadWanted());
  state->shared = sharedRuns.size() > 1;
  state->shapes.EndFrame();
  mesh.SkipHidden(targetSize);
  mesh.CutHidden(targetSize, &state->crew);
  // Rasterising the frame wants every core: the crew sleeps until the next one rouses it.
  state->crew.Rest();
}

void Renderer::Draw(const Mesh& mesh, int b, int firstIndex, int indexEnd) {
  SDL_Renderer* renderer = state->renderer.get();
  const Mesh::Batch& batch = mesh.batches[b];
  const int vertexEnd =
      b + 1 == std::ssize(mesh.batches) ? static_cast<int>(mesh.vertices.size()) : mesh.batches[b + 1].firstVertex;
  const SDL_Rect clip = Rounded(batch.style.clip);
  if (indexEnd <= firstIndex || clip.w <= 0 || clip.h <= 0) return;

  const SDL_BlendMode blend = batch.style.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  SDL_SetRenderDrawBlendMode(renderer, blend);
  if (batch.style.texture) SDL_SetTextureBlendMode(batch.style.texture, blend);
  SDL_RenderSetClipRect(renderer, &clip);
  const Mesh::Vertex& vertex = mesh.vertices[batch.firstVertex];
  constexpr int kStride = sizeof(Mesh::Vertex);
  SDL_RenderGeometryRaw(renderer, batch.style.texture, &vertex.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, &vertex.uv.x, kStride,
                        vertexEnd - batch.firstVertex, &mesh.indices[firstIndex], indexEnd - firstIndex, sizeof(int));
}

void Renderer::Submit(const Mesh& mesh, const Layer::Plan* plan) {
  SDL_Renderer* renderer = state->renderer.get();
  const bool layered = plan && plan->used;
  if (layered && plan->redraw) DrawLayer(mesh);
  SDL_RenderSetClipRect(renderer, nullptr);
  if (mesh.clears) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }

  // Up to the interface, or all of it.
  const Mesh::Place end = layered ? plan->at : Mesh::Place{static_cast<int>(mesh.batches.size()), 0};
  for (int b = mesh.start.batch; b < std::ssize(mesh.batches) && b <= end.batch; ++b) {
    const int indexEnd =
        b + 1 == std::ssize(mesh.batches) ? static_cast<int>(mesh.indices.size()) : mesh.batches[b + 1].firstIndex;
    Draw(mesh, b, b == mesh.start.batch ? mesh.start.index : mesh.batches[b].firstIndex,
         b == end.batch ? end.index : indexEnd);
  }
  if (!layered) return;

  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_Texture* texture = state->layerTexture.get();
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  for (const Rect& rect : state->layer.Shown()) {
    const SDL_Rect area = Rounded(rect);
    SDL_RenderCopy(renderer, texture, &area, &area);
  }
  for (const Layer::Span& span : plan->direct) Draw(mesh, span.batch, span.firstIndex, span.indexEnd);
}

void Renderer::DrawLayer(const Mesh& mesh) {
  SDL_Renderer* renderer = state->renderer.get();
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  int width = 0;
  int height = 0;
  if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer, &width, &height);
  }
  if (!state->layerTexture || state->layerTextureSize != Vec2{width, height}) {
    state->layerTexture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    SDL_SetTextureScaleMode(state->layerTexture.get(), SDL_ScaleModeNearest);
    state->layerTextureSize = {width, height};
  }
  SDL_SetRenderTarget(renderer, state->layerTexture.get());
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  // Only what is laid over is ever read of it, and all that it is drawn with lies there.
  for (const Rect& rect : state->layer.Shown()) {
    const SDL_Rect area = Rounded(rect);
    SDL_RenderFillRect(renderer, &area);
  }
  for (const Layer::Span& span : state->layer.Kept()) Draw(mesh, span.batch, span.firstIndex, span.indexEnd);
  SDL_SetRenderTarget(renderer, target);
}

void Renderer::DrawOffScreen(const Mesh& mesh, int width, int height, const Layer::Plan* plan) {
  SDL_Renderer* renderer = Started().renderer.get();
  if (state->targetSize != Vec2{width, height}) {
    state->target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    state->targetSize = {width, height};
  }
  SDL_SetRenderTarget(renderer, state->target.get());
  Submit(mesh, plan);
}

Bitmap Renderer::ReadBack(int width, int height) {
  Bitmap bitmap = Bitmap::Filled(width, height);
  const SDL_Rect area{0, 0, width, height};
  SDL_RenderReadPixels(state->renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       width * sizeof(Pixel));
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace zorvane
