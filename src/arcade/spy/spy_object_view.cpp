/*
 * Builds the figure that stands behind a door and fills the SpyObject's fields with its nodes.
 * Figure picks the builder for the kind, LookOf files a node under the state that shows it, and
 * Ending adds the end event on which SpyObject moves on. SpyObject plays the clips of the box and
 * the hostage by name, so the names here and there must agree.
 */
#include "arcade/spy/spy_object.h"
#include "arcade/spy/spy_pictures.h"
#include "arcade/spy/spy_rules.h"
#include "engine/anim/particle_emitter.h"
#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

using enum ESpyObjectState;

// What costs a life lasts into the slow motion that follows the last one.
constexpr float kMishapSeconds = 0.95f;
// Indexed by npcID - 1, so npcID must run from 1 to 4. CryOf picks voices by the same ids, 2 for
// Tazzel and 4 for Grumbo, so the order must stay.
constexpr const char* kInnocents[kSpyInnocentCount] = {"Brindlow", "Tazzel", "Lulo", "Grumbo"};

// A look starts hidden, and ReflashState later shows the one whose key is the current state.
ui::Modifier LookOf(SpyObject& occupant, ESpyObjectState state) {
  return ui::Modifier([&occupant, state](Node& node) {
    node.Hide();
    node.AddName("spyObjectGroups");
    occupant.spyObjectGroups[state] = node;
  });
}

// Plays when shown, and reports its end.
ui::View Ending(ui::View look, Clip clip) {
  // The clip came by value, so the event lands on this copy, at its very end: Topple(0.45f)
  // reports after 0.45 s.
  clip.Event(clip.length, "OnAnimEnd");
  return std::move(look) | ui::Plays(clip) | ui::Has<AnimEndEvent>;
}

// The times are shares of `seconds`: with 0.95 the figure rises until 0.285 s, then drops, and
// starts to fade at 0.665 s.
Clip Topple(float seconds) {
  return Clip("Topple")
      .Y({{0, 0}, {seconds * 0.3, 40, Ease::Out}, {seconds, -90, Ease::In}})
      .Rotation({{0, 0}, {seconds, 24}})
      .Alpha({{seconds * 0.7, 1}, {seconds, 0}});
}

ui::View Spy(SpyObject& spy) {
  const bool isRed = IsRedSpy(spy.eSpyType);
  Clip squirt("Squirt");
  // The jet is full at 0.25 s and fades from 0.5 s to 0.95 s. That last key sets when animAttack
  // ends and the spy leaves.
  squirt.On("jet").Scale({{0, 0.2}, {0.25, 1.2, Ease::Out}}).Alpha({{0.5, 1}, {kMishapSeconds, 0}});
  const Clip hatOff = Clip("HatOff")
                          .X({{0, 0}, {0.4, 150, Ease::Linear}})
                          .Y({{0, 0}, {0.4, 170, Ease::Out}})
                          .Rotation({{0, 0}, {0.4, -70}})
                          .Alpha({{0.25, 1}, {0.4, 0}});
  ui::View aiming =
      ui::Stack(theme::Glow(620, theme::kAlert) | ui::Plays(theme::Blink(0.3f)), SpyPicture(isRed, "Ready"),
                theme::Starburst("!", theme::kAlert, 130) | ui::At(-160, 220) | ui::Plays(theme::Pulse(0.25f, 0.3f)));
  ui::View firing =
      ui::Stack(SpyPicture(isRed, "Attack"), ui::Icon("Spy/Splash", 460) | ui::At(0, -110) | ui::Name("jet"));
  // The hat belongs to no state, so it stays on through Idle, Ready and Attack until the first hit
  // plays hatOff.
  return ui::Stack(SpyPicture(isRed, "Idle") | ui::Plays(theme::Breathe(0.8f)) | LookOf(spy, Idle),
                   std::move(aiming) | LookOf(spy, Ready),
                   Ending(std::move(firing), squirt) | FIELD(spy, animAttack) | LookOf(spy, Attack),
                   Ending(SpyPicture(isRed, "Damage"), theme::Shake()) | FIELD(spy, animDamage) | LookOf(spy, Damage),
                   Ending(SpyPicture(isRed, "Die"), Topple(0.45f)) | FIELD(spy, animDie) | LookOf(spy, Die),
                   SpyPicture(isRed, "Hat") | ui::HasClip(hatOff) | FIELD(spy, animHat));
}

