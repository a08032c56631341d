/*
 * Turns a parsed map into nodes, then keeps what is visible on it in step with the held quests.
 * Build comes first and fills findObjects; Start later initialises those objects and connects the
 * camera events. TrackQuests begins the quest side: it fills myQuestDatas, which ReflashCondition
 * compares with the finds in Records(). The derived map decides through the virtual methods where
 * finds are kept, which quests count and what a completed one does.
 */
#include "hunt/map/hunt_map.h"

#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/physics/collider.h"
#include "foundation/quests/fo_manager.h"
#include "foundation/user_manager.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/map/map_decoration.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kFirstCheckDelay = 0.017;
constexpr int kMostDraws = 100;

}  // namespace

// The order matters: AddPicture looks up tiles by index, and AddScenery reads the tint and the
// decoration, so all three are set before the first picture is added.
void HuntMap::Build(const MapFile& file) {
  chapterID = file.chapterID;
  music = file.music;
  background = file.background;
  sceneryTint = file.tint;
  cameraStartPos = file.cameraStart;
  tiles.assign(file.tiles.begin(), file.tiles.end());
  decoration = GetNode().AddComponent<MapDecoration>();

  objChapter = GetNode().AddChild("objChapter");
  // The ground gets scenery only, because the map reader files every placement under the scene,
  // whichever layer it was drawn on.
  for (const MapPicture& picture : file.ground) AddScenery(*objChapter, picture);
  Node& scene = GetNode().AddChild("scene");
  for (const MapPicture& picture : file.scene) {
    if (picture.placement) {
      AddPlacement(scene, picture);
    } else {
      AddScenery(scene, picture);
    }
  }
  BuildMarks(file);
  ExpectPictures(file);
}

// Every picture is kept at hand as sharp as the widest zoom shows it, so that no frame waits for a picture while the
// finer levels that zooming in asks for are decoded; those around the start are decoded first, as the scene opens.
void HuntMap::ExpectPictures(const MapFile& file) const {
  const float screenHeight = Camera::Main().ScreenSize().y;
  // Pixels per world unit. A zoom is half the height of the view, so at a zoom of 5 a screen 1080
  // pixels high shows 10 units, at 108 pixels each.
  const float farPixels = screenHeight / (2 * TouchCameraController::maxZoom);
  const float firstPixels = screenHeight / (2 * TouchCameraController::fZoomSizeDefault);
  // The first view, and a little around it for where the camera is confined.
  const Vec2 seen = Camera::Main().WorldOnScreen().Size();
  // Only the ratio of the present view is used, so its zoom does not matter. The factor 2.2
  // instead of 2 adds a tenth: a 16 by 9 screen with a default zoom of 5 gives about 19.6 by 11
  // units.
  const Vec2 firstView = Vec2{seen.x / seen.y, 1} * (2.2f * TouchCameraController::fZoomSizeDefault);
  const Rect first = Rect::Around(cameraStartPos, firstView);
  std::vector<ExpectedPicture> expected;
  const auto note = [&](const std::vector<MapPicture>& pictures) {
    for (const MapPicture& picture : pictures) {
      const bool inFirst = first.Overlaps(Rect::Around(picture.centre, picture.size));
      expected.push_back({tiles[picture.tile], picture.size.x * farPixels, inFirst ? picture.size.x * firstPixels : 0});
    }
  };
  note(file.ground);
  note(file.scene);
  for (const MapArea& area : file.areas) note(area.clouds);
  Renderer::Expect(std::move(expected));
}

void HuntMap::OnDestroy() { Renderer::Expect({}); }

Node& HuntMap::AddPicture(Node& parent, const MapPicture& picture) {
  Image& image = AddSprite(parent, tiles[picture.tile], picture.centre, picture.size);
  image.mode = Image::Mode::Stretch;
  image.GetNode().rotation = picture.rotation;
  if (picture.mirrored) image.GetNode().scale.x = -1;
  return image.GetNode();
}

Node& HuntMap::AddScenery(Node& parent, const MapPicture& picture) {
  Node& node = AddPicture(parent, picture);
  node.tint = sceneryTint;
  if (picture.motion.kind != MapMotion::Kind::None) decoration->Add(node, picture.motion);
  return node;
}

