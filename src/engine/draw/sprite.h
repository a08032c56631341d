// A picture of the content packs, named by its key without the extension. A sprite is a cheap handle: the pixels are
// decoded only when it is first drawn, and only as finely as it is drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace zorvane {

class Sprite {
 public:
  struct File {
    std::string key;
    std::string path;  // empty when there is no such picture
    Vec2 pixels;
    // A rectangle where it is wholly opaque, in fractions of it from its bottom left; empty when unknown.
    Rect opaque;
  };

  Sprite() = default;
  // Tries ".png", then ".jpg". A missing picture is logged and gives an empty sprite, which draws nothing.
  Sprite(std::string_view key);
  Sprite(const char* key) : Sprite(std::string_view(key)) {}
  Sprite(const std::string& key) : Sprite(std::string_view(key)) {}

  // The same without the log line, for callers that have their own.
  static Sprite Find(std::string_view key);
  // Looks all pictures up anew, after content was mounted.
  static void Refresh();

  explicit operator bool() const { return file && !file->path.empty(); }
  const File& GetFile() const { return *file; }
  std::string Key() const { return file ? file->key : ""; }
  Vec2 Pixels() const { return file ? file->pixels : Vec2{}; }
  Rect Opaque() const { return file ? file->opaque : Rect{}; }

  friend bool operator==(Sprite, Sprite) = default;

 private:
  const File* file = nullptr;
};

// A picture that a scene will draw: `far` is its width in pixels when it is seen from furthest away, and `first` its
// width in the view that the scene opens with, or 0 when it is not in that view.
struct ExpectedPicture {
  Sprite sprite;
  float far = 0;
  float first = 0;
};

}  // namespace zorvane
