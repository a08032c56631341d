// How a map loads, pans and answers a find, through real input: at 540 x 960, and in windows as tall as a phone's
// screen. The first sight of a map is played as a player would, in real time: open it, zoom in on a spot and pan about
// at the nearest zoom.

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "bench.h"
#include "engine/core/input.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh.h"
#include "engine/draw/renderer.h"
#include "engine/ui/pointer_router.h"
#include "foundation/popup/popup_box.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/map/hunt_map.h"
#include "lobby_player.h"

namespace zorvane {
namespace {

using namespace bench;

double Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's times keep their order. The index is rounded down: of 600
// times the 50th percentile is at 300 and the 99th at 594. An empty list, or a percent of 100,
// makes at() throw.
double Percentile(std::vector<double> times, std::size_t percent) {
  std::sort(times.begin(), times.end());
  return times.at(times.size() * percent / 100);
}

// Input is pushed in window coordinates, while the callers reckon in screen points. They push
// before they run the frame that is to answer the event.
void Push(InputEvent::Kind kind, Vec2 screen) {
  const Vec2 window = Camera::Main().ScreenToWindow(screen);
  Input::Current().Push({.kind = kind, .x = window.x, .y = window.y});
}

// Gives an empty list while the scene has no map, so the waits for a loaded map can ask after
// every frame. The list is a copy, and dropping the hidden objects from it leaves the map's own
// list whole.
std::vector<Ref<Findable>> VisibleObjects() {
  std::vector<Ref<Findable>> visible;
  if (const HuntMap* map = FindInScene<HuntMap>()) visible = map->findObjects;
  std::erase_if(visible, [](const Ref<Findable>& object) { return !object->IsVisible(); });
  return visible;
}

// The time runs from the request for the scene to the end of the first draw, and includes the
// millisecond that FramesUntil sleeps after each frame. The map stays open afterwards for whatever
// is measured next.
void MeasureLoad(bench::Table& table, const std::string& at = "") {
  const double milliseconds = Timed([] {
    LoadScene(ESceneType::FindPicture);
    FramesUntil([] { return !VisibleObjects().empty(); });
    Draw();
  });
  table.Add("lobby to a playable map, first picture drawn" + at, milliseconds / 1000, 0.3, "s");
}

// The finger goes round and round, wide enough to show the whole map.
constexpr int kFramesALap = 300;
constexpr Vec2 kReach{500, 200};

// Each frame turns the finger by 1.2 degrees, so frame 75 is a quarter of the way round and frame
// 300 is back at the start. The reach differs by axis, which makes the path an ellipse, 1000 wide
// and 400 high, about the grip.
Vec2 LapPoint(Vec2 grip, int frame) { return grip + Vec2::FromAngle(360.f * frame / kFramesALap) * kReach; }

// Zooms out to the widest and waits as long as a player takes to get their bearings, while the map's pictures are
// decoded; gives where the finger then holds the map.
Vec2 ReadyForLap(const std::function<void()>& draw) {
  User().OnFindObjectCameraMove.Fire(Camera::Main().position, TouchCameraController::maxZoom, ECameraMoveType::MapOpen);
  constexpr int kFramesBefore = 120;
  for (int frame = 0; frame < kFramesBefore; ++frame) {
    // Closed before every frame, so that no popup stays over the map when the finger comes down.
    PopupBox::Instance().AllClose();
    Frame();
    // The caller chooses how much of a frame is drawn here: MeasureDensestPan passes one that only
    // builds it, and so keeps rasterising out of its run.
    draw();
  }
  // Starts at the middle of the screen and steps down by one unit until there is neither a UI
  // target nor a findable object under the point, since a touch on either would not simply take
  // hold of the map.
  Vec2 grip = Camera::Main().ScreenSize() / 2;
  while (PointerRouter::TargetAt(grip) || !Findable::At(Camera::Main().ScreenToWorld(grip)).empty()) ++grip.y;
  return grip;
}

// Pans two laps, 600 frames, and times each in two parts: running and building the frame, then
// rasterising it. The two limits count only for the larger windows; the small one has rows and
// targets of its own. The map must already be open.
void MeasurePanning(bench::Table& table, WindowSize size, double mostMean, double mostPercentile) {
  const Vec2 grip = ReadyForLap(Draw);
  std::vector<double> logic;
  std::vector<double> whole;
  double rasterising = 0;
  double screensFilled = 0;
  const Vec2 window = Camera::Main().WindowSize();
  // The counts run on from before, so only their difference across the laps tells how many pages
  // the panning itself made.
  const Renderer::AtlasCounts before = Renderer::Current().GetAtlasCounts();
  Push(InputEvent::Kind::TouchDown, grip);
  for (int frame = 0; frame < 2 * kFramesALap; ++frame) {
    Push(InputEvent::Kind::TouchMove, LapPoint(grip, frame));
    // Carries the built mesh out of the timed lambda, so that rasterising can be timed by itself.
    // It is used before the next BuildFrame.
    const Mesh* mesh = nullptr;
    logic.push_back(Timed([&] {
      Frame();
      mesh = &Renderer::Current().BuildFrame();
    }));
    const double raster = Timed([&] { Renderer::Current().Rasterise(*mesh); });
    rasterising += raster;
    whole.push_back(logic.back() + raster);
    // A share of the window's area: 1 means as many pixels filled as the window has, 2 means twice
    // as many.
    screensFilled += Renderer::Current().FilledArea() / (window.x * window.y);
  }
  Push(InputEvent::Kind::TouchUp, grip);
  const Renderer::AtlasCounts after = Renderer::Current().GetAtlasCounts();
  // The sum starts from the rasterising time, so the total covers both parts of all frames.
  const double total = std::accumulate(logic.begin(), logic.end(), rasterising);
  if (size.height == kSmall.height) {
    table.Add("panning at the widest zoom, a whole frame (mean)", total / logic.size(), 1000 * kFrameSeconds, "ms");
    // With 1 ms of logic to 4 ms of rasterising this is 5 / 4 = 1.25, within the target.
    table.Add("the same, against SDL drawing its ready-made quads", total / rasterising, 1.3, "x");
    table.Add("the same without rasterising (median)", Percentile(logic, 50), 2, "ms");
    table.Add("the same without rasterising (99th percentile)", Percentile(logic, 99), 2, "ms");
    table.Add("the same, screens filled a frame (mean)", screensFilled / logic.size(), 2, "");
    return;
  }
  const std::string at = ", " + size.Name();
  table.Add("panning at the widest zoom" + at + ", a whole frame (mean)", total / logic.size(), mostMean, "ms");
  table.Add("the same" + at + ", a whole frame (99th percentile)", Percentile(whole, 99), mostPercentile, "ms");
  table.Add("the same" + at + ", rasterising alone (mean)", rasterising / logic.size(), mostMean, "ms");
  table.Add("the same" + at + ", screens filled a frame (mean)", screensFilled / logic.size(), 2, "");
  table.Add("the same" + at + ", pages made", after.pagesMade - before.pagesMade, 0, "");
}

void MeasureFinds(bench::Table& table) {
  constexpr int kEarlierFinds = 10'000;
  constexpr int kOtherQuest = 999;
  // Gives the player a long history under a quest other than those on the map, so that any work
  // that grows with the number of finds shows in the figure.
  for (int uid = 0; uid < kEarlierFinds; ++uid) {
    User().findObjectInfo.findObjects.push_back({.uid = uid, .id = 1, .questID = kOtherQuest});
  }
  std::vector<double> times;
  // The list was made before the first touch, so finds made along the way do not change what the
  // loop goes through.
  for (const Ref<Findable>& object : VisibleObjects()) {
    Camera::Main().position = object->GetNode().position;
    // Two seconds of frames after the camera jumps, which also close any popup that the find
    // before it opened. The screen point is taken only after them, as it depends on where the
    // camera has come to rest.
    Settle();
    const Vec2 point = Camera::Main().WorldToScreen(object->GetNode().position);
    Push(InputEvent::Kind::TouchDown, point);
    // Times only the frame that handles the press. The release is pushed after it and waits for
    // the next frame.
    const double time = Timed(Frame);
    Push(InputEvent::Kind::TouchUp, point);
    // Objects that the press did not find are left out, since their frames did none of the work of
    // a find.
    if (object->IsFound()) times.push_back(time);
  }
  table.Add("the frame of a find, after 10,000 (median)", Percentile(times, 50), 1, "ms");
}

void MeasureChapter(bench::Table& table, int chapter) {
  InLobby(chapter, kSmall, [&] {
    // The order matters: the load opens the map that the other two need, and the finds come last
    // because they change the map and the player's records.
    MeasureLoad(table);
    MeasurePanning(table, kSmall, 1000 * kFrameSeconds, 1000 * kFrameSeconds);
    MeasureFinds(table);
  });
}

// Held to 60 frames a second in real time, so that work done beside the frames has the time that it would have.
class PacedFrames {
 public:
  // Frame n is due n / 60 seconds after the start, whatever the frames before it took. After a
  // frame of 50 ms the next two are already due and run without a wait, so the schedule is caught
  // up rather than shifted. The wait is not part of the time returned.
  double Next() {
    std::this_thread::sleep_until(start + std::chrono::duration<double>(count++ * kFrameSeconds));
    const double time = Timed([] {
      PopupBox::Instance().AllClose();
      Frame();
      Draw();
    });
    times.push_back(time);
    return time;
  }

