// The rules of a chapter map and of its camera, on a map small enough to read.
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/state_fixture.h"
#include "hunt/camera/camera_bound.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/map/find_picture_check_manager.h"
#include "hunt/map/find_picture_map.h"
#include "hunt/object_ids.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kQuest = 21;
constexpr int kRepeatQuest = 1101;
// Serves as the quest id and the object id of a picture piece alike.
constexpr int kPiece = 10101;

// The gid 2147483653 is 2^31 + 5: the top bit is Tiled's horizontal flip, and 5 is tile 4 of a set
// that starts at 1. The object with gid 99 has no tile and is skipped, which leaves one picture.
TEST(MapFileTest, ReadsPixelsAsWorldUnitsAndRefusesWhatIsNoMap) {
  const auto map = MapFile::Parse(R"({"tilewidth": 100,
      "tilesets": [{"firstgid": 1, "objectalignment": "center", "tiles": [{"id": 4, "image": "../Scenery/pot.png"}]}],
      "layers": [
        {"name": "Scene", "objects": [
          {"gid": 99},
          {"gid": 2147483653, "type": "FindObject", "x": 200, "y": 300, "width": 50, "height": 80, "rotation": 10,
           "properties": [{"name": "id", "value": 7}, {"name": "ifFoundID", "value": 3},
                          {"name": "ifFoundUID", "value": 2}]}]},
        {"name": "Covers", "objects": [{"gid": 5, "type": "Cover", "properties": [{"name": "index", "value": 1}]}]},
        {"name": "Marks", "objects": [{"type": "Area", "x": 100, "properties": [{"name": "index", "value": 1}],
          "polygon": [{"x": 400}, {}, {"y": 500}, {"x": 400, "y": 500}]}]}]})",
                                  "FindPicture/Map/Chapter01.tmj");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->scene.size(), 1u);
  const MapPicture& pot = map->scene[0];
  EXPECT_EQ(map->tiles[pot.tile], "FindPicture/Scenery/pot");
  // Pixels are divided by the tile width of 100 and y is turned upwards, so (200, 300) becomes (2,
  // -3). For the same reason a clockwise turn of 10 becomes -10.
  EXPECT_EQ(pot.centre, Vec2(2, -3));
  EXPECT_EQ(pot.rotation, -10);
  EXPECT_TRUE(pot.mirrored);
  EXPECT_EQ(pot.placement->conditions.at(0).value2, 2);
  // Polygon points are relative to their object: x 400 + 100 and y 500 give (5, -5).
  EXPECT_EQ(map->areas[0].bound[3], Vec2(5, -5));
  EXPECT_EQ(map->areas[0].clouds.size(), 1u);

  for (const char* text : {"", "[]", R"({"tilewidth": 100, "layers": []})"}) EXPECT_FALSE(MapFile::Parse(text, "x"));
}

// What Tiled writes when its user changes none of its defaults and gives no more properties than are needed.
TEST(MapFileTest, ReadsAMapDrawnByHand) {
  const auto map = MapFile::Parse(R"({"tilewidth": 100,
      "tilesets": [{"firstgid": 1, "tiles": [{"id": 0, "image": "pot.png", "type": "FindObject"}]}],
      "layers": [{"type": "group", "offsetx": 1000, "layers": [{"name": "Ground", "offsety": 100, "objects": [
        {"id": 8, "gid": 1073741825, "type": "", "x": 0, "y": 200, "width": 100, "height": 200, "rotation": 90},
        {"type": "Area", "polygon": [{}, {"x": 50, "y": 400}, {"x": 200}], "properties": [{"name": "index", "value": 1}]},
        {"class": "Area", "width": 2000, "height": 3000}]}]}]})",
                                  "Chapter01.tmj");
  ASSERT_TRUE(map);
  const MapPicture& pot = map->scene.at(0);
  // Tiled places a picture by its bottom left corner and turns it about that point. The centre
  // lies (50, -100) from the corner, and (100, 50) after the clockwise quarter turn. With the
  // corner at (0, 200) and the layer offsets of (1000, 100) this gives (1100, 350) in pixels.
  EXPECT_LT(Distance(pot.centre, {11, -3.5}), 0.001);
  // The gid carries 2^30, the vertical flip. That equals a horizontal mirror and a half turn, so
  // -90 becomes 90.
  EXPECT_EQ(pot.rotation, 90);
  EXPECT_TRUE(pot.mirrored);
  EXPECT_EQ(pot.placement->identity, (PFindObject{.uid = 8, .id = 0, .questID = 1}));
  EXPECT_GT(pot.placement->touchSize.y, pot.size.y);
  // A rectangle gives its corners from the top right, anticlockwise. Having no index, it comes
  // before the area with index 1, and the camera starts at its middle.
  EXPECT_THAT(map->areas.at(0).bound, ElementsAre(Vec2(30, -1), Vec2(10, -1), Vec2(10, -31), Vec2(30, -31)));
  // The polygon has three points, yet the bound has four: it is the box around them, whose lower
  // right corner is (1000 + 200, 100 + 400) in pixels.
  EXPECT_EQ(map->areas.at(1).bound.at(3), Vec2(12, -5));
  EXPECT_EQ(map->cameraStart, Vec2(20, -16));
}

