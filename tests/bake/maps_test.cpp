// Composes the first chapter, and variations of it, from the real content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bake/maps/jigsaw.h"
#include "bake/maps/publisher.h"
#include "bake/maps/rows.h"
#include "bake/maps/shelf.h"
#include "platform/files.h"
#include "platform/json.h"

namespace zorvane::bake::maps {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

// Reads the real content of the working folder but writes to a temporary one. The members depend
// on each other in order: the baker needs the folder, the library and the shelf need the baker,
// and first refers into the shelf.
class MapsTest : public testing::Test {
 protected:
  // Works on a copy of the shared library chapter, so a script can use its definitions without
  // altering the shelf for others. The name test is what faults give as the origin of a line.
  Chapter Reading(const std::string& text) const {
    Chapter chapter = shelf.library.chapter;
    chapter.Read(ParseScript(text, "test"));
    return chapter;
  }

  TemporaryFolder folder;
  Baker baker{folder.PathOf("out"), folder.PathOf("cache")};
  ArtLibrary art{fs::current_path(), baker};
  Shelf shelf{fs::current_path(), baker};
  const Volume& first = shelf.Get(1);
};

// Measured on pixels, apart from the composer's own coarse grids.
double ShareShowing(const Sprite& object, World& world) {
  // Both canvases cover just the bounds of the object, so a pixel at the same place in each
  // belongs to the same point of the world.
  Canvas alone(object.pose.Bounds(), 1);
  Canvas inFront(object.pose.Bounds(), 1);
  world.gallery.Draw(object, alone);
  for (const Sprite& sprite : world.scene.All()) {
    // Flat sprites and those at the same depth or behind are left out, as they are not counted as
    // hiding the object.
    if (!sprite.flat && sprite.depth > object.depth) world.gallery.Draw(sprite, inFront);
  }
  double whole = 0;
  double showing = 0;
  const Bitmap& shape = alone.Pixels();
  const Bitmap& screen = inFront.Pixels();
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      whole += shape.Alpha(x, y);
      // Each pixel weighs as much as its own opacity. A solid one behind a screen of alpha 51
      // counts 255 * (1 - 0.2) = 204, so soft edges and half transparent covers are counted in
      // part.
      showing += shape.Alpha(x, y) * (1 - screen.Alpha(x, y) / 255.0);
    }
  }
  return showing / whole;
}

TEST_F(MapsTest, HidesEveryWantedObjectFairly) {
  World world(first.chapter, first.chapter, art);
  int tucked = 0;
  for (const Quest& quest : world.story.quests) {
    // Starts at the number wanted and is reduced by each placement. Zero at the end rules out both
    // too few and too many, and an object that nobody asked for would end at -1.
    std::map<int, int> missing;
    for (const Want& want : quest.wants) missing[want.object] = want.count;
    Sprites clouds;
    // Areas after the quest's own are still closed while it is played, and their clouds must not
    // cover what it asks for.
    for (std::size_t closed = quest.area + 1; closed < world.story.areas.size(); ++closed) {
      for (const Sprite& cloud : world.Cover(world.story.areas[closed])) clouds.push_back(cloud);
    }
    for (const Placement& placement : world.huntPlacements) {
      if (placement.quest != quest.id) continue;
      SCOPED_TRACE(testing::Message() << "quest " << quest.id << ", object " << placement.object);
      --missing[placement.object];
      const Point centre = placement.sprite.pose.centre;
      const double showing = ShareShowing(placement.sprite, world);
      // Counts the objects of which more than 8 percent is hidden. Along with the limit below this
      // asks for hiding that is noticeable but never over 40 percent.
      tucked += showing < 0.92;
      EXPECT_GE(showing, 0.6);
      EXPECT_TRUE(world.story.areas[quest.area].cameraBound.Contains(centre));
      EXPECT_TRUE(
          std::none_of(clouds.begin(), clouds.end(), [&](const Sprite& cloud) { return cloud.Covers(centre); }));
    }
    for (const auto& [object, count] : missing) EXPECT_EQ(count, 0) << "quest " << quest.id << ", object " << object;
  }
  // More than half must be partly hidden, or a map with everything in plain view would pass.
  EXPECT_GT(tucked, std::ssize(world.huntPlacements) / 2);
}

