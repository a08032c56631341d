// The track race and its twin, the tie-in's tour. Holding the drink button spends drinks and moves the player's runner
// round an oval: past three capsules, which pay as they are reached, to the lap lottery. Two rivals follow the
// calendar.
#pragma once

#include <optional>
#include <vector>

#include "events/race/race_rules.h"
#include "events/race/track_mover.h"
#include "foundation/popup/popup_box.h"
#include "foundation/records/event_records.h"
#include "foundation/widgets/anim_end_event.h"
#include "lobby/volt_injector.h"

namespace zorvane {

// All that the two races do differently.
struct RaceCourse {
  EItemClass drink;
  int PEventData::*drinks;
  int PEventData::*lap;        // completed laps
  float PEventData::*percent;  // 1 or more: a completed lap whose lottery is still to be drawn
  std::vector<float> PEventData::*capsules;
  int PEventData::*capsulesOpened;
  struct {
    int month, day, hour;
  } rivalsStart;     // in the current year
  float markerLead;  // the share of a lap by which a capsule is drawn before its place
};

// The capsule that shows a reward.
struct EventPreviewRewardSprite {
  EItemClass eItemClass;
  int id;
  Sprite sptCapsule;
};

class TrackRace : public Popup<> {
 public:
  explicit TrackRace(const RaceCourse& course) : course(course) {}

  void Start() override;
  void Update() override;
  void Close() override;

  void OnClickDownBooster();
  void OnClickUpBooster();
  void OnClickGoStart();
  void OnClickLabRewardOpen();

  const RaceCourse course;
  Ref<Text> txRemainingTime;
  Ref<UIEventPreviewTrackMover> TrackMove_my;
  Ref<UIEventPreviewTrackMover> TrackMove_2;
  Ref<UIEventPreviewTrackMover> TrackMove_3;
  Ref<Text> txLapBrindlow;
  Ref<Text> txLapTazzel;
  std::vector<Ref<UIEventPreviewTrackMover>> uiEventPreviewTrackMovers;  // the capsules
  Ref<Node> transTrackHalfPos;
  std::vector<Ref<Node>> npcGroups;  // the figures from the inner lane outward, each a child of its runner
  Ref<Text> txLap;
  Ref<Text> txLapInTrack;
  Ref<Text> txPowerDrinkCount;
  Ref<Node> objNotifyObject;
  Ref<Node> fxBoost;
  Ref<AnimEndEvent> animRewardOpen;
  Ref<Text> txDoneLap;  // only the tour has it
  std::vector<EventPreviewRewardSprite> eventPreviewRewardSprites;

 private:
  void PlaceRivals();
  void PlaceRunner();
  // Turns each figure the way it runs, and draws the nearer lanes over the farther.
  void UpdateNpcGroups();
  void CapsulePosReflash();
  void CapsuleSpriteReflash();
  void ReflashLap();
  void ReflashDrinks();

  void BoosterInject();
  void CapsuleRewardCheck();
  void OnLabReward();
  void OpenLottery();

  std::optional<InjectionPace> hold;  // while the drink button is down
};

class PopupBoxEventPreview : public TrackRace {
 public:
  PopupBoxEventPreview();
};

class PopupBoxEventZimzamTour : public TrackRace {
 public:
  PopupBoxEventZimzamTour();
};

ui::View RaceView(TrackRace& race);
ui::View TourView(TrackRace& tour);

}  // namespace zorvane
