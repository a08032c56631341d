/*
 * Composes a chapter's land, scenery and characters into one scene, finds places in it for the
 * objects of its quests, and paints the result. The constructor does all the placing: the scene
 * comes first, then the figures join it, and then the hunt and catch objects are hidden against
 * that finished scene. Painting and picture-making later read what was placed there. An event
 * borrows the land of another chapter, so the code keeps apart the chapter that is played and the
 * one that supplies the scenery. Dice are seeded with fixed numbers, mostly the chapter, quest or
 * episode, so that a choice does not depend on what was drawn before.
 */
#include "bake/maps/world.h"

#include "bake/maps/composer.h"
#include "bake/maps/jigsaw.h"
#include "bake/maps/keys.h"

namespace zorvane::bake::maps {
namespace {

constexpr double kObjectSize = 64;
constexpr double kPieceSize = 84;
constexpr double kWembelSize = 132;
constexpr double kBonusSize = 76;
constexpr double kSpread = 260;
constexpr int kBonusObject = 999;
constexpr int kBonusPlacements = 110;
constexpr int kBonusStages = 4;
// The share of a quest's objects that lie in the area opened last.
constexpr double kInNewestArea = 0.6;
constexpr Point kStandingRoom{130, 190};
constexpr Point kBubble{280, 400};
constexpr Point kLuloAndBubble{300, 520};

// Turns a search without a result into a fault at the statement that caused it. This relies on
// Fail not returning, as the optional is dereferenced right after.
Sprite Required(std::optional<Sprite> sprite, const Statement& blamed) {
  if (!sprite) blamed.Fail("there is no fair hiding place left; give the area more open ground");
  return std::move(*sprite);
}

// The longer side counts, so nothing is cropped or stretched: a box of 100 by 60 becomes 100 by
// 100 around the same centre.
Rect SquareAround(const Rect& rect) {
  const double side = std::max(rect.Size().x, rect.Size().y);
  return Rect::Around(rect.Centre(), {side, side});
}

}  // namespace

Drawing ObjectPicture(const Chapter& chapter, Gallery& gallery, const std::string& name, const Values& options) {
  Dice dice(1);
  Values unflipped = options;
  // A flip that the caller chose stays in force, as emplace does not overwrite an existing entry.
  unflipped.emplace("flip", "no");
  const Sprites sprites = Stage(chapter, gallery, dice).Build(name, {}, unflipped);
  return Flattened(sprites, SquareAround(BoundsOf(sprites)), kObjectPixels);
}

// Members are initialised in the order in which the class declares them. Compose reads story,
// gallery and land, so these must stay declared above scene; the placements and objectArts come
// after it and may not be used in Compose.
World::World(const Chapter& chapter, const Chapter& scenery, ArtLibrary& library)
    : chapter(chapter),
      scenery(scenery),
      story(PlanStory(chapter, scenery)),
      gallery(library),
      land(scenery),
      scene(Compose()) {
  Dice dice(story.chapter);
  Stage stage(chapter, gallery, dice);
  for (const Character& character : story.characters) {
    const Statement& source = *character.source;
    if (land.IsWet(character.foot)) source.Fail("the character stands in the water");
    figures.push_back({character.id, stage.Build(source.Word(0), character.foot, source)});
    if (figures.back().sprites.empty()) source.Fail("the character has no picture");
    scene.Add(figures.back().sprites, true);
  }
  // The figures must be in the scene by now, as the hiders are built on it.
  HideHuntObjects();
  if (!story.catchQuests.empty()) HideCatchObjects();
}

// Builds the scenery with the characters of the land's own chapter in mind, even when an event is
// played there. For an event it then adds those characters and takes out whatever the event asks
// the player to find.
Scene World::Compose() {
  const Story owner = PlanStory(scenery, scenery);
  std::vector<Rect> keptClear;
  const auto makeRoom = [&](Point foot) { keptClear.push_back(Rect::Above(foot + Point{0, 14}, kStandingRoom)); };
  for (const Character& character : owner.characters) makeRoom(character.foot);
  const Statement& lulo = scenery.Get("lulo");
  if (!owner.areas.front().rect.Contains(lulo.At()) || land.IsWet(lulo.At()))
    lulo.Fail("must be dry and in the first area");
  makeRoom(lulo.At());
  // A wanted object used as decoration would look like one to find, so the composer is told to
  // leave these out.
  std::vector<std::string> forbidden = owner.WantedNames();
  if (!owner.catchQuests.empty()) forbidden.push_back("Mascot/Wembel");
  Scene composed = ComposeScenery(scenery, land, gallery, keptClear, forbidden);
  if (!story.IsEvent()) return composed;

  // The chapter's characters stay on as scenery, where none of the event's takes their place.
  Dice dice(owner.chapter);
  Stage stage(scenery, gallery, dice);
  for (const Character& character : owner.characters) {
    // A guest whose foot is less than one unit from a resident's takes that place; otherwise the
    // two would stand inside each other.
    const auto replaces = [&](const Character& guest) { return Distance(guest.foot, character.foot) < 1; };
    if (std::any_of(story.characters.begin(), story.characters.end(), replaces)) continue;
    composed.Add(stage.Build(character.source->Word(0), character.foot, *character.source), true);
  }

  // The event's own objects must not be decoration either.
  const std::vector<std::string> wanted = story.WantedNames();
  Sprites kept = composed.All();
  std::erase_if(kept, [&](const Sprite& sprite) {
    return std::count(wanted.begin(), wanted.end(), sprite.art->name) ||
           std::count(wanted.begin(), wanted.end(), sprite.art->key);
  });
  Scene thinned(scenery.Bounds().Size());
  thinned.Add(kept, false);
  return thinned;
}

// The places that speech may cover, for the hider of the hunt objects. Above an area's key the
// width is used for both sides, which gives a square of 280.
std::vector<Rect> World::Bubbles() const {
  std::vector<Rect> bubbles{Rect::Above(scenery.Get("lulo").At(), kLuloAndBubble)};
  for (const Character& character : story.characters) bubbles.push_back(Rect::Above(character.foot, kBubble));
  for (const Area& area : story.areas) bubbles.push_back(Rect::Above(area.keyAnchor, {kBubble.x, kBubble.x}));
  return bubbles;
}

// Pieces and recipe items are cut later; a stand-in of the same shape finds their place.
const Art& World::ArtOf(int object) {
  // An unknown object gets a null entry here, and the reference lets the assignment below fill it.
  // So an object is drawn and added to the gallery once, however many quests want it.
  const Art*& art = objectArts[object];
  if (art) return *art;
  const Findable* findable = story.Object(object);
  const Drawing drawing = ObjectPicture(chapter, gallery, findable ? findable->Name() : "puzzle-piece");
  art = &gallery.Add(keys::HuntObject(object), drawing);
  return *art;
}

// What characters ask for may be out at any time; episodes and try-out quests come one after the other and can share
// places.
void World::HideHuntObjects() {
  const auto comesInTurn = [](const Quest& quest) {
    return quest.type == EQuestType::Default || quest.type == EQuestType::Preview;
  };
  // The quests that may overlap in time go first and their places are kept. In the second pass
  // Forget gives up the places of the quest before, so that quests in turn can share ground but
  // still avoid what was kept.
  Hider hider(scene, land, gallery, story.areas.back().cameraBound, Bubbles(), story.chapter);
  for (const Quest& quest : story.quests) {
    if (!comesInTurn(quest)) HideObjectsOf(quest, hider);
  }
  hider.Keep();
  for (const Quest& quest : story.quests) {
    hider.Forget();
    if (comesInTurn(quest)) HideObjectsOf(quest, hider);
  }
}

void World::HideObjectsOf(const Quest& quest, Hider& hider) {
  constexpr int kFirstEpisodeWithFollowers = 4;
  const bool isEpisode = quest.type == EQuestType::Default && !story.IsEvent();
  const bool isErrand = quest.type == EQuestType::NPC && quest.episode > 0;
  const bool isPiece = quest.type == EQuestType::Collection;
  Sprites clouds;
  // Areas after the quest's own are still closed while it runs, so the hider must reckon with
  // their clouds. Cover seeds its dice by area, which makes these match the clouds it gives
  // elsewhere.
  for (std::size_t covered = quest.area + 1; covered < story.areas.size(); ++covered) {
    for (const Sprite& cloud : Cover(story.areas[covered])) clouds.push_back(cloud);
  }
  Dice dice(quest.id);
  for (const Want& want : quest.wants) {
    const std::string key =
        isPiece ? keys::SmallAlbumPiece(story.chapter, want.object % 100) : keys::HuntObject(want.object);
    // An album piece is not among the story's objects and has no statement to read a size from,
    // hence the fixed one. Slyness grows with the episode: 0.37 in the first, 0.65 in the fifth,
    // and 0.9 from the ninth on.
    Hider::Request request{
        .art = &ArtOf(want.object),
        .size = isPiece ? kPieceSize : story.Object(want.object)->source->Number("size", kObjectSize),
        .quest = quest.id,
        .slyness = isEpisode ? std::min(0.9, 0.3 + 0.07 * quest.episode) : 0.65,
        .spread = kSpread,
        .clouds = clouds};
    for (int uid = 1; uid <= want.count; ++uid) {
      std::optional<Sprite> sprite;
      // Outside episodes the search starts in the quest's own area. In an episode the second draw
      // may hit the newest area too: with three areas open, its share is 0.6 + 0.4 / 3, about
      // 0.73.
      int area = !isEpisode || dice.Chance(kInNewestArea) ? quest.area : dice.Below(quest.area + 1);
      // A full area falls back to the one opened before it, down to the first. The step also runs
      // after a success, so `area` no longer tells where the object went.
      for (; area >= 0 && !sprite; --area) {
        request.area = story.areas[area].rect;
        sprite = hider.Hide(request);
      }
      Placement placement{quest.id, want.object, uid, key, Required(sprite, *quest.source)};
      // Comparing addresses finds the first want even if another asks for the same object. At
      // least three of the kind are needed, so two always show from the start. For an errand the
      // flag is stored as a number and so means one tap.
      const bool isLastOfFirstKind = &want == &quest.wants.front() && uid == want.count && uid > 2;
      placement.afterFirst = isLastOfFirstKind && isEpisode && quest.episode >= kFirstEpisodeWithFollowers;
      // Taps are counted anew in every visit, so no episode may depend on them.
      placement.afterTaps = isLastOfFirstKind && isErrand;
      huntPlacements.push_back(std::move(placement));
    }
  }
}

void World::HideCatchObjects() {
  const Statement& blamed = chapter.Get("recipe");
  const Rect range = RangeOf(chapter);
  // The seed differs by one from that of the hunt objects, so the two searches do not run alike.
  Hider hider(scene, land, gallery, range, {}, story.chapter + 1);
  Dice dice(story.chapter);
  Stage stage(chapter, gallery, dice);
  // This has to precede Resolve below, so that a disguise is not drawn from the things the player
  // is looking for.
  for (const std::string& name : story.WantedNames()) stage.Forbid(name);
  const auto hide = [&](Placement placement, const Art& art, double size, const Rect& area, double slyness) {
    // Bonus objects lie close together, 114 units instead of 260, as 110 of them must fit into the
    // range at once.
    const double spread = placement.bonusStage ? 1.5 * size : kSpread;
    placement.sprite = Required(hider.Hide({&art, size, area, placement.quest, slyness, spread}), blamed);
    catchPlacements.push_back(std::move(placement));
  };
  for (const CatchQuest& quest : story.catchQuests) {
    // A quest that follows on from a Wembel keeps the places taken so far, while any other starts
    // with free ground.
    if (!quest.afterWembel) hider.Forget();
    const std::string key = keys::CatchObject(quest.wembel);
    const Drawing disguised = ObjectPicture(chapter, gallery, "wembel", {{"disguise", stage.Resolve("$disguises")}});
    // This must be hidden before the quest's other objects, because the area for those is read
    // from the last placement in the list.
    hide({quest.id, quest.wembel, 1, key}, gallery.Add(key, disguised), kWembelSize, range, 1);
    // What it took lies around the place where it was caught.
    const Rect near = Rect::Around(catchPlacements.back().sprite.foot, {1900, 2300}).Within(range);
    for (const Want& want : quest.wants) {
      const bool isRecipe = want.object == quest.recipe;
      const std::string picture =
          isRecipe ? keys::SmallRecipePiece(story.chapter, quest.episode) : keys::CatchObject(want.object);
      for (int uid = 1; uid <= want.count; ++uid) {
        hide({quest.id, want.object, uid, picture}, ArtOf(want.object), isRecipe ? kPieceSize : kObjectSize, near, 0.7);
      }
    }
  }
  const Art& bonus = gallery.Add(keys::kBonusObject, ObjectPicture(chapter, gallery, "bonus-object"));
  for (int stageNumber = 1; stageNumber <= kBonusStages; ++stageNumber) {
    hider.Forget();
    for (int uid = 1; uid <= kBonusPlacements; ++uid) {
      // The ids of neighbouring chapters join without overlap: chapter 1 has 1001 to 1004, chapter
      // 2 has 1005 to 1008.
      Placement placement{story.chapter * kBonusStages + 996 + stageNumber, kBonusObject, uid, keys::kBonusObject};
      // The four stages belong to episodes 3, 6, 9 and 12.
      placement.bonusStage = 3 * stageNumber;
      hide(placement, bonus, kBonusSize, range, 0.1 * stageNumber);
    }
  }
}

void World::PaintGround(Canvas& canvas) {
  land.Paint(canvas);
  // Flat sprites go down before the shadows, so that shadows fall on them as on the ground. The
  // upright ones are left to Paint.
  for (const Sprite& sprite : scene.All()) {
    if (sprite.flat) gallery.Draw(sprite, canvas);
  }
  const Ink shade(scenery.Setting("shade"), 0.2);
  for (const Sprite& sprite : scene.All()) {
    if (sprite.shadow > 0) canvas.Haze(sprite.Shadow().centre, sprite.Shadow().size, shade);
  }
}

void World::Paint(Canvas& canvas, const std::vector<Placement>& shown) {
  PaintGround(canvas);
  // Placements are sorted together with a copy of the scenery, so that what stands in front of an
  // object covers it.
  Sprites sprites = scene.All();
  for (const Placement& placement : shown) sprites.push_back(placement.sprite);
  SortForDrawing(sprites);
  for (const Sprite& sprite : sprites) {
    if (!sprite.flat) gallery.Draw(sprite, canvas);
  }
}

Sprites World::Cover(const Area& area) {
  constexpr Point kPitch{300, 185};
  // A cloud is kept this far inside an edge that meets another area; at the edge of the map it hangs over.
  constexpr Point kInset{170, 90};
  const Rect map = scenery.Bounds();
  const Rect& rect = area.rect;
  // Each comparison counts as 0 or 1 and so switches the inset on or off. On a map that begins at
  // 0, an area with its left edge at 500 has its first centres at 670, and one at 0 stays at 0.
  const Rect centres{rect.left + (rect.left > map.left) * kInset.x, rect.top + (rect.top > map.top) * kInset.y,
                     rect.right - (rect.right < map.right) * kInset.x,
                     rect.bottom - (rect.bottom < map.bottom) * kInset.y};
  // At least one column keeps the division below valid. Both ends get a cloud: a width of 1000
  // gives 4 columns and so 5 clouds, 250 apart, never wider than the pitch.
  const int columns = std::max(1.0, std::ceil(centres.Size().x / kPitch.x));
  const int rows = std::max(1.0, std::ceil(centres.Size().y / kPitch.y));
  Dice dice(area.episode);
  Stage stage(chapter, gallery, dice);
  Sprites clouds;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // Alternate rows are shifted by 60 against each other, and the small random offset breaks up
      // the grid.
      const Point at{centres.left + centres.Size().x * column / columns + (row % 2 ? 30 : -30) + dice.Between(-16, 16),
                     centres.top + centres.Size().y * row / rows + dice.Between(-18, 18)};
      for (const Sprite& sprite : stage.Build("cover", at)) clouds.push_back(sprite);
    }
  }
  // Higher clouds lie over lower ones, which shows their shaded undersides.
  std::stable_sort(clouds.begin(), clouds.end(), [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
  return clouds;
}

Point World::Start() const {
  // The chapter's own start wins over that of the scenery, and the point is brought into the first
  // area, the only one open at the beginning.
  const Statement& start = (chapter.Find("start") ? chapter : scenery).Get("start");
  return story.areas.front().rect.Nearest(start.At());
}

// Head and shoulders.
Drawing World::Portrait(const Figure& figure) const {
  const Rect whole = BoundsOf(figure.sprites);
  // The square hangs from the top of the figure. One 100 wide and 200 tall gets a side of 148,
  // which leaves out the legs; for a wide one the second term keeps most of the width.
  const double side = std::max(whole.Size().y * 0.74, whole.Size().x * 0.86);
  const Point centre{figure.BubbleAnchor().x, whole.top + side / 2};
  return Flattened(figure.sprites, Rect::Around(centre, {side, side}), kObjectPixels);
}

Drawing World::Tableau(const std::string& vignette, const Rect& view, int pixelWidth, const Values& options) {
  Dice dice(story.chapter);
  return Flattened(Stage(chapter, gallery, dice).Build(vignette, {}, options), view, pixelWidth, true);
}

Drawing World::Diorama() { return Tableau("diorama", {-560, -660, 560, 460}, 1400); }

Bitmap World::AlbumPicture() {
  constexpr Point kView{1280, 960};
  // The scale makes the view exactly as many pixels wide as the jigsaw's right edge. No placements
  // are passed, so the picture gives no hiding place away.
  Canvas canvas(Rect::Around(chapter.Get("album").At(), kView), kJigsawPicture.right / kView.x);
  Paint(canvas);
  return canvas.Pixels();
}

Bitmap World::RecipePicture() {
  return Tableau("recipe-picture", kJigsawPicture, kJigsawPicture.right, {{"dish", chapter.Get("recipe").Word(0)}})
      .Rasterise();
}

}  // namespace zorvane::bake::maps