ui::View Hostage(SpyObject& spy) {
  const Clip flight = Clip("Npc9_FadeOut")
                          .X({{0, 0}, {0.2, -220, Ease::Out}})
                          .Y({{0, 0}, {0.1, 50, Ease::Out}, {0.2, 0}})
                          .Alpha({{0, 0.7}, {0.2, 0}});
  // Both pictures share one animated parent, so shaking or flight moves whichever is shown.
  // HitHostage therefore stops this animator before the falling picture takes over.
  return ui::Stack(HostagePicture() | FIELD(spy, objNpcHostage_Idle),
                   Ending(ui::Icon("Mascot/Nubb_Sad", 380), Topple(kMishapSeconds)) | FIELD(spy, objNpcHostage_Die)) |
         ui::At(kHostagePlace) | ui::HasClip(theme::Shake(8).Loop().Named("Npc9_Idle")) | ui::HasClip(flight) |
         FIELD(spy, animNpcHostage);
}

ui::View Innocent(SpyObject& innocent) {
  const char* name = kInnocents[innocent.npcID - 1];
  ui::View drenched =
      ui::Stack(ui::Icon("Spy/Splash", 400), ui::Icon(Format("Mascot/{0}_Sad", name), 400) | ui::At(0, -70));
  return ui::Stack(InnocentPicture(name) | LookOf(innocent, Idle), Ending(std::move(drenched), Topple(kMishapSeconds)) |
                                                                       FIELD(innocent, animDie) |
                                                                       LookOf(innocent, Die));
}

// The box files no looks, because hits leave its state at Idle. Its "Closed" wiggle lasts until a
// hit plays "Open", where the track for "lid" moves the node of that name inside BoxPicture.
ui::View BonusBox(SpyObject& box) {
  Clip open("Open");
  open.ScaleY({{0, 0.8}, {0.2, 1, Ease::OutBack}});
  open.On("lid").Y({{0, 40}, {0.1, 190, Ease::Out}, {0.35, 120}}).Rotation({{0, 0}, {0.1, 22}, {0.35, 12}});
  ui::View carrots = ui::Particles({.sprite = "Icon/carrot",
                                    .bursts = {{0, 5}},
                                    .size = 150,
                                    .life = 0.8f,
                                    .speed = 1500,
                                    .spread = 80,
                                    .gravity = 2400,
                                    .drag = 1,
                                    .spin = 400});
  return ui::Stack(
      BoxPicture() | ui::HasClip(theme::Wiggle(0.8f).Named("Closed")) | ui::HasClip(open) | FIELD(box, AnimBox),
      std::move(carrots) | ui::Order(1) | FIELD(box, fxCarrot));
}

ui::View Figure(SpyObject& occupant) {
  if (occupant.eSpyType == ESpyType::NPC) return Innocent(occupant);
  if (occupant.eSpyType == ESpyType::Box) return BonusBox(occupant);
  if (!HasHostage(occupant.eSpyType)) return Spy(occupant);
  return ui::Stack(Spy(occupant) | ui::At(kCaptorPlace), Hostage(occupant));
}

}  // namespace

ui::View SpyObjectView(SpyObject& occupant, ESpyType type, int npcID) {
  // Figure and its helpers read both fields, so they are set before it runs.
  occupant.eSpyType = type;
  occupant.npcID = npcID;
  return ui::Stack(Figure(occupant)) | ui::Plays(Clip("StepOut").Scale({{0, 0.7}, {0.14, 1, Ease::OutBack}})) |
         ui::Hidden;
}

}  // namespace zorvane
