/*
 * Draws candidate spots from one seeded dice and keeps those that pass the tests of land and
 * scene. Most steps go through `Try`, which checks a spot and hands it to `Commit`; that adds the
 * sprites, occupies the ground and remembers the foot. Hand-placed scenery skips the checks, and
 * sprinkled art and bridges go straight to the scene. Each step finds the room that earlier ones
 * have taken, so the order in `Compose` decides who gets a spot. An added or dropped draw shifts
 * all later ones and so changes the map.
 */
#include "bake/maps/composer.h"

namespace zorvane::bake::maps {
namespace {

// How choosy a kind of scenery is about its place.
struct Manners {
  // Compared with the visible share that the scene measures for the whole group of sprites.
  double leastVisible;
  // In square map units; a villager is about 3000.
  double mostSpoiled;
  // The share of its footprint that may lie on the wrong ground.
  double mostAstray;
  // Passed on to the scene, and makes `Try` refuse a spot where some part of the group would be
  // more than half hidden.
  bool isProtected;
  // Keeps crowns off the paths and plazas behind them.
  bool shunsRoads = false;
  bool shunsWater = false;
};

constexpr Manners kVignette{0.93, 300, 0.05, true};
constexpr Manners kHouse{0.8, 5000, 0.06, true, false, true};
constexpr Manners kPasserBy{0.9, 200, 0.7, true};
constexpr Manners kWood{0.4, 800, 0.02, false, true};
constexpr Manners kLoneTree{0.75, 500, 0.02, false, true};
constexpr Manners kFiller{0.7, 150, 0.1, false};
// With a share of 1 astray the ground test cannot fail, so river life may stand on water or bank.
constexpr Manners kRiverLife{0.8, 100, 1, false};

constexpr int kTriesPerVignette = 400;
constexpr std::size_t kMainVignettes = 3;
constexpr double kTwinsApart = 620;
constexpr double kBorder = 190;

class Composer {
 public:
  Composer(const Chapter& chapter, const Land& land, Gallery& gallery)
      : chapter(chapter),
        land(land),
        bounds(chapter.Bounds()),
        dice(chapter.Number("seed")),
        stage(chapter, gallery, dice),
        scene(bounds.Size()) {}

  Scene Compose(const std::vector<Rect>& keptClear, const std::vector<std::string>& forbidden) {
    for (const std::string& name : forbidden) stage.Forbid(name);
    for (const Rect& rect : keptClear) scene.KeepClear(rect);
    Sprinkle();
    BuildBridges();
    PlaceByHand();
    FillDistricts(true);
    BuildHouses();
    FillDistricts(false);
    LinePaths();
    ScatterExtras();
    PlantWoods();
    LineRivers();
    FillGaps();
    // The scene is moved out, so a composer can compose only once.
    return std::move(scene);
  }

 private:
  // `count` for every million square units of the map.
  int ForArea(double count) const { return count * bounds.right * bounds.bottom / 1e6; }

  // The ground a thing takes, reaching 8 units below its foot. A plain 60 by 36 thing with its
  // foot at (100, 200) takes x 70 to 130 and y 172 to 208.
  Rect Footprint(const std::string& name, Point foot) const {
    constexpr Point kPlain{60, 36};
    constexpr double kToes = 8;
    const Statement* vignette = chapter.Vignette(name);
    return Rect::Above(foot + Point{0, kToes}, vignette && vignette->size ? *vignette->size : kPlain);
  }

  // Samples a grid of 7 by 7 points, edges included. A vignette may have 5% astray, which allows 2
  // of the 49 points; woods with 2% may have none.
  double ShareOn(const Rect& rect, const std::vector<std::string>& kinds) const {
    constexpr int kSamples = 7;
    int on = 0;
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        const Point at{rect.left + rect.Size().x * column / (kSamples - 1),
                       rect.top + rect.Size().y * row / (kSamples - 1)};
        on += std::count(kinds.begin(), kinds.end(), land.KindAt(at));
      }
    }
    return static_cast<double>(on) / (kSamples * kSamples);
  }