// Tests describe the map first, with Place and Hold, and then call Enter, which builds it.
// Whatever is placed later appears only after another Enter.
class HuntMapTest : public StateTest {
 protected:
  HuntMapTest() {
    file.chapterID = 1;
    file.tiles = {""};
    file.areas = {{.bound = {{50, 50}, {-50, 50}, {-50, -50}, {50, -50}}}};
  }

  // Each placement is known by its uid, and stands that far to the right.
  void Place(int uid, int questID, int id, std::vector<FindObjectCondition> conditions = {}) {
    const MapPlacement placement{{.uid = uid, .id = id, .questID = questID}, {2, 1}, std::move(conditions)};
    file.scene.push_back({.centre = {uid * 3, 0}, .placement = placement});
  }

  void Hold(int questID, bool accepted = true) {
    User().findObjectInfo.getQuests.push_back({.questID = questID, .isNpcGet = accepted});
    FO_QuestObject need;
    need.QuestID = questID;
    // A need this high keeps the few finds of a test from completing the quest.
    need.FindCount = 99;
    needs.push_back(need);
    JsonManager::Instance().SetJson(needs);
  }

  // Clears the scene first, so a second call enters the chapter anew while the user's records
  // stay. The frames at the end let the camera and the map start up.
  void Enter() {
    World::Current().Scene().DestroyChildren();
    auto rigNode = std::make_unique<Node>();
    rigNode->AddComponent<TouchCameraController>().findPictureCameraBoundReflash =
        rigNode->AddComponent<FindPictureCameraBoundReflash>();
    World::Current().Scene().Add(std::move(rigNode));
    auto node = std::make_unique<Node>("Small");
    map = node->AddComponent<FindPictureMap>();
    map->Build(file);
    World::Current().Scene().Add(std::move(node));
    RunFrames(4);
  }

  // The uid must have been placed before Enter, since the search result is used without a check.
  Findable& Object(int uid) {
    return **std::find_if(map->findObjects.begin(), map->findObjects.end(), [=](auto& o) { return o->uid == uid; });
  }

  // Expects the click to be accepted, so it cannot be used on an object that has already been
  // found.
  void Find(int uid) {
    EXPECT_TRUE(Object(uid).OnClickObject());
    Object(uid).Hide();
  }

  static std::vector<int> Uids(const std::vector<Ref<Findable>>& objects, bool visibleOnly = false) {
    std::vector<int> uids;
    for (const Ref<Findable>& object : objects) {
      if (!visibleOnly || object->IsVisible()) uids.push_back(object->uid);
    }
    return uids;
  }
  std::vector<int> Visible() { return Uids(map->findObjects, true); }

  // Input takes window coordinates, hence the conversion. Running a frame after each event keeps a
  // press, a move and a release from falling into the same frame.
  void Touch(InputEvent::Kind kind, Vec2 screen) {
    const Vec2 window = Camera::Main().ScreenToWindow(screen);
    Input::Current().Push({.kind = kind, .x = window.x, .y = window.y});
    RunFrames(1);
  }

  MapFile file;
  std::vector<FO_QuestObject> needs;
  Ref<FindPictureMap> map;
};

