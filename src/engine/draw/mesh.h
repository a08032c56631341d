// The triangles of one frame, in drawing order, cut into batches wherever the texture or the clipping changes.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/draw/bitmap.h"

struct SDL_Texture;

namespace zorvane {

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

  std::vector<Vertex> vertices;
  std::vector<int> indices;  // counted from their batch's first vertex
  std::vector<Batch> batches;

  void Use(const Style& style, Vec2 white) {
    if (!batches.empty() && batches.back().style == style) return;
    batches.push_back({style, white, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
  }
  int Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1 - batches.back().firstVertex;
  }
  void Triangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Whether drawing it would give the same pixels as drawing `other`, on textures that hold what they held then.
  bool SameAs(const Mesh& other) const {
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
      return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
      return a.style == b.style && a.white == b.white && a.firstVertex == b.firstVertex && a.firstIndex == b.firstIndex;
    };
    return indices == other.indices &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(), sameVertex) &&
           std::equal(batches.begin(), batches.end(), other.batches.begin(), other.batches.end(), sameBatch);
  }
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace zorvane
