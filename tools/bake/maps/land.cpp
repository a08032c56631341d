/*
 * Turns the statements of a chapter into curves once and then draws them in two ways: Survey
 * paints them small to fill the grid behind KindAt and IsWet, and Paint puts them in colour on a
 * given canvas. In both, later strokes cover earlier ones, so the order of the loops decides what
 * lies on top, and the two orders have to agree for the kinds to match the picture. Strokes lie
 * half on each side of their curve, which is why beach widths are doubled. Scattered details come
 * from dice with a fixed seed, so painting again gives the same ground.
 */
#include "bake/maps/land.h"

namespace zorvane::bake::maps {
namespace {

constexpr double kCell = 10;
constexpr double kPathWidth = 88;
constexpr double kPathRim = 18;
constexpr double kRiverWidth = 126;
constexpr double kRiverBank = 46;
constexpr double kSeaBeach = 170;
constexpr double kLakeBeach = 40;
constexpr double kAreaPerMeadowBlob = 86000;

Curve Moved(Curve curve, Point by) {
  for (Point& point : curve) point = point + by;
  return curve;
}

// The shift depends on nothing but the point's place and is at most `height` in each direction.
// Equal points move equally, so a closed curve stays closed.
Curve Rippled(Curve curve, double height) {
  for (Point& point : curve) point = point + Point{std::sin(point.y / 110), std::sin(point.x / 90)} * height;
  return curve;
}

// A centre and a size give a blob; several points, a smooth outline through them.
Land::Shape Enclosure(const Statement& statement, double wobble) {
  // An outline without a size needs three points. The value of At(2) is dropped, as the call is
  // there just to ask for the third.
  if (!statement.size) statement.At(2);
  Curve outline =
      statement.size ? Blob(statement.At(), *statement.size, wobble, statement.At().x) : Spline(statement.points, true);
  // Ends on the point it began with, so that strokes along the edge, and distances to it, take in
  // the last stretch too.
  outline.push_back(outline.front());
  return {&statement, outline, outline};
}

Land::Shape Track(const Statement& statement, double width) {
  statement.At(1);
  return {&statement, Spline(statement.points), {}, statement.Number("width", width)};
}

Land::Shape Sea(const Statement& statement) {
  constexpr double kFar = 9000;
  const std::map<std::string, Point> kSides = {
      {"north", {0, -kFar}}, {"south", {0, kFar}}, {"west", {-kFar, 0}}, {"east", {kFar, 0}}};
  // Checked here for a message that helps the writer of the chapter; `at` below would merely throw
  // for an unknown side.
  if (!kSides.contains(statement.Word(0))) statement.Fail("the sea lies north, south, west or east of its shore");
  Land::Shape sea = Track(statement, 0);
  // For waters and isles the width is that of the beach, so a sea's own "width" option has no
  // effect.
  sea.width = statement.Number("beach", kSeaBeach);
  sea.outline = sea.line;
  // Closes the shore far outside the map, last point first so that the outline does not cross
  // itself. A north shore from 0, 500 to 3000, 500 goes on to 3000, -8500 and then 0, -8500.
  for (const Point end : {sea.line.back(), sea.line.front()}) sea.outline.push_back(end + kSides.at(statement.Word(0)));
  return sea;
}

void PaintCobbles(const Land::Shape& plaza, Ink dark, Canvas& canvas) {
  constexpr Point kPitch{42, 24};
  constexpr double kMargin = 26;
  // Starts from a point of the outline, since joining to a default Rect would stretch the bounds
  // to 0, 0.
  Rect bounds = Rect::Around(plaza.outline.front(), {});
  for (const Point point : plaza.outline) bounds = bounds.Joined(Rect::Around(point, {}));
  if (!bounds.Overlaps(canvas.View())) return;
  Dice dice(1);
  canvas.Inside(plaza.outline, [&] {
    for (int row = 0; bounds.top + row * kPitch.y < bounds.bottom; ++row) {
      // Every other row is shifted by half a pitch, 21 units, like bricks.
      for (Point at{bounds.left + row % 2 * kPitch.x / 2, bounds.top + row * kPitch.y}; at.x < bounds.right;
           at.x += kPitch.x) {
        // Drawn before the tests below, so that a skipped cobble uses up its number too and the
        // rest of the pattern stays put. Below 0.28 a cobble is dark, up to 0.55 it is light, and
        // beyond that the spot stays bare.
        const double draw = dice.Between(0, 1);
        if (draw > 0.55 || Distance(at, plaza.outline) < kMargin) continue;
        canvas.Stroke({at - Point{9, 0}, at + Point{9, 0}}, 18, draw < 0.28 ? dark : Ink("#FFFFFF", 0.25));
      }
    }
  });
}

}  // namespace

// Shapes point to their statements and colours are looked up while painting, so the chapter must
// outlive the land.
Land::Land(const Chapter& chapter) : chapter(chapter), kinds(chapter.Bounds().Size(), kCell, 0) {
  for (const Statement& statement : chapter.Statements()) {
    const std::string& keyword = statement.keyword;
    if (keyword == "sea") waters.push_back(Sea(statement));
    if (keyword == "lake")
      waters.emplace_back(Enclosure(statement, 0.08)).width = statement.Number("beach", kLakeBeach);
    if (keyword == "isle") isles.emplace_back(Enclosure(statement, 0.08)).width = statement.Number("beach", kSeaBeach);
    if (keyword == "river") rivers.push_back(Track(statement, kRiverWidth));
    if (keyword == "path") paths.push_back(Track(statement, kPathWidth));
    if (keyword == "line") lines.push_back(Track(statement, 10));
    if (keyword == "patch") patches.push_back(Enclosure(statement, 0.06));
    if (keyword == "plaza") plazas.push_back(Enclosure(statement, 0.015));
  }
  // Has to come after the loop, as it draws the lists filled there.
  Survey();
}

// Paints the land small, with the number of each kind for its colour.
void Land::Survey() {
  // Numbers the kinds in the order in which they are first asked for. Grass comes first and is 0,
  // and the grid's cells are std::uint8_t, so numbers up to 255 fit.
  const auto kind = [&](const std::string& name) {
    const auto index = std::find(kindNames.begin(), kindNames.end(), name) - kindNames.begin();
    if (index == std::ssize(kindNames)) kindNames.push_back(name);
    return Ink(index, 1);
  };
  // One pixel for each cell of 10 units, so that a pixel can hold the number of that cell's kind.
  Canvas canvas({0, 0, kinds.Columns() * kCell, kinds.Rows() * kCell}, 1 / kCell, false);
  canvas.Clear(kind("grass"));
  // With isles the map starts out as water, and grass exists just inside their outlines.
  if (!isles.empty()) canvas.Clear(kind("water"));
  for (const Shape& isle : isles) {
    canvas.Inside(isle.outline, [&] {
      canvas.Clear(kind("grass"));
      canvas.Stroke(isle.line, 2 * isle.width, kind("sand"));
    });
    canvas.Stroke(isle.line, kRiverBank, kind("bank"));
  }
  for (const Shape& patch : patches) canvas.Fill(patch.outline, kind(patch.source->Word(0)));
  // Half of this stroke falls into the water and is covered by the fill further down, which leaves
  // a beach of the given width on land.
  for (const Shape& water : waters) canvas.Stroke(water.line, 2 * water.width, kind("sand"));
  for (const Shape& path : paths) canvas.Stroke(path.line, path.width + kPathRim / 2, kind("path"));
  for (const Shape& plaza : plazas) canvas.Fill(plaza.outline, kind("plaza"));
  for (const Shape& river : rivers) canvas.Stroke(river.line, river.width + kRiverBank, kind("bank"));
  for (const Shape& water : waters) {
    canvas.Fill(water.outline, kind("water"));
    canvas.Stroke(water.line, kRiverBank, kind("bank"));
  }
  // Drawn after the banks of seas and lakes, so that a river's mouth opens through them. A river
  // 126 wide has 172 of bank and 116 of water over it, which leaves 28 of bank on each side.
  for (const Shape& river : rivers) canvas.Stroke(river.line, river.width - 10, kind("water"));
  for (const Shape& line : lines) {
    // Lines without this option are decoration: they show in the picture but leave the kind of
    // ground alone.
    if (line.source->options.contains("kind")) canvas.Stroke(line.line, line.width, kind(line.source->Option("kind")));
  }
  const Bitmap& pixels = canvas.Pixels();
  kinds.Each(canvas.View(), [&](Point cell) {
    // Each hands over the centres of cells, so the division lands inside the right pixel: 25 / 10
    // is cut to 2.
    kinds.At(cell) = pixels.pixels[static_cast<int>(cell.y / kCell) * pixels.width + static_cast<int>(cell.x / kCell)];
  });
}

Ink Land::Colour(const Shape& shape, const std::string& option, const std::string& setting) const {
  // A leading $ refers to a setting of the chapter, and anything else is a colour in itself.
  // Without the option, "sand" as the setting gives "$sand" and so the chapter's sand.
  const std::string value = shape.source->Option(option, "$" + setting);
  return value.starts_with('$') ? Colour(value.substr(1)) : value;
}

void Land::Paint(Canvas& canvas) const {
  if (isles.empty()) {
    PaintMeadow(canvas);
  } else {
    PaintIsles(canvas);
  }
  for (const Shape& patch : patches) PaintPatch(patch, canvas);
  // The dark rims, 12 units beyond each beach, are all laid before the first sand, so that no rim
  // crosses the beach of a neighbouring water.
  for (const Shape& water : waters) canvas.Stroke(water.line, 2 * water.width + 24, Colour("grass-dark"));
  for (const Shape& water : waters) canvas.Stroke(water.line, 2 * water.width, Colour("sand"));
  PaintPaths(canvas);
  for (const Shape& plaza : plazas) PaintPatch(plaza, canvas);
  PaintWaters(canvas);
  for (const Shape& line : lines) {
    Ink ink = Colour(line, "colour", "path-rim");
    ink.opacity = line.source->Number("opacity", 1);
    const Point shift{0, line.source->Number("lower", 0)};
    canvas.Stroke(Moved(line.line, shift), line.width, ink, line.source->Number("dash", 0),
                  line.source->Number("gap", 0));
  }
}

void Land::PaintMeadow(Canvas& canvas) const {
  canvas.Clear(Colour("grass"));
  const Ink tones[] = {Colour("grass-light"), Colour("grass-dark")};
  const Rect bounds = chapter.Bounds();
  Dice dice(1);
  // One blob for every 86000 square units: a map of 4300 by 2000 gets 100, in alternating tones.
  for (int blob = 0; blob < bounds.right * bounds.bottom / kAreaPerMeadowBlob; ++blob) {
    const Point centre = dice.In(bounds);
    // The rect serves as a range of sizes here: 180 to 520 wide and 100 to 240 high.
    const Point size = dice.In({180, 100, 520, 240});
    canvas.Fill(Blob(centre, size, 0.14, blob), tones[blob % 2]);
  }
}

// The open sea, and the bands of a shore from the outside in.
void Land::PaintIsles(Canvas& canvas) const {
  canvas.Clear(Colour("deep"));
  // Each band is finished for all isles before the next begins, so the wide water of one isle
  // cannot cover the shallows of another.
  for (const Shape& isle : isles) canvas.Stroke(Rippled(isle.line, 16), 400, Colour("water"));
  for (const Shape& isle : isles) canvas.Stroke(Rippled(isle.line, 14), 160, Colour("shallows"));
  for (const Shape& isle : isles) {
    canvas.Stroke(isle.line, 24, Colour("foam"));
    canvas.Inside(isle.outline, [&] {
      // This clears the canvas, so it has to stay inside the clip. Its fixed seed makes the meadow
      // run on from isle to isle as parts of one pattern.
      PaintMeadow(canvas);
      canvas.Stroke(Rippled(isle.line, 12), 2 * isle.width + 24, Colour("grass-dark"));
      canvas.Stroke(Rippled(isle.line, 12), 2 * isle.width, Colour("sand"));
      canvas.Stroke(isle.line, 44, Colour("sand-wet"));
    });
  }
}

void Land::PaintPatch(const Shape& patch, Canvas& canvas) const {
  const bool isPlaza = patch.source->keyword == "plaza";
  const Ink rim = Colour(patch, "rim", isPlaza ? "paving-dark" : "grass-dark");
  canvas.Fill(patch.outline, Colour(patch, "colour", isPlaza ? "paving" : "sand"));
  canvas.Stroke(patch.line, 16, rim);
  if (patch.source->Option("cobbles", isPlaza ? "yes" : "no") == "yes") PaintCobbles(patch, rim, canvas);
}

void Land::PaintPaths(Canvas& canvas) const {
  // All rims come before all fills, so paths that cross or meet join without a rim between them.
  for (const bool isRim : {true, false}) {
    for (const Shape& path : paths) {
      const Ink ink = isRim ? Colour(path, "rim", "path-rim") : Colour(path, "colour", "path");
      const double width = path.width + (isRim ? kPathRim : 0);
      for (std::size_t step = 0; step < path.line.size(); ++step) {
        // Makes the edge uneven: an ellipse of a path 88 wide measures 78 to 98 across and 74 to
        // 90 down. The points of the line are close enough for the ellipses to merge.
        const Point wobble{10 * std::sin(step * 0.5), 8 * std::sin(step * 0.37) - 6};
        canvas.Ellipse(path.line[step], Point{width, width} + wobble, ink);
      }
    }
  }
}

// The shore in bands: wet sand, foam, shallow, middling and deep water. A river runs over the first three.
void Land::PaintWaters(Canvas& canvas) const {
  for (const Shape& river : rivers) {
    canvas.Stroke(river.line, river.width + kRiverBank, Colour("sand"));
    canvas.Stroke(Moved(river.line, {0, -9}), river.width + 10, Colour("bank"));
  }
  for (const Shape& water : waters) {
    canvas.Stroke(water.line, 44, Colour("sand-wet"));
    canvas.Inside(water.outline, [&] {
      canvas.Clear(Colour("shallows"));
      canvas.Stroke(water.line, 24, Colour("foam"));
    });
  }
  // Comes after the wet sand and foam, so that the river cuts through them at its mouth.
  for (const Shape& river : rivers) canvas.Stroke(river.line, river.width, Colour("shallows"));
  for (const Shape& river : rivers) canvas.Stroke(river.line, river.width * 2 / 3, Colour("water"));
  for (const Shape& water : waters) {
    // Waters other than the sea get narrower bands: the strokes of 600 and 160 become 270 and 72.
    const double breadth = water.source->keyword == "sea" ? 1 : 0.45;
    canvas.Inside(water.outline, [&] {
      canvas.Clear(Colour("deep"));
      canvas.Stroke(Rippled(water.line, 16 * breadth), 600 * breadth, Colour("water"));
      canvas.Erase(Rippled(water.line, 14 * breadth), 160 * breadth);
    });
  }
}

}  // namespace zorvane::bake::maps
