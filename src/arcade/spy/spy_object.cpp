/*
 * Moves an occupant through one opening, from InitData to SetOff. FixedUpdate adds to fTime while
 * a round runs; spies then follow their timeline to Ready and Attack, while innocents and the box
 * wait until their time is up. OnAttack turns a shot into a state change and an answer for the
 * door. FirstInit must come before all this, as it stores the manager, the door's callbacks and
 * the table times, and ties the closing animations to SetOff.
 */
#include "arcade/spy/spy_object.h"

#include "arcade/spy/spy_manager.h"
#include "arcade/spy/spy_rules.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "platform/log.h"

namespace zorvane {
namespace {

using enum ESpyObjectState;

constexpr double kFleeDelay = 0.1;
constexpr int kRedSpyHits = 2;
constexpr int kTazzelId = 2;
constexpr int kGrumboId = 4;

const char* CryOf(int npcID) {
  if (npcID == kGrumboId) return "SFX/Ziz007/Ziz007_SFX_DamageGrumbo";
  return npcID == kTazzelId ? "SFX/Ziz007/Ziz007_SFX_DamageTazzel" : "SFX/Ziz007/Ziz007_SFX_DamageNpc";
}

}  // namespace

void SpyObject::FirstInit(SpyManager& manager, Callbacks callbacks) {
  spyManager = manager;
  door = std::move(callbacks);
  for (const Ref<AnimEndEvent>& exit : {animDie, animAttack, objNpcHostage_Die}) {
    if (exit) exit->InitData([this] { SetOff(); });
  }
  // The drenched look stays, to show that one more hit will do.
  if (animDamage) animDamage->InitData([this] { currentState = Ready; });

  if (const SPY_TimeValue* row = FindRow(&SPY_TimeValue::ObjectType, eSpyType)) {
    timeValueJson = *row;
    fTotalTime = row->Attack;
  } else {
    LogError("문 오브젝트에 해당하는 Json이 없습니다. ObjectType: {0}", ToInt(eSpyType));
  }
}

void SpyObject::InitData() {
  fTime = 0;
  dmgCount = 0;
  isNpcRemove = false;
  isNpcRemoving = false;
  Enter(Idle);
  if (animHat) animHat->Stop();
  if (AnimBox) AnimBox->Play("Closed");
  if (fxCarrot) fxCarrot->Hide();
  if (animNpcHostage) {
    objNpcHostage_Idle->Show();
    objNpcHostage_Die->Hide();
    animNpcHostage->Play("Npc9_Idle");
  }
}

void SpyObject::Enter(ESpyObjectState state) {
  currentState = state;
  ReflashState();
}

void SpyObject::ReflashState() {
  // Done has no look of its own: the last one stays, so a captor remains in view while its hostage
  // falls.
  if (currentState == Done) return;
  for (const auto& [state, look] : spyObjectGroups) look->SetActive(state == currentState);
}

void SpyObject::FixedUpdate() {
  if (!spyManager->isStart) return;
  fTime += Time::Delta();
  // Damage is not in this list, so a red spy hit once still goes on to attack.
  if (currentState == Die || currentState == Done || currentState == Attack) return;
  if (IsSpy(eSpyType)) return RunSpyTimeline();
  if (fTime < fTotalTime) return;
  Enter(Done);
  if (eSpyType == ESpyType::NPC) door.actNpcScore();
  SetOff();
}

void SpyObject::RunSpyTimeline() {
  if (fTime >= fTotalTime) {
    Enter(Attack);
    door.actFail(eSpyType);
  } else if (fTime >= timeValueJson.AttackReady && currentState != Ready) {
    Enter(Ready);
  }
  // The flag is set as the last condition, once the time has come, so the routine starts once per
  // opening.
  if (HasHostage(eSpyType) && fTime >= timeValueJson.NpcRun && !std::exchange(isNpcRemoving, true)) {
    StartRoutine(LetHostageFlee());
  }
}

Routine SpyObject::LetHostageFlee() {
  co_await Seconds(kFleeDelay);
  // A hostage hit during the 0.1 s delay must go on falling and not fade out as if it had fled.
  if (currentState == Done) co_return;
  isNpcRemove = true;
  animNpcHostage->Play("Npc9_FadeOut");
}

float SpyObject::OnAttack() {
  // Done covers a hostage who is already falling.
  if (currentState == Attack || currentState == Die || currentState == Done || !spyManager->isStart) return 0;
  // A shot in the very step of the opening must not read as "no effect".
  const float reaction = std::max(fTime, Time::kFixedStep);
  // The box changes no state, so it can be hit again until its time is up.
  if (eSpyType == ESpyType::Box) {
    HitBox();
  } else if (eSpyType == ESpyType::NPC) {
    Enter(Die);
    PlaySound(CryOf(npcID));
  } else if (HasHostage(eSpyType) && !isNpcRemove) {
    HitHostage();
  } else if (!HitSpy()) {
    return 0;
  } else if (HasHostage(eSpyType)) {
    return kHostageSaved;
  }
  return reaction;
}

// Whether the spy is down.
bool SpyObject::HitSpy() {
  if (++dmgCount == 1) animHat->Play();
  // A black spy falls at the first hit. For a red one dmgCount 1 is below 2 and gives Damage, and
  // 2 gives Die.
  Enter(IsRedSpy(eSpyType) && dmgCount < kRedSpyHits ? Damage : Die);
  PlaySound("SFX/Ziz007/Ziz007_SFX_WembelDamage");
  return currentState == Die;
}

void SpyObject::HitHostage() {
  door.actFail(ESpyType::NPC);
  // Done halts the spy's timeline, so it cannot attack as well and report a second failure.
  Enter(Done);
  animNpcHostage->Stop();
  objNpcHostage_Idle->Hide();
  objNpcHostage_Die->Show();
  PlaySound("SFX/Ziz007/Ziz007_SFX_DamageNubb");
}

void SpyObject::HitBox() {
  AnimBox->Play("Open");
  fxCarrot->Show();
  fxCarrot->Play();
  PlaySound("SFX/Ziz007/Ziz007_SFX_CarrotBouns");
}

void SpyObject::SetOff() {
  door.actEnd();
  Hide();
}

}  // namespace zorvane
