/*
 * Works out the outline of a piece from its number and uses it both to clip the picture and to
 * draw the edge. Outlines stay in the coordinates of the whole picture; each canvas merely looks
 * at the part around its piece. Neighbours fit because they walk the same knob curve along their
 * common edge with opposite bulges.
 */
#include "bake/maps/jigsaw.h"

namespace zorvane::bake::maps {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr double kCell = 240;
constexpr double kLargePiece = 360;
constexpr char kInk[] = "#43305A";

// Along the edge, and out from it. It is symmetrical, so neighbours may walk it in opposite directions.
const std::vector<Point> kKnob = {{0, 0},    {60, -2},  {96, 2},   {100, 14}, {91, 33},  {102, 50}, {120, 54},
                                  {138, 50}, {149, 33}, {140, 14}, {144, 2},  {180, -2}, {240, 0}};

// Piece 6 is in column 1 and row 1, so its centre is at 360, 360.
Point CentreOf(int piece) { return Point{(piece - 1) % kColumns + 0.5, (piece - 1) / kColumns + 0.5} * kCell; }

void PaintPiece(const Bitmap& picture, const Curve& outline, double bevel, Canvas& canvas) {
  canvas.Inside(outline, [&] {
    canvas.Draw(picture, {kJigsawPicture.Centre(), kJigsawPicture.Size()});
    // The clip hides the outer half of each stroke: a bevel of 3 shows as 4.5 units of white with
    // 1.5 of ink over it.
    canvas.Stroke(outline, 3 * bevel, Ink("#FFFFFF", 0.35));
    canvas.Stroke(outline, bevel, Ink(kInk, 0.4));
  });
}

}  // namespace

Curve PieceOutline(int piece) {
  const int column = (piece - 1) % kColumns;
  const int row = (piece - 1) / kColumns;
  // Like the squares of a chessboard, every other piece has its knobs at the sides and its holes above and below.
  const double sideways = (column + row) % 2 == 0 ? 1 : -1;
  // A bulge of 1 is a knob, -1 a hole and 0 a straight border. Piece 1 has a knob on its right,
  // and piece 2, with `sideways` at -1, a hole on its left.
  const std::pair<Point, double> edges[] = {{{0, -1}, row == 0 ? 0 : -sideways},
                                            {{1, 0}, column == kColumns - 1 ? 0 : sideways},
                                            {{0, 1}, row == kRows - 1 ? 0 : -sideways},
                                            {{-1, 0}, column == 0 ? 0 : sideways}};
  std::vector<Point> enlarged = kKnob;  // for a finer curve
  // Spline sets its points by distance, so four times the size, undone by the 0.25 below, gives
  // points about 3 units apart instead of 12.
  for (Point& knot : enlarged) knot = knot * 4;
  Curve outline;
  for (const auto& [out, bulge] : edges) {
    // With y down this runs clockwise: the top edge goes from left to right, and each edge starts
    // at the corner where the one before it ended.
    const Point along{-out.y, out.x};
    const Point start = CentreOf(piece) + (out - along) * (kCell / 2);
    for (const Point point : Spline(enlarged))
      outline.push_back(start + (along * point.x + out * (point.y * bulge)) * 0.25);
  }
  return outline;
}

Bitmap LargePiece(const Bitmap& picture, int piece) {
  Canvas canvas(Rect::Around(CentreOf(piece), {kLargePiece, kLargePiece}), 1);
  PaintPiece(picture, PieceOutline(piece), 3, canvas);
  return canvas.Pixels();
}

Bitmap SmallPiece(const Bitmap& picture, int piece) {
  // Room for the bold edge: 120 to the side of the cell, 54 for a knob and 19 for half the widest
  // stroke make 193 of the 196 available.
  constexpr double kView = 392;
  Canvas canvas(Rect::Around(CentreOf(piece), {kView, kView}), kSmallPiecePixels / kView);
  const Curve outline = PieceOutline(piece);
  // The order matters: white covers the middle of the ink and the picture covers the inner halves,
  // which leaves 11 units of white and 8 of ink outside the piece.
  canvas.Stroke(outline, 38, kInk);
  canvas.Stroke(outline, 22, "#FFFFFF");
  PaintPiece(picture, outline, 0, canvas);
  return canvas.Pixels();
}

Bitmap Resized(const Bitmap& picture, int width) {
  const Rect whole{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  // One scale serves both directions, so 960 by 720 at a width of 480 becomes 480 by 360.
  Canvas canvas(whole, width / whole.right);
  canvas.Draw(picture, {whole.Centre(), whole.Size()});
  return canvas.Pixels();
}

}  // namespace zorvane::bake::maps