  // `ground` is where it may stand, unless it is a vignette that says so itself.
  bool Try(const std::string& name, Point foot, const Manners& manners, const std::string& ground = "grass",
           const Values& options = {}) {
    constexpr double kMostRoadHidden = 0.25;
    constexpr double kMostWaterHidden = 0.08;
    const Statement* vignette = chapter.Vignette(name);
    const Rect footprint = Footprint(name, foot);
    // The tests on the footprint come first because they need no sprites; the later ones measure
    // what has been built.
    if (!scene.IsFree(footprint)) return false;
    if (ShareOn(footprint, Split(vignette ? vignette->Option("on", ground) : ground, ",")) < 1 - manners.mostAstray) {
      return false;
    }
    Sprites sprites = stage.Build(name, foot, options);
    // Measured on the whole picture rather than the footprint, as a crown reaches far above its
    // trunk. A quarter of 49 points lets 12 lie on a road.
    if (manners.shunsRoads && ShareOn(BoundsOf(sprites), {"path", "plaza"}) > kMostRoadHidden) return false;
    if (manners.shunsWater && ShareOn(BoundsOf(sprites), {"water"}) > kMostWaterHidden) return false;
    const Scene::Overlap overlap = scene.Measure(sprites);
    if (overlap.VisibleShare() < manners.leastVisible || overlap.spoiled > manners.mostSpoiled) return false;
    // A group can pass as a whole while one small part is covered, so protected groups are also
    // checked part by part.
    const auto isLost = [&](const Sprite& part) { return scene.Measure({part}).VisibleShare() < 0.5; };
    if (manners.isProtected && std::any_of(sprites.begin(), sprites.end(), isLost)) return false;
    Commit(name, foot, std::move(sprites), manners.isProtected);
    return true;
  }

  void Commit(const std::string& name, Point foot, Sprites sprites, bool isProtected) {
    for (Sprite& sprite : sprites) {
      // Sprites that move and have their foot on water cast no shadow.
      if (land.KindAt(sprite.foot) == "water" && !sprite.motion.kind.empty()) sprite.shadow = 0;
    }
    scene.Add(sprites, isProtected);
    scene.Occupy(Footprint(name, foot));
    // Later copies of the same vignette measure their distance from these feet.
    placed[name].push_back(foot);
  }

