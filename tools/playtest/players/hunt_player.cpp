// Plays the picture hunt and catch mode of the current chapter by drags and taps alone. It answers every popup, takes
// and claims the characters' quests, opens areas, and moves the clock when its energy is spent.
//
//   hunt EPISODE    in the hunt scene: plays until that episode has begun; 14 is the end of the chapter
//   catch EPISODE   in the catch scene: the same; 13 is the end. It goes through the lobby where the game does
//   finds COUNT     in either scene: plays until it has found so many more objects
//   hunt-rest       in either scene: plays until nothing is left to do just now
//   find-all        in either scene: finds what can be seen now, and leaves the bubbles alone
//   dismiss         answers popups until the screen has been free of them for a moment
//   same-after-restart   in the hunt scene: restarts, comes back to it, and fails unless all is as it was
#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/ui/pointer_router.h"
#include "foundation/popup/popup_box.h"
#include "foundation/save/save_manager.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "hunt/camera/touch_camera_controller.h"
#include "hunt/list/find_object_group.h"
#include "hunt/map/find_object.h"
#include "hunt/map/hunt_map.h"
#include "hunt/map/quest_clears.h"
#include "hunt/object_ids.h"
#include "hunt/scene/hunt_scene_manager.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/record_commands.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

constexpr double kBeat = 0.25;
constexpr int kQuietBeats = 8;  // longer than any pause between two popups of one chain
constexpr int kMostIdleSteps = 200;

// In the order of preference.
constexpr const char* kAnswers[] = {"OnClickNextEpisode", "OnClickStart", "OnClickCloseAnim", "OnClickClose",
                                    "OnClickExit"};
constexpr const char* kBubbleButtons[] = {"OnClickMapOpen", "UIFOQuestNPC/btCompleted", "UIFOQuestNPC/btAccept"};

int EpisodeOf(const PFindChapterData* chapter) { return chapter ? chapter->iEpisode : 0; }
std::size_t FindsSoFar() { return User().findObjectInfo.findObjects.size() + User().catchWembel.findObjects.size(); }

// Changes whenever the player gets anywhere.
std::size_t Progress() {
  return FindsSoFar() + User().findObjectInfo.mapOpenIDs.size() + User().findObjectInfo.clearQuestIds.size() * 1000;
}

class HuntPlayer {
 public:
  explicit HuntPlayer(Stage& stage) : stage(stage), finger(stage) {}

  int finds = 0;  // made by this player

  void PlayUntil(const std::function<bool()>& done) {
    for (int idle = 0; !done(); ++idle) {
      const std::size_t before = Progress();
      if (!Step()) stage.Wait(kBeat);
      if (Progress() != before) idle = 0;
      if (idle > kMostIdleSteps) throw std::runtime_error("the player is stuck: " + Obstacle());
    }
  }

  void PlayTheRest() {
    int quiet = 0;
    PlayUntil([&] {
      quiet = IsBusy() || !Wanted().empty() || BubbleButton() ? 0 : quiet + 1;
      return quiet > kQuietBeats;
    });
  }

  void FindAll() {
    tapsBubbles = false;
    PlayUntil([] { return Wanted().empty(); });
  }

  void Dismiss() {
    for (int quiet = 0, beat = 0; quiet < kQuietBeats; ++beat) {
      if (beat > kMostIdleSteps) throw std::runtime_error("a popup does not close");
      quiet = AnswerPopup() || IsBusy() ? 0 : quiet + 1;
      stage.Wait(kBeat);
    }
  }

