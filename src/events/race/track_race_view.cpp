/*
 * Builds the screen that both races share: the track in its banner, the standings, the buttons and
 * a hidden scene for a finished lap. RaceView and TourView differ in the Look and the caption they
 * hand over. Track lays a chain of empty nodes as the corners of each lane, and OnLane puts
 * capsules and runners on a lane as movers, which TrackRace then places by lap fraction. The order
 * of the lanes and the way the figures face have to agree with TrackRace::UpdateNpcGroups.
 */
#include "engine/anim/particle_emitter.h"
#include "events/common/event_widgets.h"
#include "events/race/track_race.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "strings/common.h"
#include "strings/tie_in.h"

namespace zorvane {
namespace {

// The oval as the picture Race/_Track draws it: two straights between half circles, squashed by the view from the side.
constexpr float kGroundHeight = 1160;
// The track's node lies here and is bound to transTrackHalfPos, so this height also divides the
// far half from the near one when figures are turned and layered.
constexpr Vec2 kTrackCentre{0, -170};
constexpr float kHalfStraight = 170;
constexpr float kSquash = 0.85f;
constexpr float kLaneRadii[] = {200, 280, 360};
// The values index kLaneRadii, the lanes made in Track and npcGroups. UpdateNpcGroups takes 1 for
// the middle lane, so the order from the inside out has to stay.
enum Lane { kBrindlowLane, kTazzelLane, kPlayerLane };

struct Look {
  StringId title;
  Color color;
  Sprite ground;
  Sprite runner;
};

// The corners of a lane, anticlockwise from the middle of the near straight.
ui::View LaneCorners(float radius) {
  constexpr int kBendSteps = 12;
  // Lap fractions are measured from the first corner, which makes this the start line. In the
  // player's lane it lies 360 * 0.85 = 306 below the centre.
  ui::View lane = ui::Stack(ui::Stack() | ui::At(0, -radius * kSquash));
  for (const float side : {1.f, -1.f}) {
    for (int step = 0; step <= kBendSteps; ++step) {
      // Goes from the bottom at -90 degrees to the top at 90 in steps of 15. With side -1 the same
      // points lead from the top down on the left, so the two bends join into one round of 27
      // corners. At radius 360 the right bend runs from (170, -306) through (530, 0) to (170,
      // 306).
      const Vec2 bend = Vec2::FromAngle(-90 + 180.f * step / kBendSteps) * Vec2{radius, radius * kSquash};
      lane->Add(ui::Stack() | ui::At((Vec2{kHalfStraight, 0} + bend) * side));
    }
  }
  return lane;
}

// Its node is a point on the lane; what it carries floats around that.
ui::View OnLane(Node& lane, ui::View content, ui::View badge = {}) {
  return ui::Make<UIEventPreviewTrackMover>([&](UIEventPreviewTrackMover& mover) {
    mover.rtransPointRoot = lane;
    // Has to be read before the content is moved into the stack below.
    mover.imgReward = content->GetInChildren<Image>();
    // The badge sits beside the content and not inside it, so mirroring a figure leaves the
    // badge's text readable.
    return ui::Stack(std::move(content) | ui::Float, badge) | ui::Size(0) | FIELD(mover, rtransTarget);
  });
}

// Leans to the left, as on the far straight.
ui::View Figure(Sprite mascot, float size, float phase) {
  // The phase shifts the loop, so that runners given different phases do not bounce in step.
  const Clip jog = Clip("Jog")
                       .Y({{0, 0}, {0.2, 16, Ease::Out}, {0.4, 0, Ease::In}})
                       .Rotation({{0, 4}, {0.2, 9}, {0.4, 4}})
                       .Loop(phase);
  // The dust lies on the right, behind a figure that runs to the left. On the near side
  // UpdateNpcGroups mirrors the whole figure, and the dust changes sides with it.
  return ui::Stack(ui::Plate({theme::kShadow, kRound}) | ui::Size(size * 0.6f, 30),
                   ui::Icon("Race/Dust", 120) | ui::At(size * 0.5f, 22) | ui::Plays(theme::Pulse(0.2f, 0.4f, phase)),
                   ui::Icon(mascot, size) | ui::At(0, size * 0.45f) | ui::Plays(jog));
}

ui::View BoostTrail() {
  return ui::Particles({.sprite = "Ui/Twinkle",
                        .colors = {theme::kGold, kWhite},
                        .bursts = {{0, 3}},
                        .size = 90,
                        .life = 0.5f,
                        .speed = 900,
                        .direction = 10,
                        .spread = 50,
                        .repeatEvery = 0.06f}) |
         ui::At(50, 70);
}

ui::View Track(TrackRace& race, const Look& look) {
  ui::View track = ui::Stack() | ui::At(kTrackCentre) | FIELD(race, transTrackHalfPos) | ui::Name("EventPreviewTrack");
  std::vector<Node*> lanes;
  // The lanes come first, because each mover made below takes one of these nodes as its path.
  for (const float radius : kLaneRadii) lanes.push_back(&track->Add(LaneCorners(radius)));

  // On the board in the middle, clear of the runners on the near straight.
  track->Add(ui::Label("", theme::kTitle.Sized(96).Colored(theme::kGold)) | ui::Size(420, 120) | ui::At(0, 42) |
             FIELD(race, txLapInTrack));
  // The capsules lie on the player's lane, so a lap fraction means the same place for them as for
  // the player's runner.
  for (int i = 0; i < kCapsulesPerLap; ++i) {
    ui::View capsule = ui::Icon("Race/Capsule", 150) | ui::At(0, 44) | ui::Plays(theme::Bob(7, 1.6f, 0.3f * i));
    track->Add(OnLane(*lanes[kPlayerLane], std::move(capsule)) | ITEM(race, uiEventPreviewTrackMovers, i));
  }
  // It is the figure that goes into npcGroups: UpdateNpcGroups mirrors it and reaches the runner
  // as its parent.
  const auto runner = [&](Lane lane, ui::View figure, ui::View badge = {}) {
    return OnLane(*lanes[lane], std::move(figure) | ITEM(race, npcGroups, lane), std::move(badge));
  };
  track->Add(runner(kBrindlowLane, Figure("Mascot/Brindlow", 170, 0.3f)) | FIELD(race, TrackMove_2));
  track->Add(runner(kTazzelLane, Figure("Mascot/Tazzel", 175, 0.6f)) | FIELD(race, TrackMove_3));
  track->Add(runner(kPlayerLane,
                    Figure(look.runner, 210, 0) | ui::With(BoostTrail() | ui::Hidden | FIELD(race, fxBoost)),
                    theme::Tag(Str::RaceYou, theme::kAlert) | ui::Float | ui::At(0, -34)) |
             FIELD(race, TrackMove_my));
  return track;
}

ui::View Standing(Sprite face, StringId name, ui::View lap, Color fill) {
  return ui::Row(ui::Icon(face, 140), ui::Column(theme::Note(name, theme::kSmall), lap) | ui::Grow) | ui::Gap(8) |
         ui::Padding(20, 0, 16, 10) | ui::Size(406, 190) | ui::Background(theme::PaintCard, fill);
}

// Three cards of 406 with two gaps of 25 are 1268 wide, the same as the row of buttons: 320 + 570
// + 320 with two gaps of 29.
ui::View Standings(TrackRace& race, const Look& look) {
  const auto lap = [] { return ui::Label("", theme::kLabel.Sized(62)); };
  return ui::Row(Standing("Mascot/Brindlow", Str::Brindlow, lap() | FIELD(race, txLapBrindlow), kWhite),
                 Standing(look.runner, Str::RaceYou, lap() | FIELD(race, txLap), kHighlightedCard),
                 Standing("Mascot/Tazzel", Str::Tazzel, lap() | FIELD(race, txLapTazzel), kWhite)) |
         ui::Gap(25);
}

ui::View SideButton(Sprite picture, StringId name, Color color, const ui::Command& command) {
  return theme::ButtonWith(ui::Column(ui::Icon(picture, 150), theme::Note(name, theme::kOutlined.Sized(42))), command,
                           {.color = color, .width = 320, .height = 290});
}

ui::View DrinkButton(TrackRace& race) {
  ui::View face = ui::Row(ui::Icon(ItemSprite(race.course.drink), 200) | ui::Plays(theme::Wiggle()),
                          ui::Column(ui::Label("", theme::kTitle.Sized(110)) | FIELD(race, txPowerDrinkCount),
                                     theme::Note(Str::RaceHold, theme::kOutlined.Sized(50))) |
                              ui::Width(270));
  // The click command is left empty because the button works by being held: the press starts the
  // hold and the release ends it.
  return theme::ButtonWith(std::move(face), {}, {.width = 570, .height = 290}) |
         ui::OnRelease(ACTION(race, OnClickUpBooster)) | ui::OnPress(ACTION(race, OnClickDownBooster)) |
         ui::With(theme::RedDot() | FIELD(race, objNotifyObject));
}

ui::View LapFinish(ui::View caption) {
  constexpr float kSeconds = 1.6f;
  ui::View flags = ui::Icon("Icon/chequered-flag", 640) | ui::At(0, 300) | ui::Plays(theme::Sway(9, 0.5f));
  ui::View cheer = ui::Stack(theme::Rays(1700), theme::Confetti(), flags,
                             theme::Ribbon(Str::RaceLapDone, theme::kOrange) | ui::At(0, -40), std::move(caption)) |
                   ui::Plays(theme::PopIn());
  // This clip moves nothing and serves as a timer: after 1.6 s its event reaches AnimEndEvent, to
  // which OnLabReward has given the step that opens the lottery.
  return theme::Overlay(cheer) | ui::Plays(Clip("LapFinish").Event(kSeconds, "OnAnimEnd")) | ui::Has<AnimEndEvent>;
}

ui::View TrackRaceView(TrackRace& race, const Look& look, ui::View finishCaption) {
  using enum EItemClass;
  // CapsuleSpriteReflash compares both values exactly, so -1 is no wildcard; it fits rows whose
  // RewardType2 is -1 as well.
  race.eventPreviewRewardSprites = {{FOEnergy, -1, "Race/Capsule_Energy"},     {MiniGameCoin, -1, "Race/Capsule_Coin"},
                                    {MiniGameOpen, -1, "Race/Capsule_Volt"},   {GameCash, -1, "Race/Capsule_Cash"},
                                    {TimeResetItem, -1, "Race/Capsule_Clock"}, {FOItem, 1, "Race/Capsule_Marker"}};
  return theme::Sheet(
             {.title = look.title, .close = ACTION(race, OnClickClose), .ribbon = look.color},
             EventBanner(look.ground, kGroundHeight, Track(race, look),
                         CountdownView() | ui::Anchor(ui::kTopLeft) | ui::Margin(36) | FIELD(race, txRemainingTime)),
             Standings(race, look), theme::Note(Str::RaceRule, theme::kBody.Sized(48)),
             ui::Row(
                 SideButton("Race/MachineIcon", Str::RaceLapPrize, theme::kPurple, ACTION(race, OnClickLabRewardOpen)),
                 DrinkButton(race),
                 SideButton("Icon/circus-tent", Str::RaceGetDrinks, theme::kBlue, ACTION(race, OnClickGoStart))) |
                 ui::Gap(29)) |
         ui::With(LapFinish(std::move(finishCaption)) | ui::Hidden | FIELD(race, animRewardOpen));
}

}  // namespace

// With an empty caption txDoneLap stays unset, and OnLabReward checks for that before writing to
// it.
ui::View RaceView(TrackRace& race) {
  return TrackRaceView(race, {Str::RaceTitle, theme::kRed, "Race/Stadium", "Mascot/Wembel_Happy"}, {});
}

// The caption starts empty and gets the number of the finished lap from OnLabReward.
ui::View TourView(TrackRace& tour) {
  return TrackRaceView(tour, {Str::TourTitle, theme::kPink, "Race/Seaside", "TieIn/Zimzam"},
                       ui::Label("", theme::kBigNumber) | ui::At(0, -280) | FIELD(tour, txDoneLap));
}

}  // namespace zorvane
