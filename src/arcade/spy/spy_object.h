// Whoever stands behind a door of the spy game: a spy, a spy with a hostage, an innocent or the bonus box. It runs its
// own timeline from the moment it is shown, and tells its door when the player has failed and when it has left.
#pragma once

#include <functional>
#include <map>

#include "engine/ui/view.h"
#include "foundation/tables/spy_tables.h"
#include "foundation/widgets/anim_end_event.h"

namespace zorvane {

class ParticleEmitter;
class SpyManager;

enum class ESpyObjectState { Idle = 1, Ready, Attack, Damage, Die, Done };

class SpyObject : public Component {
 public:
  // What OnAttack answers for a spy hit after its hostage has fled.
  static constexpr float kHostageSaved = 10001;

  struct Callbacks {
    Action actEnd;
    std::function<void(ESpyType)> actFail;  // with the kind that attacked, or NPC for a hostage hit
    Action actNpcScore;
  };

  void FirstInit(SpyManager& manager, Callbacks callbacks);
  // Begins a new opening.
  void InitData();
  // Takes a shot. Answers the seconds since the door opened, kHostageSaved, or 0 for a shot that decides nothing.
  float OnAttack();

  void FixedUpdate() override;

  ESpyType eSpyType = ESpyType::None;
  int npcID = 1;
  ESpyObjectState currentState = ESpyObjectState::Idle;
  float fTime = 0;
  float fTotalTime = 10;
  bool isNpcRemove = false;  // the hostage has fled

  std::map<ESpyObjectState, Ref<Node>> spyObjectGroups;  // the look of each state
  Ref<AnimEndEvent> animDie;
  Ref<AnimEndEvent> animAttack;
  Ref<AnimEndEvent> animDamage;
  Ref<Animator> animHat;
  Ref<Animator> AnimBox;
  Ref<ParticleEmitter> fxCarrot;
  Ref<Animator> animNpcHostage;
  Ref<Node> objNpcHostage_Idle;
  Ref<AnimEndEvent> objNpcHostage_Die;

 private:
  void Enter(ESpyObjectState state);
  void ReflashState();
  void RunSpyTimeline();
  Routine LetHostageFlee();
  bool HitSpy();
  void HitHostage();
  void HitBox();
  void SetOff();

  Ref<SpyManager> spyManager;
  Callbacks door;
  SPY_TimeValue timeValueJson;
  int dmgCount = 0;
  bool isNpcRemoving = false;
};

// An occupant, hidden until its door opens. Innocents are numbered from 1 to kSpyInnocentCount.
inline constexpr int kSpyInnocentCount = 4;
ui::View SpyObjectView(SpyObject& occupant, ESpyType type, int npcID);

}  // namespace zorvane