TEST_F(HuntMapTest, ShowsAnObjectOnceItsQuestIsAcceptedAndItsConditionsPass) {
  Place(1, kQuest, 5);
  // This one waits for object 5 with uid 1 to be found, the next for a count of 2. The fourth
  // depends on time and the fifth on a quest not yet accepted, so neither shows up in this test.
  Place(2, kQuest, 5, {{EFindCondition::Index, 5, 1}});
  Place(3, kQuest, 5, {{EFindCondition::Count, 2}});
  Place(4, kQuest, 5, {{EFindCondition::Time, 1}});
  Place(5, kQuest + 1, 5);
  Hold(kQuest);
  Hold(kQuest + 1, false);
  Enter();
  EXPECT_THAT(Visible(), ElementsAre(1));

  Find(1);
  EXPECT_FALSE(Object(1).OnClickObject());
  EXPECT_THAT(Visible(), ElementsAre(2));
  // The count is set by hand, so the conditions have to be evaluated again explicitly.
  map->currentCount = 2;
  map->ReflashCondition();
  EXPECT_THAT(Visible(), ElementsAre(2, 3));

  // The find lasts; the count of taps does not.
  Enter();
  EXPECT_THAT(Visible(), ElementsAre(2));
}

TEST_F(HuntMapTest, ARepeatQuestFindsItsObjectInPlaceAfterAToolHasCarriedItOff) {
  Place(1, kRepeatQuest, 5);
  Hold(kRepeatQuest);
  Enter();
  Object(1).PickUp();
  map->ReflashCondition();
  EXPECT_THAT(Visible(), ElementsAre());
  // Moved far from its place, as a tool would do. Once the finds are forgotten and the map
  // refreshes, it must be touchable at x = 3 again, where uid 1 was placed.
  Object(1).GetNode().position = {20, 20};
  Find(1);
  Object(1).PutBack();

  ForgetFinds(kRepeatQuest);
  FOManager::Instance().OnReflashMap.Fire();
  EXPECT_THAT(Uids(Findable::At({3, 0})), ElementsAre(1));
  Find(1);
}

TEST_F(HuntMapTest, ToolsLeavePiecesAloneAndTopUpWithHiddenObjects) {
  Place(1, kQuest, 5, {{EFindCondition::Count, 9}});
  Place(2, kQuest, 5);
  Place(3, kPiece, kPiece);
  Place(4, kQuest + 1, 5);
  Hold(kQuest);
  Hold(kPiece);
  Enter();
  EXPECT_THAT(Uids(map->GetFindObjects(1)), ElementsAre(2));
  // The visible object comes first, then the hidden one of the accepted quest. The piece and the
  // object of the quest not held are left out, even though four were asked for.
  EXPECT_THAT(Uids(map->GetFindObjects(4)), ElementsAre(2, 1));
  EXPECT_EQ(map->GetPieceObject()->uid, 3);

  Find(2);
  Find(3);
  // Object 1 is still hidden and not found, but hidden objects only top up a choice that has a
  // visible one.
  EXPECT_THAT(Uids(map->GetFindObjects(4)), ElementsAre());
}

TEST_F(HuntMapTest, TheMapStaysUnderTheFingerUnlessItWentDownOnAnObject) {
  Place(1, kQuest, 5);
  Hold(kQuest);
  Enter();
  const Camera& camera = Camera::Main();
  // Returns how far the touched point of the map ends up from the finger, in screen units. The
  // drag is about 166 long, so a map that stays put gives well over 100 and one that follows gives
  // nearly 0.
  const auto dragFrom = [&](Vec2 world) {
    const Vec2 from = camera.WorldToScreen(world);
    const Vec2 to = from + Vec2{-90, 140};
    Touch(InputEvent::Kind::TouchDown, from);
    Touch(InputEvent::Kind::TouchMove, to);
    // The frames here and after the release give the camera time to settle, and would also reveal
    // a drift once the finger is up.
    RunFrames(30);
    Touch(InputEvent::Kind::TouchUp, to);
    RunFrames(30);
    return Distance(camera.WorldToScreen(world), to);
  };
  EXPECT_GT(dragFrom({3, 0}), 100);
  EXPECT_LT(dragFrom({0, 4}), 0.1);
}

