/*
 * Turns button holds and contacts into the car's sideways movement, and passes their effects on.
 * Buttons set moveDirection, which Update applies to the body each frame, while a crash or a skid
 * takes control away for a time. Contacts are told apart by the tag of the node touched: walls and
 * traffic change the road's speed or movement, items give fuel or points, and crashes and skids
 * cost fuel and the combo. Sparks depend on speed, wall contact and skid together, so they are
 * refreshed whenever a wall contact changes and while the car is slow.
 */
#include "arcade/racing/wr_player_manager.h"

#include "arcade/frame/node_pool.h"
#include "arcade/racing/road_objects.h"
#include "arcade/racing/wembel_run_manager.h"
#include "arcade/racing/wr_map_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/child_collider.h"
#include "foundation/json_manager.h"
#include "foundation/vibration_manager.h"

namespace zorvane {
namespace {

constexpr float kSpeedAfterTrafficHit = 0.25f * kMaxSpeed;
constexpr float kSlowestSparkSpeed = 0.1f * kMaxSpeed;
constexpr float kStunSeconds = 0.3f;
constexpr float kSkidSeconds = 1;
constexpr float kShakeStrength = 0.02f;
constexpr int kStockOfScorePopups = 4;
constexpr float kTopSpeedLookFrom = 0.85f * kMaxSpeed;
constexpr int kJoltMs = 50;
constexpr int kJoltStrength = 50;
constexpr float kSteeringTilt = 10;
constexpr float kTiltSpeed = 110;

void Jolt(const char* sound) {
  PlaySound(sound);
  VibrationManager::Instance().Vibrate(kJoltMs, kJoltStrength);
}

float Shake() { return Random::Range(-kShakeStrength, kShakeStrength); }

}  // namespace

const char* WR_PlayerManager::ClipName(EWRPlayerAnim anim) {
  // The names stand in the order of EWRPlayerAnim, whose value is the index, so both must change
  // together.
  constexpr const char* kNames[] = {"WR_Player_Idle", "WR_Player_BananaDamage", "WR_Player_Crash_SpeechBubble",
                                    "WR_Player_End_SpeechBubble"};
  return kNames[static_cast<int>(anim)];
}

void WR_PlayerManager::Awake() {
  // Solid contacts and triggers share the same handlers, because OnEnter and OnExit sort them by
  // tag.
  const auto enter = [this](Collider& other) { OnEnter(other.GetNode()); };
  const auto exit = [this](Collider& other) { OnExit(other.GetNode()); };
  transPlayer->InitData(EColliderType::CollisionEnter, enter);
  transPlayer->InitData(EColliderType::TriggerEnter, enter);
  transPlayer->InitData(EColliderType::CollisionExit, exit);
  transPlayer->InitData(EColliderType::TriggerExit, exit);
  Stock(objScores, *objScore, kStockOfScorePopups, ScorePopupView);
}

// --- Steering ---

void WR_PlayerManager::OnClickLeft(bool isOn) {
  isLeft = isOn;
  RefreshDirection();
}

void WR_PlayerManager::OnClickRight(bool isOn) {
  isRight = isOn;
  RefreshDirection();
}

// Only a press or a release steers: after a loss of control the car keeps still until the next one.
void WR_PlayerManager::RefreshDirection() {
  if (!mapManager->isProductDone || fisInoperable > 0) return;
  // Holding both buttons steers nowhere. Letting go of one of them then steers toward the other.
  const bool steers = mapManager->wembelRunManager->isGame && isLeft != isRight;
  moveDirection = !steers ? 0 : isLeft ? -1 : 1;
}

void WR_PlayerManager::Update() {
  Node& body = transPlayer->GetNode();
  if (!mapManager->wembelRunManager->isGame) moveDirection = 0;
  body.position.x += moveDirection * kMoveSpeed * Time::Delta();
  // Runs on below zero, which does no harm to the test for > 0 in RefreshDirection.
  fisInoperable -= Time::Delta();
  lineNum = road::LaneAt(body.position.x);

  // The chassis leans against the sign of the direction, at 110 a second: from upright to the full
  // 10 takes about 0.09 s.
  chassis->rotation = MoveTowards(chassis->rotation, -moveDirection * kSteeringTilt, kTiltSpeed * Time::Delta());
  fxSlipstream->alpha = InverseLerp(kTopSpeedLookFrom, kMaxSpeed, mapManager->fCurrentSpeed);
  // Marks need both lean and speed: half the full tilt at half the top speed gives an alpha of
  // 0.25.
  fxTyreMarks->alpha = std::abs(chassis->rotation) / kSteeringTilt * mapManager->fCurrentSpeed / kMaxSpeed;
  fxExhaust->SetActive(mapManager->fCurrentSpeed > 0 && mapManager->wembelRunManager->fGauge > 0);
  objScore->SetWorldPosition(body.position);
}

void WR_PlayerManager::FixedUpdate() {
  // The shake lasts while a front wall holds the car, and is set to zero in the first step after
  // that or after the run's end.
  const bool isStuck = !mapManager->isMove && mapManager->wembelRunManager->isGame;
  Camera::Main().shake = isStuck ? Vec2{Shake(), Shake()} : Vec2{};
  // Slowing down raises no contact event, so the sparks of a car still at the wall have to be put
  // out from here.
  if (mapManager->fCurrentSpeed <= kSlowestSparkSpeed) ShowWallEffect();
}

void WR_PlayerManager::OnInoperable(float fTime) {
  // The newest loss of control sets the time afresh and does not add to what was left.
  fisInoperable = fTime;
  moveDirection = 0;
}

// --- Contacts ---

void WR_PlayerManager::OnEnter(Node& other) {
  if (!mapManager->wembelRunManager->isGame) return;
  if (other.tag == road::kSideWallTag) {
    // Counted and not flagged, so that leaving one wall while touching another still counts as
    // scraping.
    ++iWall;
    ShowWallEffect();
  } else if (other.tag == road::kFrontWallTag) {
    // Stops StepSpeed, so the speed of 0 set by the crash holds until OnExit reports that the wall
    // is left.
    mapManager->isMove = false;
    Crash(0);
  } else if (other.tag == road::kCarTag) {
    OnInoperable(kStunSeconds);
    Crash(kSpeedAfterTrafficHit);
  } else if (other.tag == road::kItemTag) {
    Take(*other.Get<WR_ItemObject>());
  }
}

void WR_PlayerManager::OnExit(Node& other) {
  if (other.tag == road::kSideWallTag) {
    --iWall;
    ShowWallEffect();
  } else if (other.tag == road::kFrontWallTag) {
    mapManager->isMove = true;
  }
}

void WR_PlayerManager::Crash(float speedLeft) {
  // A crash can only slow the car: from top speed, traffic leaves a quarter of it, while a car at
  // a tenth keeps its tenth.
  mapManager->fCurrentSpeed = std::min(mapManager->fCurrentSpeed, speedLeft);
  mapManager->wembelRunManager->OnFuelComboCrash();
  mapManager->wembelRunManager->FuelDamage();
  AnimPlay(EWRPlayerAnim::WR_Player_Crash_SpeechBubble);
  Jolt("SFX/WembelRun/WR_SFX_CarCrash");
}

void WR_PlayerManager::Take(WR_ItemObject& item) {
  const WR_ConstValue& values = FirstRow<WR_ConstValue>();
  WembelRunManager& game = *mapManager->wembelRunManager;
  float points = 0;
  switch (item.eItemType) {
    case EWRItemType::Fuel:
      // The points for a can come back from the controller, which also fills the tank and counts
      // the combo, whereas carrots take theirs straight from the table.
      points = game.OnFuelHeal(values.FuelHeal, values.FuelScore);
      break;
    case EWRItemType::BigFuel:
      points = game.OnFuelHeal(values.BigFuelHeal, values.BigFuelScore);
      break;
    case EWRItemType::Point:
      points = values.CarrotScore;
      break;
    case EWRItemType::PlusPoint:
      points = values.GoldCarrotScore;
      break;
  }
  mapManager->fScore += points;
  PlaySound("SFX/WembelRun/WR_SFX_GetItem");
  OnScore(points);
  item.Hide();
}

void WR_PlayerManager::ShowWallEffect() {
  if (mapManager->fCurrentSpeed <= kSlowestSparkSpeed || isBanana || iWall <= 0) {
    fxParticle_L->Hide();
    fxParticle_R->Hide();
    return;
  }
  Node& sparks = transPlayer->GetNode().position.x < 0 ? *fxParticle_L : *fxParticle_R;
  // Sound and vibration come only when sparks light up, not again for a further contact while they
  // burn.
  if (sparks.IsActiveSelf()) return;
  sparks.Show();
  Jolt("SFX/WembelRun/WR_SFX_HitWall");
}

void WR_PlayerManager::OnDamageBanana() {
  isBanana = true;
  PlaySound("SFX/WembelRun/WR_SFX_CarBananaSlip");
  OnInoperable(kSkidSeconds);
  mapManager->wembelRunManager->OnFuelComboCrash();
  mapManager->wembelRunManager->FuelDamage();
  // A second banana during a skid starts it over. Were the old routine left running, both would
  // write moveDirection and the first to end would clear isBanana too early.
  moveDirectionRoutine.Stop();
  moveDirectionRoutine = StartRoutine(BananaMove());
}

Routine WR_PlayerManager::BananaMove() {
  const float direction = Random::Range(0, 2) == 0 ? -1 : 1;
  AnimPlay(EWRPlayerAnim::WR_Player_BananaDamage);
  for (float elapsed = 0; elapsed < kSkidSeconds;) {
    elapsed += Time::kFixedStep;
    // The slide fades evenly to nothing: after 0.5 s the direction is half, or 3 units a second,
    // and a whole skid carries the car about 3 units sideways. Steering stays locked meanwhile
    // through fisInoperable.
    moveDirection = direction * (1 - Clamp01(elapsed / kSkidSeconds));
    co_await FixedStep();
  }
  moveDirection = 0;
  isBanana = false;
}

// --- Feedback ---

void WR_PlayerManager::AnimPlay(EWRPlayerAnim anim) { animation->Play(ClipName(anim)); }

void WR_PlayerManager::OnScore(float fAddScore) {
  WR_ScoreObject& popup = TakeFree(objScores, *objScore, ScorePopupView);
  popup.txScore->SetText(Format("+{0:#,##0}", fAddScore));
  popup.Show();
}

}  // namespace zorvane
