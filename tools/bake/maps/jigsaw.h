// Cuts a picture into twelve jigsaw pieces, four across and three down, numbered from 1 row by row.
#pragma once

#include "bake/maps/canvas.h"

namespace zorvane::bake::maps {

inline constexpr Rect kJigsawPicture{0, 0, 960, 720};
inline constexpr int kSmallPiecePixels = 192;

Curve PieceOutline(int piece);
// 360 pixels square, centred on the piece's cell.
Bitmap LargePiece(const Bitmap& picture, int piece);
// With a bold edge, to stand alone in a list or lie on the map.
Bitmap SmallPiece(const Bitmap& picture, int piece);
Bitmap Resized(const Bitmap& picture, int width);

}  // namespace zorvane::bake::maps
