/*
 * Plays one opening of a door from start to end. DoorOpen draws an occupant by chance and shows
 * it; taps go through OnClickDoor, while the occupant reports its own outcome through the
 * callbacks wired in FirstInit, which must run first. Points and failures are passed on to the
 * manager, which keeps the totals. An opening ends in OnObjectDone, which reports back to the
 * manager, or in AllOff, which does not.
 */
#include "arcade/spy/spy_door_object.h"

#include "arcade/spy/spy_manager.h"
#include "arcade/spy/spy_pictures.h"
#include "arcade/spy/spy_rules.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "foundation/theme/theme.h"
#include "platform/log.h"

namespace zorvane {
namespace {

constexpr double kEmptyDoorSeconds = 0.6;
constexpr float kWhole = 100;

}  // namespace

void SpyDoorObject::FirstInit(SpyManager& manager, Action onClose) {
  spyManager = manager;
  actDoorClose = std::move(onClose);
  for (const Ref<SpyObject>& occupant : occupants) {
    occupant->FirstInit(manager, {.actEnd = [this] { OnObjectDone(); },
                                  .actFail = [this](ESpyType type) { OnFail(type); },
                                  .actNpcScore = [this] { AddScoreNPC(); }});
  }
  AllOff();
}

void SpyDoorObject::DoorOpen(const SPY_RoundData& round, const SPY_ScoreData& points) {
  scoreDataJson = &points;
  objDoorOpen->Show();
  objPinLight->Show();
  PlaySound("SFX/Ziz007/Ziz007_SFX_DoorOpen");
  currentObject = DrawOccupant(round);
  if (currentObject) {
    currentObject->Show();
    currentObject->InitData();
  } else {
    // With no occupant to report its end, a timer closes the door; otherwise it would stay open
    // and hold up the round.
    After(kEmptyDoorSeconds, [this] { OnObjectDone(); });
  }
}

ESpyType SpyDoorObject::GetRandomObjectType(const SPY_RoundData& round) {
  // Drawn in a statement of its own, as C++ leaves open which argument of a call is evaluated
  // first.
  const float kindRoll = Random::Range(0.f, kWhole);
  return OccupantFor(round, kindRoll, Random::Range(0.f, kWhole));
}

SpyObject* SpyDoorObject::DrawOccupant(const SPY_RoundData& round) const {
  const ESpyType type = GetRandomObjectType(round);
  const std::vector<int> innocents = round.ltNpcIDs();
  // An empty list gives 0, which matches no innocent, since SpyDoorView numbers them from 1; the
  // door then opens empty.
  const int id = type == ESpyType::NPC && !innocents.empty() ? Random::Pick(innocents) : 0;
  for (const Ref<SpyObject>& occupant : occupants) {
    if (occupant->eSpyType == type && (type != ESpyType::NPC || occupant->npcID == id)) return occupant.Get();
  }
  LogError("NPC에 해당하는 그룹이 없습니다. (ID: {0}", id);
  return nullptr;
}

void SpyDoorObject::OnClickDoor() {
  if (!currentObject) return;
  const ESpyType type = currentObject->eSpyType;
  const float reaction = currentObject->OnAttack();
  if (reaction <= 0) return;

  const Vec2 place = GetNode().WorldPosition();
  if (type == ESpyType::NPC) {
    spyManager->OnFail(*this);
  } else if (type == ESpyType::Box) {
    // No percentage is passed, so the box leaves the combo as it is.
    spyManager->AddScore(scoreDataJson->Box, place);
  } else if (!HasHostage(type)) {
    // A reaction of 0.5 with a total time of 2 gives 25 percent.
    const float percent = reaction / currentObject->fTotalTime * kWhole;
    spyManager->AddScore(PointsForSpy(*scoreDataJson, FirstRow<SPY_ConstValue>(), percent), place, percent);
  } else if (reaction >= SpyObject::kHostageSaved) {
    spyManager->AddScore(scoreDataJson->WembelNPC, place, 0);
  }
}

void SpyDoorObject::AddScoreNPC() { spyManager->AddScore(scoreDataJson->NPC, GetNode().WorldPosition(), 0); }

void SpyDoorObject::OnFail(ESpyType type) {
  if (IsSpy(type)) spyManager->OnAttacked();
  spyManager->OnFail(*this);
}

void SpyDoorObject::OnObjectDone() {
  // After the last life the failing door stays open on the screen; Die shuts it at the end.
  if (!spyManager->isGameEnd) {
    objDoorOpen->Hide();
    objPinLight->Hide();
    PlaySound("SFX/Ziz007/Ziz007_SFX_DoorClose");
  }
  currentObject = {};
  // Comes last, since RoundCheck asks each door whether it is open: called before the Hide, it
  // would find this one open and not start the next round.
  actDoorClose();
}

void SpyDoorObject::AllOff() {
  for (const Ref<SpyObject>& occupant : occupants) occupant->Hide();
  currentObject = {};
  objDoorOpen->Hide();
  objPinLight->Hide();
}

ui::View SpyDoorView(SpyDoorObject& door, int roomNumber) {
  using enum ESpyType;
  ui::Views occupants;
  const auto add = [&](const char* name, ESpyType type, int npcID = 1) {
    occupants.Add(ui::Make<SpyObject>(SpyObjectView, type, npcID) |
                  ui::FieldBinder(door.occupants, door.occupants.size(), name));
  };
  add("SpyObject_Black", Spy_Black);
  add("SpyObject_Red", Spy_Red);
  add("SpyObjectMulti_Black", WembelNPC_Black);
  add("SpyObjectMulti_Red", WembelNPC_Red);
  add("BonusBox", Box);
  for (int id = 1; id <= kSpyInnocentCount; ++id) add("spyNPCObjects", NPC, id);

  const auto leaf = [] { return ui::Picture("Spy/DoorLeaf", 400, 550) | ui::At(0, -25); };
  // The leaf turns about its left edge and past edge-on: at -0.14 it is 56 wide and lies on the
  // other side of the hinge.
  ui::View swinging =
      leaf() | ui::Pivot(ui::kLeft) | ui::Plays(Clip("Swing").ScaleX({{0, 1}, {0.12, -0.14, Ease::Out}}));
  ui::View view =
      ui::Stack(
          DoorwayPicture(), leaf(), ui::Label(std::to_string(roomNumber), theme::kLabel.Sized(52)) | ui::At(0, 166),
          ui::Stack(DoorwayPicture(), swinging) | FIELD(door, objDoorOpen),
          ui::Picture("Spy/PinLight", 560, 720) | ui::Float | ui::Plays(theme::FadeIn(0.1f)) | FIELD(door, objPinLight),
          occupants) |
      ui::Size(kSpyDoorSize.x, kSpyDoorSize.y) | ui::OnPress(ACTION(door, OnClickDoor));
  view->Get<Button>()->showsPress = false;
  return view;
}

}  // namespace zorvane