TEST_F(HuntMapTest, TheWheelZoomsWithinLimitsAndAnnouncesTheSizeOnce) {
  Enter();
  std::vector<float> announced;
  User().OnFOCameraSizeChanged.Subscribe(map.Get(), [&](float size) { announced.push_back(size); });
  // Twenty notches go far beyond either limit, so the zoom has to stop at 8 and at 15. It takes
  // many frames, yet each final size may be announced only once.
  for (const float notches : {20.f, -20.f}) {
    Input::Current().Push({.kind = InputEvent::Kind::Wheel, .x = 270, .y = 480, .notches = notches});
    RunFrames(90);
  }
  EXPECT_THAT(announced, ElementsAre(8, 15));
}

// Beside the picture the map goes on, so the furthest zoom is where the bound fills the window's width.
TEST_F(HuntMapTest, InAWideWindowTheMapFillsItAndNoEdgeOfTheBoundComesIntoSight) {
  file.areas = {{.bound = {{30, 50}, {-30, 50}, {-30, -50}, {30, -50}}}};
  Camera& camera = Camera::Main();
  camera.SetWindowSize({2520, 1080});
  Enter();
  ASSERT_TRUE(camera.worldFillsWindow);
  EXPECT_LE(camera.size, 12.86f) << "even the first view keeps to the bound";
  std::vector<float> announced;
  User().OnFOCameraSizeChanged.Subscribe(map.Get(), [&](float size) { announced.push_back(size); });
  Input::Current().Push({.kind = InputEvent::Kind::Wheel, .x = 1260, .y = 540, .notches = -20});
  RunFrames(90);
  ASSERT_EQ(announced.size(), 1u);
  // The camera size is half the view's height. A bound 60 wide in a 2520 by 1080 window allows 60
  // * 1080 / 5040, about 12.86, which is reached before the usual limit of 15.
  EXPECT_NEAR(announced[0], 60.f * 1080 / (2 * 2520), 0.01f);
  // At the furthest zoom the view is as wide as the bound, so neither drag may move it sideways.
  for (const Vec2 drag : {Vec2{-900, 0}, Vec2{900, 300}}) {
    const Vec2 from = camera.WorldToScreen(camera.ViewPosition());
    Touch(InputEvent::Kind::TouchDown, from);
    Touch(InputEvent::Kind::TouchMove, from + drag);
    Touch(InputEvent::Kind::TouchUp, from + drag);
    RunFrames(60);
    const Rect view = camera.View();
    EXPECT_GE(view.min.x, -30.01f);
    EXPECT_LE(view.max.x, 30.01f);
    EXPECT_NEAR(view.Width(), 60, 0.05f);
  }
}

TEST_F(HuntMapTest, AForcedMoveKeepsToTheBoundAndWidensTheTouchShapes) {
  Place(1, kQuest, 5);
  Enter();
  // Target and size both lie far out of range: the size must stop at 15 and the upper edge of the
  // view at the bound's 50.
  User().OnFindObjectCameraMove.Fire({0, 500}, 9999, ECameraMoveType::MapOpen);
  RunFrames(60);
  EXPECT_EQ(Camera::Main().size, 15);
  EXPECT_NEAR(Camera::Main().View().max.y, 50, 0.01);
  // The touch shape was placed as 2 by 1 and is 1.5 times as large at the furthest zoom, so
  // objects remain easy to hit.
  EXPECT_EQ(Object(1).collider2D->size, Vec2(3, 1.5));
  EXPECT_FALSE(FindInScene<TouchCameraController>()->IsForceMoving());
}

TEST_F(HuntMapTest, TheCheckerNamesThePlacementsAtAnUnexpectedOrder) {
  Place(1, kQuest, 5);
  Place(2, kQuest, 5);
  Enter();
  Object(2).GetNode().order = 7;
  FindPictureCheckManager checker;
  checker.transParent = World::Current().Scene();
  // Order 0 is ignored, so the first object goes unreported and the count is 1. The name in the
  // report is made of quest, object id and uid.
  checker.iIgnoreLayers = {0};
  EXPECT_THAT(checker.Check(),
              HasSubstr("Small  ----\n숨은그림 이름: Object_21_5_2 / 설정된 레이어: 7\n\n감지된 총 개수: 1개"));
}

}  // namespace
}  // namespace zorvane