// Plays by the rows alone, as the game will.
TEST_F(MapsTest, RowsLeadThroughEveryEpisodeAndArea) {
  for (const auto& [number, volume] : shelf.volumes) {
    // A volume may stand on the ground of another chapter, so the story is planned with both.
    const Story story = PlanStory(volume.chapter, shelf.SceneryOf(volume).chapter);
    if (story.IsEvent()) continue;
    SCOPED_TRACE(volume.origin);
    // New tables for each volume keep the rows of one chapter from leading through another.
    TableSet tables(baker);
    StringTable strings(baker);
    AddStoryRows(volume.chapter, story, tables, strings);
    const std::vector<TableRow>& areas = tables.Rows("FO_MapOpen");
    // The state of a player: the current episode, the keys in hand, and the number of areas
    // opened, which is also the index of the next area to open.
    int episode = 1;
    int keys = 0;
    int opened = 0;
    for (const TableRow& quest : tables.Rows("FO_QuestData")) {
      if (quest.Int("QuestType") != ToInt(EQuestType::Default)) continue;
      // Each quest must start in exactly the episode reached so far; a gap or a repeat would leave
      // the player without a quest. The check stops the test, as the index below relies on it.
      ASSERT_EQ(quest.Int("QuestGetValue1"), episode);
      EXPECT_EQ(story.quests[episode - 1].area, opened);
      for (const TableRow& reward : tables.Rows("FO_RewardData")) {
        if (reward.Int("RewardID") != quest.Int("RewardID")) continue;
        const auto item = static_cast<EItemClass>(reward.Int("RewardType1"));
        keys += item == EItemClass::WembelKey ? reward.Int("RewardValue") : 0;
        episode += item == EItemClass::EpisodeAdd;
        // An area can also be opened by a reward, but only the next in order counts. If none is
        // left, at() throws instead of reading past the end.
        opened += item == EItemClass::MapOpen && reward.Int("RewardType2") == areas.at(opened).Int("MapOpenID");
      }
      // Opening an area by keys spends them. With 5 keys and a price of 3, 2 remain. The index
      // moves on only in the last statement, after the price has been taken from the same row.
      if (opened < std::ssize(areas) && keys >= areas[opened].Int("NeedKeyCount")) {
        keys -= areas[opened].Int("NeedKeyCount");
        episode += areas[opened++].Int("EpisodeOpen");
      }
    }
    // The rewards and openings raise the episode from 1 by 13 in all, with no area left closed and
    // no key left over.
    EXPECT_EQ(episode, 14);
    EXPECT_EQ(opened, std::ssize(areas));
    EXPECT_EQ(keys, 0);
  }
  EXPECT_THAT(baker.Faults(), IsEmpty());
}

// A recipe book's picture is drawn from its dish, so two books with one dish would look alike.
TEST_F(MapsTest, EveryRecipeBookHasADishOfItsOwn) {
  std::map<std::string, int> chapterOfDish;
  for (const auto& [number, volume] : shelf.volumes) {
    const Statement* recipe = volume.chapter.Find("recipe");
    if (!recipe) continue;
    // A dish already present is not overwritten, so the entry returned still names the chapter
    // that had it first.
    const auto [first, isNew] = chapterOfDish.emplace(recipe->Word(0), number);
    EXPECT_TRUE(isNew) << "chapters " << first->second << " and " << number << " both cook " << recipe->Word(0);
  }
  // Guards against passing because few chapters or none have a recipe.
  EXPECT_GE(chapterOfDish.size(), 12u);
}

TEST_F(MapsTest, AnEventBorrowsTheGroundAndDropsWhatItAsksFor) {
  // The event stands on the scenery of chapter 1 and asks for twelve ducks.
  const Chapter event = Reading(R"(chapter 300001 scenery=1
object duck id=300900 "a" "b" "c"
episode 1 duck*12)");
  World world(event, first.chapter, art);
  std::set<std::string> scenery;
  // The scenery must keep what belongs to the ground, such as the lighthouse, but no duck, which a
  // player could not tell from those to be found.
  for (const Sprite& sprite : world.scene.All()) scenery.insert(sprite.art->name);
  EXPECT_THAT(scenery, Contains("lighthouse"));
  EXPECT_THAT(scenery, Not(Contains("duck")));

  baker.Run({"test", "event", [&](Products& products) { Publish(world, products); }});
  const std::string text = ReadFile(baker.OutputFolder() / "FindPicture/Map/Chapter300001.tmj");
  // The ground pictures are those of chapter 1, while the object has its own picture under the id
  // of the event's script.
  EXPECT_THAT(text, HasSubstr("../Ground/Chapter01_00_00.png"));
  EXPECT_THAT(text, HasSubstr("../Objects/FindObject_300900.png"));
  const Json map = Json::Parse(text).value();
  const std::vector<Json>& objects = map["layers"].At(1)["objects"].Items();
  const auto isToFind = [](const Json& object) { return object["type"].AsString() == "FindObject"; };
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(), isToFind), 12);
}

