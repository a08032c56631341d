// Shows a sprite in its node's rectangle, on a canvas or in the world.
#pragma once

#include "engine/core/box.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace zorvane {

// Which way a partly filled picture grows. Radial starts at the top and runs clockwise.
enum class FillMethod { Rightward, Upward, Radial };

class Image : public Graphic {
 public:
  enum class Mode {
    Fit,      // as large as fits, keeping its shape
    Cover,    // fills the rectangle, keeping its shape and losing what sticks out
    Stretch,  // fills the rectangle
    Sliced,   // fills it, keeping `border` unstretched
  };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Fit) : mode(mode), sprite(sprite) {}

  // An empty sprite clears the image.
  void SetSprite(Sprite next);
  Sprite GetSprite() const { return sprite; }

  void Draw(Painter& painter, const Rect& rect) const override;
  // All but a radial fill of a covering picture.
  bool KeepsWithin() const override { return mode != Mode::Cover || fillMethod != FillMethod::Radial; }
  bool DrawsOnAnyThread() const override { return true; }
  Vec2 Measure(float maxWidth) const override;
  // Where the picture lands within `rect`, whatever of it is filled.
  Rect PictureRect(const Rect& rect) const;

  Mode mode;
  Insets border;  // in canvas units
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Rightward;

 private:
  Vec2 NaturalSize() const;
  // The whole picture as drawn into `rect`, which it may overhang.
  Rect Whole(const Rect& rect) const;
  void DrawSliced(Painter& painter, const Rect& rect) const;
  void DrawRadial(Painter& painter, const Rect& rect) const;

  Sprite sprite;
};

// Adds a picture to the world, `size` in the parent's units.
Image& AddSprite(Node& parent, Sprite sprite, Vec2 position, Vec2 size);

}  // namespace zorvane
