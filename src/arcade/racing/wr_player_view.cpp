/*
 * Builds the look of the player's car and of the score popup, and fills in the references through
 * which WR_PlayerManager drives them. The car is a physics body with a canvas of art on it: a
 * chassis group that leans, sparks beside it, and a bang and two speech bubbles above it. The four
 * clips reach their parts by name, so a name given in the tree must match the one used in the
 * clip. What depends on speed or contact is only placed here and is switched or faded by the
 * manager.
 */
#include "arcade/frame/effects.h"
#include "arcade/racing/wr_player_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/physics.h"
#include "foundation/child_collider.h"
#include "foundation/theme/theme.h"
#include "strings/racing.h"

namespace zorvane {
namespace {

using Anim = WR_PlayerManager::EWRPlayerAnim;

// A clip that keeps the bang and the speech bubbles away, unless later tracks bring one out.
Clip ClipFor(Anim anim) {
  Clip clip(WR_PlayerManager::ClipName(anim));
  // Every clip sets all three, so one that cuts another short also removes a bubble the other had
  // left showing.
  for (const char* name : {"bang", "ouch", "empty"}) clip.On(name).Scale({{0, 0}});
  return clip;
}

// The side is -1 for left and 1 for right: left sparks sit at x = -70 with direction -78, right
// ones at 70 with direction -102. They start hidden until ShowWallEffect shows them.
ui::View Sparks(float side) {
  const ParticleStyle style{.colors = {theme::kGold, kWhite, theme::kOrange},
                            .bursts = {{0, 7}},
                            .size = 42,
                            .life = 0.35f,
                            .speed = 1100,
                            .direction = -90 - side * 12,
                            .spread = 50,
                            .repeatEvery = 0.04f};
  return ui::Particles(style) | ui::At(side * 70, 110) | ui::Hidden;
}

ui::View Exhaust() {
  const ParticleStyle style{.sprite = "Racing/Puff",
                            .bursts = {{0, 1}},
                            .size = 62,
                            .life = 0.4f,
                            .speed = 900,
                            .direction = -90,
                            .spread = 22,
                            .area = {60, 0},
                            .repeatEvery = 0.06f};
  return ui::Particles(style) | ui::At(0, -125);
}

// Streaks of air that run past both sides of the car.
ui::View Slipstream() {
  constexpr float kSeconds = 0.3f;
  const auto streak = [](float x, float length, float phase) {
    const Clip rush = Clip("Rush")
                          .Y({{0, 170}, {kSeconds, -190, Ease::Linear}})
                          .Alpha({{0, 0}, {0.08, 1}, {kSeconds, 0}})
                          .Loop(phase);
    return ui::Plate({kWhite.WithAlpha(0.75f), kRound}) | ui::Size(8, length) | ui::At(x, 0) | ui::Plays(rush);
  };
  // The phases differ so that the four streaks do not run past in one row. The manager fades the
  // whole group in near top speed.
  return ui::Stack(streak(-100, 170, 0), streak(-128, 110, 0.5f), streak(100, 170, 0.3f), streak(128, 110, 0.8f)) |
         ui::Float;
}

ui::View TyreMarks() {
  const auto mark = [](float x) {
    // The colour fades out toward the lower end, so a mark has no hard edge behind the car.
    return ui::Plate({.color = theme::kInk.WithAlpha(0.6f), .bottom = theme::kInk.WithAlpha(0)}) | ui::Size(28, 300) |
           ui::At(x, -240);
  };
  return ui::Stack(mark(-58), mark(58)) | ui::Float;
}

// The given name is what the clips look for, as "bang", "ouch" or "empty".
ui::View Over(ui::View content, const char* name, Vec2 place) {
  return ui::Stack(content) | ui::Float | ui::Size(440, 130) | ui::At(place) | ui::Name(name);
}

ui::View Speech(StringId words) { return theme::Bubble(ui::Label(Localize(words), theme::kLabel.Sized(52))); }

void Solid(Node& body) {
  body.tag = road::kPlayerTag;
  body.position = {road::LaneX(road::kStartLane), road::kPlayerY};
  body.AddComponent<BoxCollider>(WR_PlayerManager::kBodySize);
  // The road moves and the car does not, so a collision must not push it up or down from kPlayerY.
  // Sideways it stays free to move.
  body.AddComponent<Body>().freezeY = true;
  body.AddComponent<ChildCollider>();
}

}  // namespace

ui::View PlayerCarView(WR_PlayerManager& player) {
  const Clip arrive = ClipFor(Anim::WR_Player_Idle).On("kart").Y({{0, -800}, {0.9, 0, Ease::OutBack}});
  // Two full turns in one second, the same time as kSkidSeconds in the manager, so the spin ends
  // with the slide.
  const Clip skid = ClipFor(Anim::WR_Player_BananaDamage).On("kart").Rotation({{0, 0}, {1, 720, Ease::Out}});
  // The kart rocks and flickers for 0.6 s, while the bang is gone by 0.4 s and the bubble stays
  // until 1.05 s.
  const Clip crash = ClipFor(Anim::WR_Player_Crash_SpeechBubble)
                         .On("kart")
                         .Rotation({{0, 0}, {0.07, 16}, {0.18, -13}, {0.3, 8}, {0.45, 0}})
                         .Alpha({{0, 1}, {0.15, 0.4}, {0.3, 1}, {0.45, 0.4}, {0.6, 1}})
                         .On("bang")
                         .Scale({{0, 0.3}, {0.12, 1.2, Ease::Out}, {0.4, 0, Ease::InBack}})
                         .On("ouch")
                         .Scale({{0.1, 0}, {0.3, 1, Ease::OutBack}, {0.9, 1}, {1.05, 0}});
  const Clip end = ClipFor(Anim::WR_Player_End_SpeechBubble)
                       .On("kart")
                       .Scale({{0, 1}, {0.1, 1.08}, {0.2, 0.96}, {0.3, 1.05}, {0.5, 1}})
                       .On("empty")
                       .Scale({{0.1, 0}, {0.4, 1, Ease::OutBack}});

  // The clips animate the picture named "kart", while the manager turns the chassis group around
  // it every frame. Kept on separate nodes, a skid's spin and the steering lean do not overwrite
  // each other, and marks, air and exhaust follow the lean but not the spin.
  ui::View kart =
      ui::Stack(TyreMarks() | FIELD(player, fxTyreMarks), Slipstream() | FIELD(player, fxSlipstream),
                Exhaust() | FIELD(player, fxExhaust), ui::Picture("Racing/Kart", 180, 270) | ui::Name("kart"));
  // Sparks and bubbles are outside the chassis, so they stay upright when it leans.
  ui::View art =
      ui::Stack(std::move(kart) | FIELD(player, chassis), Sparks(-1) | FIELD(player, fxParticle_L),
                Sparks(1) | FIELD(player, fxParticle_R), Over(ui::Icon("Icon/collision", 200), "bang", {0, 120}),
                Over(Speech(Str::RacingOuch), "ouch", {0, 270}),
                Over(Speech(Str::RacingOutOfFuel), "empty", {0, 240})) |
      ui::Plays(arrive) | ui::HasClip(skid) | ui::HasClip(crash) | ui::HasClip(end) | FIELD(player, animation);
  return ui::View(std::make_unique<Node>()) | Solid | ui::With(ui::WorldCanvas(std::move(art), road::kArtUnit)) |
         FIELD(player, transPlayer);
}

ui::View ScorePopupView() {
  return ui::Make<WR_ScoreObject>([](WR_ScoreObject& popup) {
    return ui::Stack(theme::StarBurstEffect(200),
                     ui::Label("", theme::kTitle.Colored(theme::kGold)) | FIELD(popup, txScore)) |
           ui::Float | ui::Size(600, 130) | ui::At(0, 230) | Fleeting(theme::RiseAndFade(220)) | ui::Name("objScores");
  });
}

}  // namespace zorvane