 private:
  // False when there was nothing to do.
  bool Step() {
    if (AnswerPopup() || IsBusy()) return false;
    if (CurrentScene() == ESceneType::Lobby) {
      TapIfFree(FindNode("OnClickCatchWembelStart"));
      return false;
    }
    const std::vector<Ref<Node>> wanted = Wanted();
    const Ref<Node> button = tapsBubbles ? BubbleButton() : nullptr;
    // After a failure it tries other things in turn: a bubble may be in the way for a while.
    if (button && (wanted.empty() || failures % 2 == 0)) return PanAndTap(button);
    if (wanted.empty()) return false;
    Recharge();
    const std::size_t before = FindsSoFar();
    PanAndTap(wanted[failures / 2 % wanted.size()]);
    finds += static_cast<int>(FindsSoFar() - before);
    return FindsSoFar() != before;
  }

  bool AnswerPopup() {
    if (PopupBox::Instance().GetPopupCount() == 0) return IsScreenCovered() && TapIfFree(FindNode("btAdDone"));
    // A catch episode ends a second after its popup has opened; a player takes longer than that to read it.
    if (PopupBox::Instance().Find(PopupBoxType::PopupBoxFOEpisodeDone)) stage.Wait(1);
    for (const char* answer : kAnswers) {
      for (Node* button : FindNodes(answer)) {
        if (button->GetInParents<PopupBoxBase>() && TapIfFree(button)) return true;
      }
    }
    return false;
  }

  static bool IsScreenCovered() {
    const PointerTarget* target = PointerRouter::TargetAt(Camera::Main().ScreenSize() / 2);
    return target && ScreenRectOf(target->GetNode()).Width() >= Camera::Main().ScreenSize().x - 1;
  }

  bool IsBusy() const {
    const auto* rig = FindInScene<TouchCameraController>();
    return PopupBox::Instance().GetPopupCount() > 0 || QuestClears::Instance().IsAnyPending() ||
           (rig && (rig->IsForceMoving() || IsScreenCovered()));
  }

  // The objects in sight of a player who knows where to look, nearest first.
  static std::vector<Ref<Node>> Wanted() {
    const auto* scene = FindInScene<HuntSceneManager>();
    std::vector<Ref<Node>> nodes;
    if (!scene || !scene->currentMap) return nodes;
    for (const Ref<Findable>& object : scene->currentMap->findObjects) {
      if (object->IsVisible() && !object->IsCarried()) nodes.emplace_back(object->GetNode());
    }
    const Vec2 here = Camera::Main().ViewPosition();
    std::stable_sort(nodes.begin(), nodes.end(), [here](const Ref<Node>& a, const Ref<Node>& b) {
      return Distance(a->position, here) < Distance(b->position, here);
    });
    // An album piece that is still out when its episode ends holds up the pieces after it.
    std::stable_partition(nodes.begin(), nodes.end(),
                          [](const Ref<Node>& node) { return IsCollectionId(node->Get<Findable>()->id); });
    return nodes;
  }

  static Node* BubbleButton() {
    if (CurrentScene() != ESceneType::FindPicture) return nullptr;
    for (const char* name : kBubbleButtons) {
      if (Node* button = FindNode(name)) return button;
    }
    return nullptr;
  }

  bool TapIfFree(const Node* node) {
    const std::optional<Vec2> point = node && node->IsActiveInWorld() ? TouchablePoint(*node) : std::nullopt;
    if (point) finger.Tap(*point);
    return point.has_value();
  }

  bool PanAndTap(Ref<Node> node) {
    if (!TouchablePoint(*node)) finger.PanTo(node->WorldRect().Centre());
    const bool tapped = TapIfFree(node.Get());
    failures = tapped ? 0 : failures + 1;
    // What lies under a control at the map's edge comes free at another zoom.
    if (failures > 0 && failures % 2 == 0) finger.Pinch(failures % 4 == 0 ? 0.3f : 3);
    return tapped;
  }

  void Recharge() {
    if (User().userInfo.foEnergy > 0 ||
        (CurrentScene() == ESceneType::FindPictureCatch && User().isCatchWembelBonusStage))
      return;
    const FO_ConstValue& rules = FirstRow<FO_ConstValue>();
    RunCommand(stage, Format("clock {0}", rules.EnergyMaxCount / rules.EnergeChargeCount * rules.EnergyChargeMin * 60));
    stage.Until([] { return User().userInfo.foEnergy > 0; }, "energy");
  }

