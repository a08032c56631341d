// One door of the spy game. It holds one occupant of every kind, shows one of them when it opens, and turns a tap on it
// into points or a lost life.
#pragma once

#include "arcade/spy/spy_object.h"

namespace zorvane {

class SpyDoorObject : public Component {
 public:
  void FirstInit(SpyManager& manager, Action onClose);
  // The rows must outlive the opening.
  void DoorOpen(const SPY_RoundData& round, const SPY_ScoreData& points);
  void OnClickDoor();
  // Shuts the door without telling anyone.
  void AllOff();

  bool IsOpen() const { return objDoorOpen->IsActiveSelf(); }
  // Null when the door is closed.
  SpyObject* Occupant() const { return currentObject.Get(); }

  Ref<Node> objDoorOpen;
  Ref<Node> objPinLight;
  std::vector<Ref<SpyObject>> occupants;

 private:
  static ESpyType GetRandomObjectType(const SPY_RoundData& round);
  SpyObject* DrawOccupant(const SPY_RoundData& round) const;
  void OnObjectDone();
  void OnFail(ESpyType type);
  void AddScoreNPC();

  Ref<SpyManager> spyManager;
  Ref<SpyObject> currentObject;
  const SPY_ScoreData* scoreDataJson = nullptr;
  Action actDoorClose;
};

ui::View SpyDoorView(SpyDoorObject& door, int roomNumber);

}  // namespace zorvane
