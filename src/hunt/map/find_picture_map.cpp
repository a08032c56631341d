/*
 * Adds clouded areas, quest characters and the chapter's quests to what every map does. BuildMarks
 * fills the list of areas and characters from the map file, and it must have run before Start,
 * whose first refresh reads that list. A refresh covers the closed areas, starts the opening of
 * newly opened ones, and sends out the camera bounds and key bubble of the furthest open area. A
 * find lets waiting objects appear and may bring up the puzzle guide.
 */
#include "hunt/map/find_picture_map.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/user_manager.h"
#include "hunt/map/find_object.h"
#include "hunt/map/fo_npc_object.h"
#include "hunt/map/quest_clears.h"
#include "hunt/object_ids.h"
#include "hunt/popups/guide_find_picture.h"

namespace zorvane {
namespace {

constexpr double kPuzzleGuideDelay = 1;

constexpr Vec2 kBelowAnchor{0, -3};
constexpr float kWidestZoom = 9999;
constexpr double kOpeningLead = 0.05;
constexpr double kOpeningCameraSeconds = 0.55;
constexpr float kPartingSeconds = 2;

Vec2 MiddleOf(const Node& cover) {
  Vec2 sum;
  for (const Node* cloud : cover.Children()) sum += cloud->position;
  // A cover without clouds gives (0, 0) instead of a division by zero.
  return sum / static_cast<float>(std::max(cover.ChildCount(), 1));
}

// The next area's key bubble, unless the parting clouds could not be seen from there.
Vec2 OpeningTarget(const FPHiddenView& view) {
  constexpr float kInSight = 4;
  const Vec2 clouds = MiddleOf(*view.animHiddenView);
  // An anchor at (10, 8) is aimed at as (10, 5). Clouds centred on (12, 5) are 2 away, so the
  // camera goes to the bubble; centred on (15, 5) they are 5 away, and it goes to the clouds.
  const Vec2 bubble = view.transWembelKey ? view.transWembelKey->WorldPosition() + kBelowAnchor : clouds;
  return Distance(bubble, clouds) < kInSight ? bubble : clouds;
}

// The clouds draw aside from the middle outward, swelling as they thin.
Routine PartClouds(Ref<Node> cover) {
  constexpr float kTravel = 6;
  constexpr float kSwell = 0.35f;
  constexpr float kLagPerUnit = 0.03f;
  constexpr float kLongestLag = 0.45f;

  const Vec2 middle = MiddleOf(*cover);
  // The offsets are taken before anything moves, because the tween overwrites the positions they
  // come from.
  std::vector<Vec2> offsets;
  for (const Node* cloud : cover->Children()) offsets.push_back(cloud->position - middle);
  return Tween(kPartingSeconds, [=](float time) {
    for (int i = 0; i < cover->ChildCount(); ++i) {
      // A cloud 10 units out waits for 0.3 of the time, and one 15 or more out for 0.45. Dividing
      // by the remaining 0.55 lets even the last cloud finish exactly at the end.
      const float lag = std::min(offsets[i].Length() * kLagPerUnit, kLongestLag);
      const float gone = Evaluate(Ease::InOut, (time - lag) / (1 - kLongestLag));
      Node& cloud = cover->Child(i);
      // The clouds travel sideways only, each to the side of the middle on which it stands.
      cloud.position = middle + offsets[i] + Vec2{std::copysign(kTravel, offsets[i].x), 0} * gone;
      cloud.pose.scale = Vec2{1, 1} * (1 + kSwell * gone);
      // The square keeps the clouds dense at first: halfway through, alpha is still 0.75.
      cloud.alpha = 1 - gone * gone;
    }
  });
}

}  // namespace

Finds& FindPictureMap::Records() const { return User().findObjectInfo.findObjects; }

Findable& FindPictureMap::AddFindable(Node& node, const MapPlacement& placement) {
  FindObject& object = node.AddComponent<FindObject>();
  object.findObjectConditions = placement.conditions;
  return object;
}

Node& FindPictureMap::AddMark(std::string name, Vec2 position) {
  Node& mark = GetNode().AddChild(std::move(name));
  mark.position = position;
  return mark;
}

void FindPictureMap::BuildMarks(const MapFile& file) {
  for (const MapArea& area : file.areas) {
    Node& cover = AddMark("animHiddenView", {});
    cover.order = kCoverOrder;
    // MapHiddenViewReflash shows the covers of closed areas, and later takes a visible cover as
    // the sign that an area has yet to be opened.
    cover.Hide();
    for (const MapPicture& cloud : area.clouds) AddScenery(cover, cloud);
    FPHiddenView view{.index = area.index, .animHiddenView = cover, .bound = area.bound};
    if (area.keyAnchor) view.transWembelKey = AddMark("transWembelKey", *area.keyAnchor);
    hiddenViews.push_back(std::move(view));
  }
  for (const auto& [npcID, position] : file.npcs) {
    foNpcObjects.emplace_back(AddMark(Format("Npc_{0}", npcID), position).AddComponent<FONpcObject>(npcID));
  }
  if (file.luloShop) transLuloShopPos = AddMark("transLuloShopPos", *file.luloShop);
}

void FindPictureMap::Start() {
  HuntMap::Start();

  User().OnFOGetNpc.Subscribe(this, [this](int npcID, const std::function<void(Ref<FONpcObject>)>& answer) {
    const auto npc = std::find_if(foNpcObjects.begin(), foNpcObjects.end(),
                                  [=](const Ref<FONpcObject>& other) { return other->NpcID == npcID; });
    // The answer is given during the event itself, and is null when this map has no such
    // character.
    if (answer) answer(npc == foNpcObjects.end() ? nullptr : *npc);
  });
  User().OnFindObjectSelect.Subscribe(this, [this] {
    // This find may have met a Count or Index condition of another object.
    ShowAllowedObjects();
    OfferPuzzleGuide();
  });
  TrackQuests();
  User().OnMapHiddenViewReflash.Subscribe(this, [this] { MapHiddenViewReflash(); });
  MapHiddenViewReflash();
}

std::vector<HuntMap::TrackedQuest> FindPictureMap::QuestsToTrack() const {
  std::vector<TrackedQuest> quests;
  for (const int id : OpenHuntQuests(chapterID)) quests.push_back({id, NeedsOf<FO_QuestObject>(id)});
  return quests;
}

void FindPictureMap::OnQuestComplete(int questID) { QuestClears::Instance().Begin(questID); }

bool FindPictureMap::IsPiece(int objectID) const { return IsCollectionId(objectID); }

// These may be objects whose conditions still hide them.
void FindPictureMap::TopUp(std::vector<Ref<Findable>>& taken, int count) const {
  const std::vector<int> quests = OpenHuntQuests(HuntChapter());
  for (const Ref<Findable>& object : findObjects) {
    // The count includes what was in the list already: with 2 taken and a count of 5, at most 3
    // are added.
    if (std::ssize(taken) >= count) return;
    const bool isWanted = Contains(quests, object->questID) && !IsPiece(object->id);
    if (isWanted && !object->IsCarried() && !object->IsFound()) AddUnique(taken, object);
  }
}

// For a player who has reached the second episode without having seen it.
void FindPictureMap::OfferPuzzleGuide() {
  const PFindChapterData* chapter = ChapterRecord(chapterID);
  if (User().userInfo.isGuidePuzzleItem || User().isPreviewMode || puzzleGuideTimer.IsRunning()) return;
  if (!chapter || chapter->iEpisode <= 1 || chapterID >= ToInt(EFindObjectChapterType::Preview)) return;
  puzzleGuideTimer = After(kPuzzleGuideDelay, [] {
    // Asked again because the guide may have been seen during the delay.
    if (!User().userInfo.isGuidePuzzleItem) ShowHuntGuide(HuntGuide::Magnifier);
  });
}

void FindPictureMap::MapHiddenViewReflash() {
  const std::vector<FO_MapOpen> rows = RowsWhere(&FO_MapOpen::ChapterID, chapterID);
  // There must be at least one area, as the first one stands in until the loop finds a better
  // choice.
  const FPHiddenView* furthest = &hiddenViews.front();
  for (FPHiddenView& view : hiddenViews) {
    const FO_MapOpen* row = FindBy(rows, &FO_MapOpen::Index, view.index);
    if (view.index == 0) furthest = &view;
    // The base area is never covered, and an area without a table row is left as it is.
    if (view.index == 0 || !row) continue;
    if (!Contains(User().findObjectInfo.mapOpenIDs, row->MapOpenID)) {
      view.animHiddenView->Show();
      continue;
    }
    // Later areas replace earlier ones, so the list's order matters: with 0 and 1 open and 2
    // closed, this ends at 1.
    furthest = &view;
    // An area that was open on arrival never had its cover shown, so it plays no opening. Setting
    // isOpening keeps further refreshes from starting a second one while the clouds still part.
    if (view.animHiddenView->IsActiveSelf() && !std::exchange(view.isOpening, true)) StartRoutine(CameraMove(view));
  }
  User().OnFOCameraChanged.Fire(furthest->bound);
  User().OnFOWembelKeyUIChanged.Fire(furthest->transWembelKey, chapterID);
}

// The view is taken by value because the routine runs on after the refresh that started it has
// returned.
Routine FindPictureMap::CameraMove(FPHiddenView view) {
  const Vec2 target = OpeningTarget(view);
  // An area that ends an episode opens under that episode's popups. The player should see it happen.
  for (bool isCovered = true; isCovered;) {
    co_await Until([] { return PopupBox::Instance().GetPopupCount() == 0; });
    // One popup may follow another, so the count is looked at again after a short wait, and the
    // loop starts over if one has opened.
    co_await Seconds(kOpeningLead);
    isCovered = PopupBox::Instance().GetPopupCount() > 0;
  }
  User().OnFindObjectCameraMove.Fire(target, kWidestZoom, ECameraMoveType::MapOpen);
  co_await Seconds(kOpeningCameraSeconds);
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh02");
  co_await PartClouds(view.animHiddenView);
  // Hidden only after the clouds have parted; hiding the cover sooner would cut the animation
  // short.
  view.animHiddenView->Hide();
}

}  // namespace zorvane