// Builds two nodes: the outer one carries the position, the touch box and the Findable, and the
// picture hangs below it, so turning or mirroring the drawing leaves the touch box alone.
void HuntMap::AddPlacement(Node& parent, const MapPicture& picture) {
  const auto [uid, id, questID] = picture.placement->identity;
  Node& node = parent.AddChild(Format("Object_{0}_{1}_{2}", questID, id, uid));
  node.Hide();
  node.tag = Findable::kTag;
  node.position = picture.centre;
  node.SetSize(picture.placement->touchSize);
  Node& drawn = AddPicture(node, picture);
  // AddPicture has put the child at the picture's centre, where the parent already stands. Without
  // this a picture meant for (3, 2) would be drawn at (6, 4).
  drawn.position = {};

  Findable& findable = AddFindable(node, *picture.placement);
  findable.questID = questID;
  findable.id = id;
  findable.uid = uid;
  findable.spriteRenderer = drawn.Get<Image>();
  findable.collider2D = node.AddComponent<BoxCollider>(picture.placement->touchSize);
  findObjects.emplace_back(findable);
}

void HuntMap::Start() {
  Camera::Main().background = background;
  for (const Ref<Findable>& object : findObjects) object->FirstInit(*this);
  // References that came out of FirstInit empty are dropped here, so that the later loops can use
  // each entry without testing it.
  std::erase_if(findObjects, [](const Ref<Findable>& object) { return !object; });

  User().OnFOCameraSizeChanged.Subscribe(this, [this](float size) {
    for (const Ref<Findable>& object : findObjects) object->FitColliderToZoom(size);
  });
  const auto showStart = [this] { User().OnFOStartCameraMove.Fire(GetCameraStartPos()); };
  User().OnFOCamaraMoveDefault.Subscribe(this, showStart);
  showStart();
}

void HuntMap::TrackQuests() {
  // The check runs a moment later, by which time the next call has filled myQuestDatas.
  After(kFirstCheckDelay, [this] { ReflashCondition(); });
  OnReflashCurrentChapterEpisode();
  // This refreshes the tracked quests and the visible objects, but does not look for completed
  // quests; that is left to ReflashCondition.
  FOManager::Instance().OnReflashMap.Subscribe(this, [this] {
    OnReflashCurrentChapterEpisode();
    ShowAllowedObjects();
  });
}

void HuntMap::OnReflashCurrentChapterEpisode() {
  myQuestDatas = QuestsToTrack();
  User().OnFOScrollViewReflash.Fire();
  User().OnFOEpisodeReflash.Fire();
}

bool HuntMap::IsFindObject(int questID, int id, int uid) const {
  return HasFind(Records(), {.uid = uid, .id = id, .questID = questID});
}

bool HuntMap::AddFindUID(const Findable& placement) {
  if (HasFind(Records(), placement.Identity())) return false;
  Records().push_back(placement.Identity());
  return true;
}

void HuntMap::ShowAllowedObjects() {
  for (const Ref<Findable>& object : findObjects) object->OnReflashCondition();
}

void HuntMap::ReflashCondition() {
  ShowAllowedObjects();
  // A clear may change what is tracked.
  const std::vector<TrackedQuest> quests = myQuestDatas;
  for (const TrackedQuest& quest : quests) {
    if (AreNeedsMet(Records(), quest.needs)) OnQuestComplete(quest.questID);
  }
}

std::vector<Ref<Findable>> HuntMap::GetFindObjects(int count) const {
  std::vector<Ref<Findable>> visible;
  for (const Ref<Findable>& object : findObjects) {
    if (object->IsVisible() && !object->IsCarried()) visible.push_back(object);
  }
  // Leaving here keeps Random::Pick from drawing out of an empty list. TopUp is not asked in this
  // case.
  if (visible.empty()) {
    LogInfo("아이템을 사용했지만, 찾아야하는 오브젝트가 없음");
    return {};
  }
  std::vector<Ref<Findable>> taken;
  // A draw that hits a piece or an object already taken is spent without adding anything, so the
  // limit is what ends the loop when too few objects qualify. With a count of 3 and two that
  // qualify, all 100 draws are used and TopUp gets a list of at most two.
  for (int draw = 0; draw < kMostDraws && std::ssize(taken) < count; ++draw) {
    const Ref<Findable> object = Random::Pick(visible);
    if (!IsPiece(object->id)) AddUnique(taken, object);
  }
  if (std::ssize(taken) < count) TopUp(taken, count);
  return taken;
}

// Goes by the order of the file, not by chance, and returns an empty reference when no piece is
// visible.
Ref<Findable> HuntMap::GetPieceObject() const {
  for (const Ref<Findable>& object : findObjects) {
    if (object->IsVisible() && IsPiece(object->id)) return object;
  }
  return {};
}

}  // namespace zorvane