  // Gives up quietly after `tries` draws, so a crowded district may end up with fewer vignettes
  // than it lists.
  void TryInEllipse(const std::string& name, Point centre, Point size, int tries) {
    const Statement* vignette = chapter.Vignette(name);
    // Only vignettes keep away from their twins; for other art any distance above 0 will do.
    const double apart = vignette ? vignette->Number("apart", kTwinsApart) : 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
      // Moves the foot down by half the footprint's height, so that the footprint rather than the
      // foot is spread about the drawn point.
      const Point foot = dice.InEllipse(centre, size) + Point{0, Footprint(name, {}).Size().y / 2};
      const Rect footprint = Footprint(name, foot);
      const bool isOnMap =
          bounds.Contains({footprint.left, footprint.top - 60}) && bounds.Contains({footprint.right, foot.y});
      if (isOnMap && Distance(foot, placed[name]) > apart && Try(name, foot, kVignette)) return;
    }
  }

  void Sprinkle() {
    for (const Statement* statement : chapter.All("sprinkle")) {
      const std::vector<std::string> kinds = Split(statement->Option("on", "grass"), ",");
      // Counts attempts, not results: a spot on the wrong ground is dropped without another draw.
      // At density 100, a map of 4000 by 3000 gets 1200 attempts.
      for (int left = ForArea(statement->Number("density", 100)); left > 0; --left) {
        const Point at = dice.In(bounds);
        if (ShareOn(Rect::Around(at, {50, 24}), kinds) < 1) continue;
        Sprites sprites = stage.Build(statement->Word(0), at, *statement);
        for (Sprite& sprite : sprites) {
          sprite.flat = true;
          sprite.shadow = 0;
        }
        // Nothing is occupied here, so sprinkled art does not reserve its ground as `Commit` does.
        scene.Add(sprites, false);
      }
    }
  }

  void BuildBridges() {
    for (const Land::Shape& path : land.Paths()) {
      for (const Land::Shape& river : land.Rivers()) {
        // A river 80 wide makes path points within 86 units of its line count as wet; the extra 46
        // carries the bridge onto the banks.
        const auto isDry = [&](Point point) { return Distance(point, river.line) > river.width / 2 + 46; };
        for (auto from = path.line.begin();
             (from = std::find_if_not(from, path.line.end(), isDry)) != path.line.end();) {
          // Each unbroken wet run gets one bridge. `from` is wet, so `to` lies beyond it and `to -
          // 1` is valid even when the path ends in the river.
          const auto to = std::find_if(from, path.line.end(), isDry);
          BuildBridge(*from, *(to - 1));
          from = to;
        }
      }
    }
  }

  void BuildBridge(Point from, Point to) {
    constexpr double kBreadth = 170;
    // Going from left to right keeps the tilt between -90 and 90 degrees, so the bridge is not
    // drawn upside down.
    if (from.x > to.x) std::swap(from, to);
    const Point middle = (from + to) * 0.5;
    // Ends at (100, 200) and (300, 200) give a span of 220, a size of 220 by 170 and no tilt.
    const double span = Distance(from, to) + 20;
    const double tilt = std::atan2(to.y - from.y, to.x - from.x) / kDegree;
    const Sprites bridge = stage.Build(
        stage.Resolve("$bridges"), middle,
        Values{{"size", NumberText(span) + "x" + NumberText(kBreadth)}, {"tilt", NumberText(tilt)}, {"flat", "yes"}});
    scene.Add(bridge, false);
    // The outer 16 units of the bounds are left out of the cleared area.
    scene.KeepClear(BoundsOf(bridge).Grown(-16));
  }

  void PlaceByHand() {
    for (const Statement* statement : chapter.All("place")) {
      statement->At();
      for (const Point foot : statement->points) {
        const std::string name = stage.Resolve(statement->Word(0));
        const Sprites sprites = stage.Build(name, foot, *statement);
        // No test is made, so the file's own positions hold even where something already stands.
        // Being committed, these also keep their twins in the districts away.
        Commit(name, foot, sprites, true);
        const Statement* vignette = chapter.Vignette(name);
        if (vignette && vignette->size) continue;
        // Without a footprint of its own, a landmark takes the ground under its lower third.
        const Rect outline = BoundsOf(sprites);
        scene.Occupy({outline.left, foot.y - outline.Size().y / 3, outline.right, outline.bottom});
      }
    }
  }

  void FillDistricts(bool mainVignettes) {
    for (const Statement* district : chapter.All("district")) {
      const std::size_t mainCount = district->Number("first", kMainVignettes);
      for (std::size_t index = 0; index < district->words.size(); ++index) {
        // With `first` 2 and five words, words 0 and 1 are placed before the houses and words 2 to
        // 4 after them.
        if ((index < mainCount) != mainVignettes) continue;
        TryInEllipse(stage.Resolve(district->words[index]), district->At(), district->Size(), kTriesPerVignette);
      }
    }
  }

  // North of the path, so that the doors face it.
  void BuildHouses() {
    std::string next = stage.Resolve("$houses");
    for (const Land::Shape& path : land.Paths()) {
      int left = path.source->Number("houses", 99);
      for (std::size_t step = 0; step < path.line.size() && left > 0; step += 2) {
        const Point foot = path.line[step] - Point{0, path.width / 2 + dice.Between(42, 70)};
        // A house that does not fit is tried again further along the path; a new one is drawn only
        // after a success.
        if (foot.y < 260 || !bounds.Grown(-110).Contains(foot) || !Try(next, foot, kHouse)) continue;
        next = stage.Resolve("$houses");
        --left;
      }
    }
  }

  void LinePaths() {
    // At least one step, as a zero would make the remainder below divide by zero.
    const std::size_t walkerSteps = std::max(1.0, chapter.Number("walker-gap") / kCurveStep);
    const std::size_t lampSteps = std::max(1.0, chapter.Number("roadside-gap") / kCurveStep);
    for (const Land::Shape& path : land.Paths()) {
      for (std::size_t step = 0; step < path.line.size(); ++step) {
        const Point at = path.line[step];
        if (!bounds.Grown(-40).Contains(at) || land.IsWet(at)) continue;
        // Walkers start a third into their gap and roadside things half-way: with 12 steps for
        // both, walkers try points 4 and 16, the others 6 and 18.
        if (step % walkerSteps == walkerSteps / 3) Try(stage.Resolve("$walkers"), at + Point{0, 16}, kPasserBy, "path");
        if (step % lampSteps == lampSteps / 2) {
          // The first point has no predecessor and is compared with itself, giving a zero
          // direction and so the right-hand side.
          const Point along = path.line[step] - path.line[step - (step > 0)];
          // Beside a mostly level path things stand to the north, beside a steep one to the east.
          const Point aside = std::abs(along.x) > std::abs(along.y) ? Point{0, -1} : Point{1, 0};
          Try(stage.Resolve("$roadside"), at + aside * (path.width / 2 + 14), kPasserBy, "grass,path");
        }
      }
    }
  }

  void ScatterExtras() {
    for (int left = ForArea(chapter.Number("extras-density")); left > 0; --left) {
      TryInEllipse(stage.Resolve("$extras"), dice.In(bounds), {320, 320}, 14);
    }
  }

  // Along the borders and in clumps; then small trees where there is still room.
  void PlantWoods() {
    // The product of sines lies between -1 and 1. A `woods` of 0 gives threshold 1 and no clumps,
    // 0.5 gives 0, and 1 lets clumps grow almost everywhere.
    const double threshold = 1 - 2 * chapter.Number("woods");
    for (int left = ForArea(520); left > 0; --left) {
      const Point at = dice.In(bounds.Grown(30));
      // Shifting by 60 makes the border 250 deep at the top but 130 at the bottom, since a tree
      // rises from its foot.
      const bool isBorder = !bounds.Grown(-kBorder).Contains(at - Point{0, 60});
      const bool isClump = std::sin(at.x / 190 + 1) * std::sin(at.y / 160 + at.x / 500) > threshold;
      if (!isBorder && !isClump) continue;
      Try(stage.Resolve(isBorder ? "$border-trees" : "$trees"), at, kWood, "grass",
          {{"scale", stage.Resolve("0.8..1.15")}});
    }
    for (int left = ForArea(chapter.Number("lone-trees")); left > 0; --left) {
      const Point at = dice.In(bounds);
      Try(stage.Resolve("$trees"), at, kLoneTree, "grass", {{"scale", stage.Resolve("0.6..0.74")}});
    }
  }

  void LineRivers() {
    for (const Land::Shape& river : land.Rivers()) {
      for (std::size_t step = 0; step < river.line.size(); ++step) {
        const Point at = river.line[step];
        // The side is drawn before the bounds check, so points off the map use up a draw too.
        const Point bank = at + Point{(river.width / 2 + 8) * (dice.Chance(0.5) ? 1 : -1), 0};
        if (!bounds.Contains(at)) continue;
        // The step aside is purely horizontal, so where the river runs level it can end in the
        // water; such points are skipped.
        if (step % 6 == 0 && land.KindAt(bank) == "bank") Try(stage.Resolve("$riverside"), bank, kRiverLife);
        if (step % 13 == 3) Try(stage.Resolve("$swimmers"), at + Point{dice.Between(-16, 16), 0}, kRiverLife);
      }
    }
  }

  void FillGaps() {
    for (int left = ForArea(chapter.Number("filler-density")); left > 0; --left) {
      const Point at = dice.In(bounds);
      const std::string& kind = land.KindAt(at);
      // Ground without a `fill-` list stays bare.
      if (!chapter.List("fill-" + kind)) continue;
      const double room = chapter.List("room-" + kind) ? chapter.Number("room-" + kind) : chapter.Number("room-grass");
      const Rect space = Rect::Above(at + Point{0, 8}, {room, room * 0.7});
      // A room of 100 needs 100 by 70 free units and then occupies them all, not just the
      // footprint, which keeps fillers apart.
      if (scene.IsFree(space) && Try(stage.Resolve("$fill-" + kind), at, kFiller, kind)) scene.Occupy(space);
    }
  }

  const Chapter& chapter;
  const Land& land;
  // Members are initialised in this order: `scene` needs the bounds, and `stage` is given the
  // dice.
  Rect bounds;
  Dice dice;
  Stage stage;
  Scene scene;
  std::map<std::string, std::vector<Point>> placed;
};

}  // namespace

Scene ComposeScenery(const Chapter& chapter, const Land& land, Gallery& gallery, const std::vector<Rect>& keptClear,
                     const std::vector<std::string>& forbidden) {
  return Composer(chapter, land, gallery).Compose(keptClear, forbidden);
}

}  // namespace zorvane::bake::maps