  std::vector<double> times;

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  int count = 0;
};

// Opens a map, looks for a second, zooms in to the nearest on the middle of the screen, and then pans there with
// strokes in the four directions, lifting the finger between them.
void MeasureFirstSight(bench::Table& table, int chapter, WindowSize size) {
  InLobby(chapter, size, [&] {
    LoadScene(ESceneType::FindPicture);
    FramesUntil([] { return !VisibleObjects().empty(); });
    // The frames run while waiting were not drawn, so this is the first drawing of the map and
    // bears the cost of that. It gets a row of its own and stays out of the paced times.
    const double first = Timed([] {
      Frame();
      Draw();
    });
    const Renderer::AtlasCounts before = Renderer::Current().GetAtlasCounts();

    // Its clock starts as it is made, so it is made only now: any earlier, and the first paced
    // frames would be late from the outset.
    PacedFrames frames;
    constexpr int kFramesLooking = 60;
    for (int frame = 0; frame < kFramesLooking; ++frame) frames.Next();
    const Vec2 middle = Camera::Main().ScreenSize() / 2;
    // One notch of the wheel a frame until the camera reaches its smallest size, which is the
    // nearest zoom, with 120 frames as the limit.
    for (int frame = 0; frame < 120 && Camera::Main().size > TouchCameraController::minZoom; ++frame) {
      const Vec2 window = Camera::Main().ScreenToWindow(middle);
      Input::Current().Push({.kind = InputEvent::Kind::Wheel, .x = window.x, .y = window.y, .notches = 1});
      frames.Next();
    }
    for (int frame = 0; frame < 30; ++frame) frames.Next();

    constexpr int kStrokes = 16;
    constexpr int kFramesAStroke = 30;
    const Vec2 reach = Camera::Main().ScreenSize() * 0.3f;
    Vec2 grip = middle;
    while (PointerRouter::TargetAt(grip) || !Findable::At(Camera::Main().ScreenToWorld(grip)).empty()) ++grip.y;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
      // The division is of ints, so the direction changes after every fourth stroke: strokes 0 to
      // 3 go at 0 degrees, 4 to 7 at 90, 8 to 11 at 180 and 12 to 15 at 270. The later ones undo
      // the way of the earlier ones.
      const Vec2 way = Vec2::FromAngle(90.f * (stroke / 4)) * reach;
      Push(InputEvent::Kind::TouchDown, grip - way);
      for (int frame = 1; frame <= kFramesAStroke; ++frame) {
        // Moves from one reach before the grip to one reach past it: frame 15 is on the grip
        // itself and frame 30 at the point where the finger is lifted.
        Push(InputEvent::Kind::TouchMove, grip - way + way * (2.f * frame / kFramesAStroke));
        frames.Next();
      }
      Push(InputEvent::Kind::TouchUp, grip + way);
      for (int frame = 0; frame < 10; ++frame) frames.Next();
    }
    const Renderer::AtlasCounts after = Renderer::Current().GetAtlasCounts();

    // Holds at least 730 times: 60 of looking, 30 after the zoom and 16 strokes of 40 frames,
    // besides those of the zoom.
    const std::vector<double>& times = frames.times;
    const std::string name = "first sight, chapter " + std::to_string(chapter) + ", " + size.Name();
    table.Add(name + ": the first frame", first, 150, "ms");
    table.Add("the same: the worst frame after it, of " + std::to_string(times.size()),
              *std::max_element(times.begin(), times.end()), 2000 * kFrameSeconds, "ms");
    table.Add("the same: 99th percentile", Percentile(times, 99), 2000 * kFrameSeconds, "ms");
    // 2000 * kFrameSeconds is two frames in milliseconds, about 33.3.
    table.Add("the same: frames over 33 ms",
              std::count_if(times.begin(), times.end(), [](double time) { return time > 2000 * kFrameSeconds; }), 0,
              "");
    table.Add("the same: pages made during play", after.pagesMade - before.pagesMade, 0, "");
  });
}

// The part of the first chapter's lap that crosses the densest part of the map, built but never rasterised, so that
// it stays short enough to run under a profiler.
void MeasureDensestPan(bench::Table& table) {
  InLobby(1, kSmall, [&] {
    LoadScene(ESceneType::FindPicture);
    FramesUntil([] { return !VisibleObjects().empty(); });
    const Vec2 grip = ReadyForLap([] { Renderer::Current().BuildFrame(); });
    constexpr int kFirst = 150;
    constexpr int kLast = 270;
    std::vector<double> logic;
    Push(InputEvent::Kind::TouchDown, grip);
    for (int frame = 0; frame < kLast; ++frame) {
      Push(InputEvent::Kind::TouchMove, LapPoint(grip, frame));
      const double time = Timed([] {
        Frame();
        Renderer::Current().BuildFrame();
      });
      // The frames before kFirst are run but not kept, as the finger has to drag the map to the
      // dense part first. The 120 that are kept cover the lap from 180 to about 323 degrees.
      if (frame >= kFirst) logic.push_back(time);
    }
    Push(InputEvent::Kind::TouchUp, grip);
    table.Add("the densest part of the lap without rasterising (median)", Percentile(logic, 50), 2, "ms");
  });
}

const bench::Area densest("hunt, densest pan", MeasureDensestPan);
const bench::Area first("hunt, first chapter", [](bench::Table& table) { MeasureChapter(table, 1); });
const bench::Area last("hunt, last chapter", [](bench::Table& table) { MeasureChapter(table, kLastChapter); });
const bench::Area firstSight("hunt, first sight", [](bench::Table& table) {
  // Each pair of chapter and size gets a new game, so no pictures decoded for one are at hand for
  // the next.
  for (const int chapter : {1, kLastChapter}) {
    for (const WindowSize size : {kSmall, kTall}) MeasureFirstSight(table, chapter, size);
  }
});
const bench::Area tall("hunt, tall windows", [](bench::Table& table) {
  InLobby(1, kTall, [&] {
    MeasureLoad(table, ", " + kTall.Name());
    MeasurePanning(table, kTall, 12, 25);
  });
  InLobby(1, kTallest, [&] { MeasurePanning(table, kTallest, 2000 * kFrameSeconds, 2000 * kFrameSeconds); });
});

}  // namespace
}  // namespace zorvane
