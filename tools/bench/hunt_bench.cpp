// How a map loads, pans and answers a find, and what going back and forth does to memory, at 540 x 960 and through real
// input.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

#include "app/game.h"
#include "bench.h"
#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/ui/pointer_router.h"
#include "foundation/json_manager.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/quest_records.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/map/hunt_map.h"
#include "platform/device.h"
#include "platform/files.h"

namespace zorvane {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr int kLastChapter = 13;

double Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> times, std::size_t percent) {
  std::sort(times.begin(), times.end());
  return times.at(times.size() * percent / 100);
}

void Frame() { World::Current().RunFrame(kFrameSeconds); }

void Draw() { Renderer::Current().Rasterise(Renderer::Current().BuildFrame()); }

void FramesUntil(const std::function<bool()>& done) {
  while (!done()) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Settle() {
  constexpr int kFrames = 120;
  for (int i = 0; i < kFrames; ++i) {
    PopupBox::Instance().AllClose();
    Frame();
  }
}

void Push(InputEvent::Kind kind, Vec2 screen) {
  const Vec2 window = Camera::Main().ScreenToWindow(screen);
  Input::Current().Push({.kind = kind, .x = window.x, .y = window.y});
}

std::vector<Ref<Findable>> VisibleObjects() {
  std::vector<Ref<Findable>> visible;
  if (const HuntMap* map = FindInScene<HuntMap>()) visible = map->findObjects;
  std::erase_if(visible, [](const Ref<Findable>& object) { return !object->IsVisible(); });
  return visible;
}

// A player late in the chapter, with every area open.
void ReachLobby(int chapter) {
  constexpr int kLastEpisode = 13;
  User().isPushPopup = true;
  FramesUntil([] { return CurrentScene() == ESceneType::Lobby; });
  PUserInfo& info = User().userInfo;
  info.isGuideFindPicture = info.isGuideEnergy = info.isGuidePuzzleItem = true;
  info.currentChapter = chapter;
  PFindObjectInfo& hunt = User().findObjectInfo;
  FindOrAdd(hunt.currentChapterData, &PFindChapterData::iChapter, chapter).iEpisode = kLastEpisode;
  for (const FO_MapOpen& area : RowsWhere(&FO_MapOpen::ChapterID, chapter)) hunt.mapOpenIDs.push_back(area.MapOpenID);
  for (const FO_QuestData& quest : RowsWhere(&FO_QuestData::ChapterID, chapter)) {
    if (quest.QuestType != EQuestType::Default) continue;
    if (IssuingEpisode(quest) == kLastEpisode) {
      HoldQuest(quest, chapter);
    } else {
      hunt.clearQuestIds.push_back(quest.QuestID);
    }
  }
  Settle();
  Draw();
}

void MeasureLoad(bench::Table& table) {
  const double milliseconds = Timed([] {
    LoadScene(ESceneType::FindPicture);
    FramesUntil([] { return !VisibleObjects().empty(); });
    Draw();
  });
  table.Add("lobby to a playable map, first picture drawn", milliseconds / 1000, 0.3, "s");
}

// The finger goes round and round, wide enough to show the whole map.
void MeasurePanning(bench::Table& table) {
  constexpr int kFramesALap = 300;
  constexpr Vec2 kReach{500, 200};
  User().OnFindObjectCameraMove.Fire(Camera::Main().position, TouchCameraController::maxZoom, ECameraMoveType::MapOpen);
  // As long as a player takes to get their bearings; the map's pictures are decoded meanwhile.
  constexpr int kFramesBefore = 120;
  for (int frame = 0; frame < kFramesBefore; ++frame) {
    PopupBox::Instance().AllClose();
    Frame();
    Draw();
  }
  Vec2 grip = Camera::Main().ScreenSize() / 2;
  while (PointerRouter::TargetAt(grip) || !Findable::At(Camera::Main().ScreenToWorld(grip)).empty()) ++grip.y;

  std::vector<double> logic;
  double rasterising = 0;
  Push(InputEvent::Kind::TouchDown, grip);
  for (int frame = 0; frame < 2 * kFramesALap; ++frame) {
    Push(InputEvent::Kind::TouchMove, grip + Vec2::FromAngle(360.f * frame / kFramesALap) * kReach);
    const Mesh* mesh = nullptr;
    logic.push_back(Timed([&] {
      Frame();
      mesh = &Renderer::Current().BuildFrame();
    }));
    rasterising += Timed([&] { Renderer::Current().Rasterise(*mesh); });
  }
  Push(InputEvent::Kind::TouchUp, grip);
  const double total = std::accumulate(logic.begin(), logic.end(), rasterising);
  table.Add("panning at the widest zoom, a whole frame (mean)", total / logic.size(), 1000 * kFrameSeconds, "ms");
  table.Add("the same, against SDL drawing its ready-made quads", total / rasterising, 1.3, "x");
  table.Add("the same without rasterising (median)", Percentile(logic, 50), 2, "ms");
  table.Add("the same without rasterising (99th percentile)", Percentile(logic, 99), 2, "ms");
}

void MeasureFinds(bench::Table& table) {
  constexpr int kEarlierFinds = 10'000;
  constexpr int kOtherQuest = 999;
  for (int uid = 0; uid < kEarlierFinds; ++uid) {
    User().findObjectInfo.findObjects.push_back({.uid = uid, .id = 1, .questID = kOtherQuest});
  }
  std::vector<double> times;
  for (const Ref<Findable>& object : VisibleObjects()) {
    Camera::Main().position = object->GetNode().position;
    Settle();
    const Vec2 point = Camera::Main().WorldToScreen(object->GetNode().position);
    Push(InputEvent::Kind::TouchDown, point);
    const double time = Timed(Frame);
    Push(InputEvent::Kind::TouchUp, point);
    if (object->IsFound()) times.push_back(time);
  }
  table.Add("the frame of a find, after 10,000 (median)", Percentile(times, 50), 1, "ms");
}

// Of the process: "VmRSS" is what it has in memory now, "VmHWM" the most since the mark was last reset.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word && word != field + ":";) {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

// The lobby takes turns with every other scene, and the hunt with every chapter.
void MeasureSceneChanges(bench::Table& table) {
  constexpr int kChanges = 200;
  constexpr int kGameScenes = ToInt(ESceneType::Rhythm) - ToInt(ESceneType::Lobby);
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
  double heapAtHalf = 0;
  for (int round = 0; round < kChanges / 2; ++round) {
    const auto scene = static_cast<ESceneType>(ToInt(ESceneType::FindPicture) + round % kGameScenes);
    if (scene == ESceneType::FindPicture) User().userInfo.currentChapter = 1 + round / kGameScenes % (kLastChapter - 1);
    for (const ESceneType next : {scene, ESceneType::Lobby}) {
      LoadScene(next);
      for (int frame = 0; frame < 20; ++frame) {
        Frame();
        Renderer::Current().BuildFrame();
      }
      Draw();
    }
    if (round + 1 == kChanges / 4) heapAtHalf = mallinfo2().uordblks;
  }
  table.Add("most memory in use over 200 scene changes", Megabytes("VmHWM"), 300, "MB");
  table.Add("heap gained over the last 100 of them", (mallinfo2().uordblks - heapAtHalf) / (1 << 20), 5, "MB");
}

void InLobby(int chapter, const std::function<void()>& measure) {
  const TemporaryFolder folder;
  const Device device({.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2, 3)});
  const Renderer renderer;
  Game game(1);
  game.SetWindowSize(540, 960);
  ReachLobby(chapter);
  measure();
}

void MeasureChapter(bench::Table& table, int chapter) {
  InLobby(chapter, [&] {
    MeasureLoad(table);
    MeasurePanning(table);
    MeasureFinds(table);
  });
}

const bench::Area first("hunt, first chapter", [](bench::Table& table) { MeasureChapter(table, 1); });
const bench::Area last("hunt, last chapter", [](bench::Table& table) { MeasureChapter(table, kLastChapter); });
const bench::Area memory("memory", [](bench::Table& table) { InLobby(1, [&] { MeasureSceneChanges(table); }); });

}  // namespace
}  // namespace zorvane