  std::string Obstacle() const {
    if (PopupBox::Instance().GetPopupCount() > 0) return "a popup does not close";
    if (const auto wanted = Wanted(); !wanted.empty()) return wanted.front()->name + " cannot be reached";
    return BubbleButton() ? "a bubble cannot be reached" : "there is nothing to find";
  }

  Stage& stage;
  Finger finger;
  bool tapsBubbles = true;
  std::size_t failures = 0;  // in a row
};

Json PlayToEpisode(Stage& stage, const Arguments& arguments, PFindChapterData* (*recordOf)(int chapter)) {
  const int goal = static_cast<int>(arguments.Number(0));
  HuntPlayer player(stage);
  player.PlayUntil([&] { return EpisodeOf(recordOf(User().userInfo.currentChapter)) >= goal; });
  player.Dismiss();
  return player.finds;
}

const Command hunt("hunt", [](Stage& stage, const Arguments& arguments) {
  return PlayToEpisode(stage, arguments, ChapterRecord);
});

const Command catchMode("catch", [](Stage& stage, const Arguments& arguments) {
  return PlayToEpisode(stage, arguments, CatchChapterRecord);
});

const Command finds("finds", [](Stage& stage, const Arguments& arguments) {
  HuntPlayer player(stage);
  player.PlayUntil([&] { return player.finds >= arguments.Number(0); });
  return Json(player.finds);
});

const Command rest("hunt-rest", [](Stage& stage, const Arguments&) {
  HuntPlayer player(stage);
  player.PlayTheRest();
  return Json(player.finds);
});

const Command findAll("find-all", [](Stage& stage, const Arguments&) {
  HuntPlayer player(stage);
  player.FindAll();
  return Json(player.finds);
});

// What a returning player would notice. Objects that wait for a number of taps hide again, and so are left out.
Json HuntAsSeen() {
  std::vector<std::string> lines;
  for (const FindObject* object : FindAll<FindObject>("FindObject")) {
    if (!FindBy(object->findObjectConditions, &FindObjectCondition::eFindCondition, EFindCondition::Count)) {
      lines.push_back(object->GetNode().name);
    }
  }
  for (const auto* row : FindAll<UIFindObjectGroup>("FindObjectItemScrollView/UIFindObjectGroup")) {
    lines.push_back(Format("row {0}: {1}", row->Need().objectID, TextOf(row->GetNode())));
  }
  lines.push_back(Format("{0} areas under clouds", FindNodes("animHiddenView").size()));
  std::sort(lines.begin(), lines.end());
  return Json::Array({lines.begin(), lines.end()});
}

Json HuntAsSaved() {
  return Json::Array({GetRecord("findObjectInfo"), GetRecord("userInfo.foEnergy"), GetRecord("userInfo.wembelKey")});
}

void ExpectSame(const Json& before, const Json& after) {
  if (after != before) throw std::runtime_error("it was " + before.Dump() + " and is " + after.Dump());
}

const Command sameAfterRestart("same-after-restart", [](Stage& stage, const Arguments&) {
  const Json seen = HuntAsSeen();
  const Json saved = HuntAsSaved();
  stage.Restart();
  stage.Until([] { return SaveManager::Instance().isFirstLoadDone; }, "the saves");
  ExpectSame(saved, HuntAsSaved());
  for (const char* line : {"lobby", "dismiss", "tap OnClickChapterPlay", "until scene FindPicture", "dismiss"}) {
    RunCommand(stage, line);
  }
  ExpectSame(seen, HuntAsSeen());
  return Json();
});

const Command dismiss("dismiss", [](Stage& stage, const Arguments&) {
  HuntPlayer(stage).Dismiss();
  return Json();
});

}  // namespace
}  // namespace zorvane::playtest
