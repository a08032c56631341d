/*
 * Builds the dance stage and plays its reactions to notes and judgements. RhythmStageView binds
 * the leg animators and the four monitors into the RhythmStage component, and Start and the Move
 * methods rely on those bindings. A move reaches a leg as the name of a clip, made from the number
 * of the note's value. A judgement swaps the visible monitor, except while a miss holds the
 * screen.
 */
#include "arcade/rhythm/rhythm_stage.h"

#include "foundation/theme/theme.h"
#include "strings/rhythm.h"

namespace zorvane {
namespace {

using enum ERhythmFeedBack;

constexpr Vec2 kStageSize{1620, 1160};
constexpr float kFloorY = -440;
// Two chart slots, 0.45 s at speed 1. The swaying and bobbing keep this pace even in rounds where
// the song runs faster.
constexpr float kBeat = 2 * rhythm::kSecPerNoteUnit;

struct JudgementLook {
  StringId word;
  Color color;
  const char* face;
};

// The looks are indexed from Miss, so they must stay in the order of ERhythmFeedBack.
JudgementLook LookOf(ERhythmFeedBack judgement) {
  const JudgementLook looks[] = {{Str::RhythmMiss, theme::kAlert, "Icon/loudly-crying-face"},
                                 {Str::RhythmBad, Rgb(0xB9B6CC), "Icon/grimacing-face"},
                                 {Str::RhythmGood, Rgb(0xA6F07A), "Icon/smiling-face-with-smiling-eyes"},
                                 {Str::RhythmPerfect, theme::kGold, "Icon/star-struck"}};
  return looks[ToInt(judgement) - ToInt(Miss)];
}

// The clip names are built from the enum's numbers, so renumbering ERhythmNote would break the
// link to the clips in Leg. A tail plays None's clip whatever the value, and Normal_f borrows the
// kick of Normal_k.
void MoveLeg(const RhythmStage::Legs& legs, bool isLeft, ERhythmNote value, bool isTail) {
  const ERhythmNote move = isTail ? ERhythmNote::None : value == ERhythmNote::Normal_f ? ERhythmNote::Normal_k : value;
  (isLeft ? legs.left : legs.right)->Play(Format("L{0}", ToInt(move)));
}

// Drawn as the right leg; the left one is its mirror image.
ui::View Leg() {
  constexpr float kRaised = 75;
  // A kick swings out in 0.06 s, holds until 0.14 s and is back at rest by 0.3 s, so it needs no
  // second call to lower the leg.
  const auto kick = [](const char* name, float degrees) {
    return Clip(name).Rotation({{0, 10}, {0.06, degrees, Ease::Out}, {0.14, degrees}, {0.3, 0}});
  };
  // L4 ends at 75 degrees and stays there, which is where L0 begins. Played on a resting leg, L0
  // would first snap it up.
  return ui::Picture("Rhythm/Leg", 150, 200) | ui::Origin({0.25f, 0.95f}) | ui::At(42, 190) |
         ui::HasClip(Clip("L0").Rotation({{0, kRaised}, {0.12, 0, Ease::In}})) | ui::HasClip(kick("L1", 48)) |
         ui::HasClip(kick("L2", 95)) | ui::HasClip(Clip("L4").Rotation({{0, 0}, {0.1, kRaised, Ease::OutBack}}));
}

// A dancer in a tutu, standing on the middle of the view.
ui::View Dancer(Sprite body, const ui::FieldBinder& leftLeg, const ui::FieldBinder& rightLeg) {
  return ui::Stack(ui::Stack(Leg() | leftLeg) | ui::FlipX, Leg() | rightLeg,
                   ui::Icon(body, 450) | ui::Origin(ui::kBottom) | ui::At(0, 115) | ui::Plays(theme::Bob(7, kBeat)));
}

// The event at 0.5 s is what tells the AnimEndEvent that a showing is over; Start listens to it on
// the Miss monitor. Binding through the map's operator[] creates the entry that OnMonitor later
// looks up.
ui::View Monitor(RhythmStage& stage, ERhythmFeedBack judgement) {
  Clip show = judgement == Miss ? theme::Shake() : theme::Bump(0.12f);
  show.Event(0.5f, "OnAnimEnd");
  return ui::Row(ui::Icon(LookOf(judgement).face, 120), JudgementLabel(judgement, 110)) | ui::Gap(24) | ui::At(0, 208) |
         ui::Plays(show) | ui::Has<AnimEndEvent> | ui::Hidden |
         ui::FieldBinder(stage.uiRhythmMonitors[judgement], "uiRhythmMonitors");
}

// `side` is -1 or 1 and mirrors both the place and the tilt. The right beam starts half a cycle
// apart from the left, and a full sway takes 8 beats, or 3.6 s.
ui::View Spotlight(float side, Color color) {
  return ui::Picture("Rhythm/Beam", 560, 1000) | ui::Tint(color) | ui::Origin(ui::kTop) | ui::At(side * 700, 560) |
         ui::Rotate(side * -20) | ui::Plays(theme::Sway(13, 8 * kBeat, side > 0 ? 0.5f : 0));
}

}  // namespace

void RhythmStage::Start() {
  // This callback is the one place that lifts the block set by a miss; without it, no later
  // judgement would reach the screen.
  uiRhythmMonitors[Miss]->InitData([this] { isMonitorMiss = false; });
  OnMonitor(Good);
}

void RhythmStage::MovePlayer(bool isLeft, ERhythmNote value, bool isTail) {
  MoveLeg(playerLegs, isLeft, value, isTail);
}

void RhythmStage::MoveDancers(bool isLeft, ERhythmNote value, bool isTail) {
  for (const Legs& legs : dancerLegs) MoveLeg(legs, isLeft, value, isTail);
}

// While a miss is up, everything is dropped, a second miss included, so its clip isn't started
// over. Otherwise all monitors are hidden first, which leaves just one visible.
void RhythmStage::OnMonitor(ERhythmFeedBack judgement) {
  if (isMonitorMiss) return;
  isMonitorMiss = judgement == Miss;
  for (const auto& [shown, monitor] : uiRhythmMonitors) monitor->Hide();
  uiRhythmMonitors[judgement]->Show();
}

ui::View JudgementLabel(ERhythmFeedBack judgement, float size) {
  const JudgementLook look = LookOf(judgement);
  return ui::Label(Localize(look.word), theme::kOutlined.Sized(size).Colored(look.color));
}

ui::View RhythmStageView(RhythmStage& stage) {
  // The references bind straight into the component's array, so the animators land in the legs
  // that MoveDancers loops over.
  auto& [first, second] = stage.dancerLegs;
  return ui::Stack(ui::Picture("Rhythm/Stage", kStageSize.x, kStageSize.y), Spotlight(-1, Rgb(0x7FE3FF)),
                   Spotlight(1, Rgb(0xFFE27A)), theme::Sparkles({1500, 700}), Monitor(stage, Miss), Monitor(stage, Bad),
                   Monitor(stage, Good), Monitor(stage, Perfect),
                   Dancer("Rhythm/Tazzel", {first.left, "animNPC1Leg_L"}, {first.right, "animNPC1Leg_R"}) |
                       ui::At(-510, kFloorY + 20),
                   Dancer("Rhythm/Nubb", {second.left, "animNPC2Leg_L"}, {second.right, "animNPC2Leg_R"}) |
                       ui::At(510, kFloorY + 20),
                   Dancer("Rhythm/Brindlow", {stage.playerLegs.left, "animMyLeg_L"},
                          {stage.playerLegs.right, "animMyLeg_R"}) |
                       ui::At(0, kFloorY) | ui::Scale(1.06f)) |
         ui::Size(kStageSize.x, kStageSize.y) | ui::Anchor(ui::kTop);
}

}  // namespace zorvane