// Their quests are played once, so a goal beyond the sum of them could never be reached.
TEST_F(MapsTest, TheOneOffEventsHoldEnoughFindsForTheirGoals) {
  // Adds up each wanted object over all the events, as several may count towards one goal.
  std::map<int, int> finds;
  std::set<int> questIds;
  for (const auto& [number, volume] : shelf.volumes) {
    // The scenery option is what marks a volume as an event here.
    if (!volume.chapter.Get("chapter").options.contains("scenery")) continue;
    for (const Quest& quest : PlanStory(volume.chapter, shelf.SceneryOf(volume).chapter).quests) {
      EXPECT_TRUE(questIds.insert(quest.id).second) << quest.id;
      for (const Want& want : quest.wants) finds[want.object] += want.count;
    }
  }
  // An object that no event asks for reads as 0 and so fails as well.
  for (const int tryOutGoal : {100011, 100012, 100013}) EXPECT_GE(finds[tryOutGoal], 500);
  for (const int character : {200001, 200002, 200003}) EXPECT_GE(finds[character], 400);
}

TEST_F(MapsTest, NamesTheLineAndCauseOfAMistake) {
  const std::pair<std::string, std::string> kMistakes[] = {
      {"plaec bush 1,1", "unknown statement 'plaec'"},
      {"place lighthose 900,900", "no drawing Icon/lighthose"},
      {"place tree 900,900 scale=$huge", "no list 'huge'"},
      {"episode 2 kettle*3", "no 'object' statement names 'kettle'"},
      {R"(regular man 400,900 teapot "a" "b" "c")", "clouds"},
      {R"(regular man 2400,3400 teapot "a" "b" "c")", "water"},
      {R"(errand man 2400,900 episode=2 teapot "English only")", "3 quoted texts"},
      {"area 12 100,100 900,900", "overlaps"},
  };
  const std::string line = "test:" + std::to_string(std::count(first.text.begin(), first.text.end(), '\n') + 1) + ": ";
  for (const auto& [mistake, cause] : kMistakes) {
    // The mistake is captured through a named reference because older rules of the language do not
    // let a lambda capture a structured binding directly.
    const auto compose = [&, &mistake = mistake] {
      // Reading and composing both belong inside the lambda: a misspelt statement is a matter of
      // the script, while an overlap or a place in the water depends on the map.
      const Chapter chapter = Reading(first.text + mistake);
      World(chapter, chapter, art);
    };
    EXPECT_THAT(compose, ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(line), HasSubstr(cause)))) << mistake;
  }
}

TEST(JigsawTest, PiecesFitTogetherWithoutGapOrOverlap) {
  Canvas picture(kJigsawPicture, 1);
  // The picture is opaque all over, so the alpha of a piece shows nothing but its shape.
  picture.Clear("#3F9BE0");
  Grid<int> ink(kJigsawPicture.Size(), 1, 0);
  for (int piece = 0; piece < 12; ++piece) {
    const Bitmap bitmap = LargePiece(picture.Pixels(), piece + 1);
    // Pieces lie four to a row on cells of 240, and each bitmap is 360 wide to leave 60 on every
    // side for the tabs. Index 5 is in column 1 and row 1, so its centre is (360, 360) and it
    // spans 180 to 540.
    const Rect place = Rect::Around({piece % 4 * 240 + 120.0, piece / 4 * 240 + 120.0}, {360, 360});
    // Adds the alpha of every piece at each point. The small inset keeps the lookup within the
    // bitmap at its rim.
    ink.Each(place.Grown(-0.5), [&](Point at) { ink.At(at) += bitmap.Alpha(at.x - place.left, at.y - place.top); });
  }
  int wrong = 0;
  // Where pieces fit, their alphas total 255: a gap leaves less, an overlap more. The 40 allows
  // for rounding along smoothed edges, and the outer 2 pixels are left out.
  ink.Each(kJigsawPicture.Grown(-2), [&](Point at) { wrong += std::abs(ink.At(at) - 255) > 40; });
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zorvane::bake::maps
