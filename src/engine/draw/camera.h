// The orthographic camera, and the 9:16 picture that it fills. In a window of another shape the picture keeps its own;
// the bands beside it show the camera's background, whatever of the scene's backdrop goes on into them, and the world
// where a scene lets the world fill the window.
//
// Four spaces meet here: window pixels (from the top left), screen pixels (from the picture's bottom left), canvas
// units (1620 x 2880, from the middle) and world units.
#pragma once

#include <vector>

#include "engine/math.h"

namespace zorvane {

inline constexpr Vec2 kCanvasSize{1620, 2880};

class Camera {
 public:
  static constexpr float kDefaultSize = 5;

  static Camera& Main();

  // Where the game wants the camera. The view follows as far as the confiner allows.
  Vec2 position;
  float size = kDefaultSize;  // half the view's height, in world units
  Vec2 shake;                 // moves the view of the world, not the canvases
  Color background = kBlack;
  // The world is drawn across the whole width of the window, and the confiner holds that wider view. A new scene finds
  // it off.
  bool worldFillsWindow = false;

  // Keeps the view inside a polygon, centred where the polygon is the smaller. Empty: no limit.
  void SetConfiner(std::vector<Vec2> polygon);
  Vec2 ViewPosition() const;
  Rect View() const;

  Vec2 ScreenSize() const { return viewport.Size(); }
  // The whole window, in screen pixels: it reaches past the picture where the window is of another shape.
  Rect WholeWindow() const {
    return {{-viewport.min.x, viewport.max.y - window.y}, {window.x - viewport.min.x, viewport.max.y}};
  }
  // Where the world is drawn and a finger may touch it, in screen pixels: beside the picture too where the world fills
  // the window, but never above or below it, where the interface along its edges would end short of the window's.
  Rect WorldOnScreen() const {
    const Rect picture{{}, ScreenSize()};
    return worldFillsWindow ? Rect{{WholeWindow().min.x, 0}, {WholeWindow().max.x, picture.max.y}} : picture;
  }
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenTransform()(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenTransform().Inverse()(screen); }
  Transform WorldToScreenTransform() const;
  Transform CanvasToScreen() const;
  Transform CanvasToWorld() const;

  void SetWindowSize(Vec2 pixels);
  Vec2 WindowSize() const { return window; }
  // The picture's place in the window.
  Rect Viewport() const { return viewport; }
  Vec2 WindowToScreen(Vec2 point) const { return {point.x - viewport.min.x, viewport.max.y - point.y}; }
  Vec2 ScreenToWindow(Vec2 point) const { return {point.x + viewport.min.x, viewport.max.y - point.y}; }

  // As a new scene finds it.
  void Reset();

 private:
  // Of the world that is seen, in world units.
  Vec2 ViewSize() const { return WorldOnScreen().Size() * (2 * size / ScreenSize().y); }

  Vec2 window{540, 960};
  Rect viewport{{}, window};
  std::vector<Vec2> confiner;
  mutable struct {
    Vec2 position;
    float size = 0;
    Vec2 result;
  } confined;
};

// The centre nearest to `wanted` at which a view of that size lies inside the polygon.
Vec2 ConfineView(const std::vector<Vec2>& polygon, Vec2 wanted, Vec2 viewSize);

}  // namespace zorvane
