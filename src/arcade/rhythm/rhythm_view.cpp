/*
 * Builds the rhythm scene and its guide, and registers both. The view functions take the
 * RhythmManager and bind its fields as they go, so the manager finds its lanes, displays, intro
 * and audio source ready once RhythmView has run. Input goes the other way, through actions on the
 * two lane buttons and the skip button. Displays that appear on an event start out hidden or
 * fleeting. The guide pages reuse the same rings, buttons, notes and gauge, with no manager behind
 * them.
 */
#include "arcade/frame/effects.h"
#include "arcade/frame/first_guide.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/rhythm/rhythm_manager.h"
#include "engine/anim/particle_emitter.h"
#include "foundation/theme/theme.h"
#include "strings/arcade.h"
#include "strings/rhythm.h"

namespace zorvane {
namespace {

using enum ERhythmFeedBack;

constexpr float kLaneX = 205;
constexpr float kJudgeY = -830;
constexpr float kGaugeY = 300;
constexpr float kBeat = 2 * rhythm::kSecPerNoteUnit;
// The bill has this long to be read before the curtains move; with the 0.6 s they take to part,
// the full intro lasts 3.2 s.
constexpr float kCurtainsPartAt = 2.6f;

float SideOf(bool isLeft) { return isLeft ? -1 : 1; }

// --- The intro: the curtains part ---

Clip CurtainsParting(const char* name, float from) {
  // For a start at 2.6 s, the bill has faded by 2.8 s and the curtains are gone at 3.2 s, when
  // OnAnimEnd fires. The event must not come earlier, or the end of the intro would be reported
  // with the curtains still in view.
  const float until = from + 0.6f;
  Clip clip(name);
  clip.On("left").X({{from, 0}, {until, -900, Ease::In}});
  clip.On("right").X({{from, 0}, {until, 900, Ease::In}});
  clip.On("bill").Alpha({{from, 1}, {from + 0.2, 0}});
  return clip.Event(until, "OnAnimEnd");
}

ui::View Intro(RhythmManager& game) {
  // The names "left", "right" and "bill" are the ones the tracks of CurtainsParting address. Each
  // curtain is 820 wide and sits 405 from the middle, so the two overlap by 10 and leave no gap.
  const auto curtain = [](bool isLeft) {
    return ui::Picture("Rhythm/Curtain", 820, 2880) | ui::At(SideOf(isLeft) * 405, 0) |
           ui::Name(isLeft ? "left" : "right");
  };
  ui::View bill =
      ui::Stack(theme::Glow(1900, Rgb(0xFFF3B0, 0.9f)), theme::Rays(1900), theme::Sparkles({1300, 1500}),
                ui::Icon("Icon/mirror-ball", 420) | ui::At(0, 1240) | ui::Pivot(ui::kTop) | ui::Plays(theme::Sway()),
                theme::Ribbon(Str::GameVudIvere, theme::kPurple) | ui::Scale(1.3f) | ui::At(0, 760),
                ui::Icon("Rhythm/Brindlow", 900) | ui::At(0, -40) | ui::Plays(theme::PopIn().Delayed(0.2f)),
                ui::Icon("Icon/microphone", 300) | ui::At(420, -130) | ui::Plays(theme::Sway(10, 2 * kBeat)),
                ui::Icon("Icon/drum", 320) | ui::At(-470, -330) | ui::Plays(theme::Pulse(0.1f, kBeat)),
                ui::Label(Localize(Str::RhythmIntro), theme::kOutlined.Sized(130)) | ui::At(0, -760) |
                    ui::Plays(theme::PopIn().Delayed(0.8f)));
  // Both clips part the curtains in the same way, but Rhythm_LodingEnd starts at 0 instead of
  // waiting. Either one ends with the same event, so a single AnimEndEvent serves both.
  return ui::Stack(curtain(true), curtain(false), std::move(bill) | ui::Name("bill"),
                   SkipButtonView(game, ACTION(game, OnClickIntroSkip))) |
         ui::Fill | ui::Blocks | ui::HasClip(CurtainsParting("Rhythm_Loding", kCurtainsPartAt)) |
         ui::HasClip(CurtainsParting("Rhythm_LodingEnd", 0)) | ui::Has<AnimEndEvent> | ui::Hidden |
         FIELD(game, animIntro) | FIELD(game, animEndIntro);
}

// --- The lanes ---

ui::View Ring(bool isLeft) {
  return ui::Plate({.color = kWhite.WithAlpha(0.15f),
                    .radius = kRound,
                    .outline = 14,
                    .outlineColor = theme::Lighter(LaneColor(isLeft), 0.5f)}) |
         ui::Size(346, 180);
}

// Shared by the console and the guide, which is why the press and release actions are added by
// Console and not here.
ui::View LaneButton(bool isLeft, float width, float height) {
  ui::View button = theme::ButtonWith(theme::Symbol(isLeft ? theme::Sign::Left : theme::Sign::Right, height * 0.5f), {},
                                      {.color = LaneColor(isLeft), .width = width, .height = height});
  button->Get<Button>()->onClick = {};  // its click would sound off the beat
  return button;
}

// Binds one lane's parts into the manager's Lane for that side. The four feedback words share one
// spot above the ring, and each is bound under its judgement in the map.
ui::View LaneView(RhythmManager& game, bool isLeft) {
  RhythmManager::Lane& lane = game.LaneOf(isLeft);
  const Color color = LaneColor(isLeft);
  ui::Views feedBacks;
  for (const ERhythmFeedBack judgement : {Miss, Bad, Good, Perfect}) {
    feedBacks.Add(JudgementLabel(judgement, 92) | ui::At(0, 130) | Fleeting(theme::RiseAndFade(90, 0.45f)) |
                  ui::FieldBinder(lane.feedBacks[judgement], "uIRhythmFeedBacks"));
  }
  ui::View sparks = ui::Particles({.sprite = "Ui/Twinkle",
                                   .colors = {color, kWhite, theme::kGold},
                                   .bursts = {{0, 14}},
                                   .size = 120,
                                   .life = 0.45f,
                                   .speed = 1700,
                                   .drag = 6,
                                   .spin = 200,
                                   .area = {200, 40}}) |
                    ui::FieldBinder(lane.fxTouch, isLeft ? "fxTouchL" : "fxTouchR");
  // The binder above has to have set fxTouch before this line. Without the change, the sparks
  // would burst as soon as the lane is enabled, with no note touched.
  lane.fxTouch->playsOnEnable = false;
  // From back to front: the glow of a pressed lane, the ring, the note line, then the sparks and
  // the words, so that feedback isn't covered by the ring or the line.
  return ui::Stack(ui::Plate({.color = color.WithAlpha(0), .bottom = color.WithAlpha(0.6f)}) | ui::Size(390, 1000) |
                       ui::At(0, 300) | ui::Hidden | FIELD(lane, objPressed),
                   Ring(isLeft),
                   ui::Stack() | ui::FieldBinder(lane.transNoteLine, isLeft ? "transNoteLineL" : "transNoteLineR"),
                   sparks, feedBacks) |
         ui::At(SideOf(isLeft) * kLaneX, 0);
}

// Its box is the judge zone, and its middle the judge point.
ui::View Lanes(RhythmManager& game) {
  // The height comes from the same reach the rules use, 200 to either side, so the box is 400
  // high. The width of 820 gives each lane 410, centred on its own kLaneX.
  return ui::Stack(LaneView(game, true), LaneView(game, false)) | ui::Size(4 * kLaneX, 2 * rhythm::kJudgeZoneReach) |
         ui::At(0, kJudgeY) | ui::Name("rectNotePoint") | ui::Name("coNotePoint");
}

// The actions hang on press and release, not on a click: a click would come only when the finger
// lifts, too late for a tap, and a long note needs both moments. The two buttons and the gap take
// up 1500 of the console's 1660.
ui::View Console(RhythmManager& game) {
  const auto button = [&](bool isLeft) {
    return LaneButton(isLeft, 730, 300) | ui::OnPress(ACTION(game, OnClickButtonDown, isLeft)) |
           ui::OnRelease(ACTION(game, OnClickButtonUp, isLeft)) |
           ui::FieldBinder(game.LaneOf(isLeft).button, isLeft ? "btLeft" : "btRight");
  };
  return ui::Row(button(true), button(false)) | ui::Gap(40) | ui::Align(ui::kCentre) | ui::Size(1660, 400) |
         ui::Background(
             {.color = Rgb(0x5B3F96), .bottom = theme::kInk, .outline = 10, .outlineColor = theme::kPurple}) |
         ui::At(0, -1250);
}

// The fans on the right bob half a cycle apart from those on the left, while both speakers pulse
// together on the beat.
ui::View Wing(bool isLeft) {
  return ui::Stack(ui::Picture("Rhythm/Speaker", 300, 520) | ui::At(0, -90) | ui::Plays(theme::Pulse(0.04f, kBeat)),
                   ui::Picture(isLeft ? "Rhythm/FansLeft" : "Rhythm/FansRight", 380, 640) | ui::At(0, -760) |
                       ui::Plays(theme::Bob(10, kBeat, isLeft ? 0 : 0.5f))) |
         ui::At(SideOf(isLeft) * 620, 0);
}

// --- The displays ---

ui::View Combo(RhythmManager& game) {
  return ui::Column(ui::Label("", theme::kOutlined.Sized(230)) | FIELD(game, txCombo),
                    ui::Label(Localize(Str::RhythmCombo), theme::kOutlined.Colored(theme::kGold))) |
         ui::At(0, -40) | ui::Alpha(0.8f) | ui::Plays(theme::Bump(0.15f)) | ui::Hidden | FIELD(game, objCombo);
}

// The clock sits at -500, the left end of the 1000 wide bar. The guide shows its own bar through
// this function too, so a change here alters both.
ui::View GaugeView(ui::View bar) {
  return ui::Stack(std::move(bar) | ui::Width(1000), ui::Icon("Item/Clock", 130) | ui::At(-500, 0));
}

ui::View Hud(RhythmManager& game) {
  // Each icon is bound to the entry of lifeGroups with its own index, and the row has as many as
  // the manager's limit allows.
  const auto life = [&](int i) { return ui::Icon(kBonusLifePicture, 116) | ITEM(game, lifeGroups, i); };
  // At 1080 by 140 the alert is larger than the 1000 by 84 bar. It comes before the gauge in the
  // stack, so it flashes as a red rim around the bar and doesn't cover the level.
  ui::View alert = ui::Plate({theme::kAlert, kRound}) | ui::Size(1080, 140) | ui::At(0, kGaugeY);
  ui::View saved =
      ui::Column(ui::Icon(kBonusLifePicture, 190), ui::Label(Localize(Str::RhythmComboSaved), theme::kOutlined));
  return ui::Stack(
             ScoreBoardView(FIELD(game, txScore), FIELD(game, txRound), theme::kPink),
             theme::Pill("Icon/rocket", "x1", {}, 290) | ui::At(620, 1310) | FIELD(game, txRatio),
             std::move(alert) | Fleeting(Clip("Alert").Alpha({{0, 1}, {0.45, 0}})) | FIELD(game, imgGaugeDownAlert),
             GaugeView(theme::Bar(theme::kGreen, 84) | FIELD(game, imgGauge)) | ui::At(0, kGaugeY),
             ui::Row(ui::Repeat(RhythmManager::kMostBonusLives, life)) | ui::At(655, kGaugeY),
             std::move(saved) | ui::At(570, 60) | Fleeting(theme::RiseAndFade()) | FIELD(game, objBonusFailGroup),
             PauseButtonView(game) | ui::Hidden) |
         ui::Fill;
}

ui::View SpeedNotice(RhythmManager& game) {
  ui::View notice = ui::Row(ui::Label(Localize(Str::RhythmFaster), theme::kTitle),
                            theme::Starburst("x1", theme::kOrange, 300) | FIELD(game, txChangeSpeed));
  // The notice pops in, stays solid until 2 s and has faded out by 2.3 s, so nothing has to hide
  // it.
  return std::move(notice) | ui::Gap(30) | ui::At(0, -440) | Fleeting(theme::PopIn().Alpha({{2, 1}, {2.3, 0}})) |
         FIELD(game, objChangeSpeed);
}

ui::View GameOver(RhythmManager& game) {
  return theme::Overlay(ui::Column(ui::Icon("Mascot/Brindlow_Sad", 640),
                                   ui::Label(Localize(Str::RhythmGameOver), theme::kOutlined.Sized(190))) |
                        ui::Plays(theme::PopIn())) |
         ui::Hidden | FIELD(game, objFail);
}

// The order is the drawing order, and it matters. The lanes come before the stage, so the stage
// covers notes that are still high up, and before the console, which covers those that have fallen
// past the ring. The intro lies over all the other pictures; the audio source has nothing to draw.
ui::View RhythmView(RhythmManager& game) {
  return ui::Stack(
      ui::Backdrop("Rhythm/Hall"), Wing(true), Wing(false), Combo(game), Lanes(game),
      ui::Make<RhythmStage>(RhythmStageView) | FIELD(game, stage), Console(game), Hud(game),
      RoundBannerView(FIELD(game, txRoundBanner), "Rhythm/Brindlow", theme::kPink) | FIELD(game, RoundGroup),
      SpeedNotice(game), GameOver(game), Intro(game), ui::Stack() | ui::Has<AudioSource> | FIELD(game, audioSource));
}

// --- The guide ---

// A lane whose note falls into the ring again and again.
ui::View LaneExample(bool isLeft, float length, float phase) {
  // A length above 0 makes it a long note, which only bobs in place; `phase` then has no effect.
  const ERhythmNote value = length > 0 ? ERhythmNote::Long_Start : ERhythmNote::Normal;
  ui::View button = LaneButton(isLeft, 380, 170);
  // Greying is switched off first, so that the button keeps its lane's colour although it can't be
  // pressed.
  button->Get<Button>()->greysOut = false;
  button->Get<Button>()->SetInteractable(false);
  // The note drops for 1.1 s to its own place over the ring, then rests there until 1.6 s, so the
  // reader can see the moment to press.
  const Clip fall = Clip("Fall").Y({{0, 560}, {1.1, 0, Ease::Linear}, {1.6, 0}}).Loop(phase);
  return ui::Stack(ui::Plate({Rgb(0x241A48)}) | ui::Size(400, 1000), Ring(isLeft) | ui::At(0, -130),
                   ui::Make<RhythmTabNote>(RhythmNoteView, isLeft, value, length) | ui::At(0, -130) |
                       ui::Plays(length > 0 ? theme::Bob() : fall),
                   std::move(button) | ui::At(0, -350));
}

// The different phases keep the two notes from landing together.
ui::View TapPicture() {
  return ui::Stack(LaneExample(true, 0, 0.6f) | ui::At(-210, 0), LaneExample(false, 0, 0.1f) | ui::At(210, 0),
                   TappingHand() | ui::At(-110, -290));
}

// The signs line up with the ends of the note: its head lies at -130 and its tail 440 higher, at
// 310. A change of the length or of the ring's height in LaneExample must be carried over to both
// numbers.
ui::View HoldPicture() {
  const auto sign = [](StringId text, float y) {
    return theme::Tag(text, theme::kPurple) | ui::Scale(1.6f) | ui::At(270, y);
  };
  return ui::Stack(LaneExample(false, 440, 0) | ui::At(-220, 0), sign(Str::RhythmLetGo, 310),
                   sign(Str::RhythmPress, -130), ui::Icon("Rhythm/Brindlow", 300) | ui::At(270, 100),
                   TappingHand() | ui::At(-120, -290));
}

ui::View GaugePicture() {
  const auto effect = [](ERhythmFeedBack judgement, theme::Sign arrow, Color color) {
    return ui::Column(JudgementLabel(judgement, 110), theme::Symbol(arrow, 170, color)) | ui::Gap(20) | ui::Width(420);
  };
  ui::View bar = theme::Bar(theme::kGreen, 84);
  // No game drives this bar, so it is given a fixed level, with room to both sides for the arrows'
  // meaning.
  bar->GetInChildren<Gauge>()->fillAmount = 0.6f;
  return ui::Column(GaugeView(std::move(bar)),
                    ui::Row(effect(Perfect, theme::Sign::Up, theme::kGreen), ui::Icon("Rhythm/Brindlow", 340),
                            effect(Miss, theme::Sign::Down, theme::kAlert))) |
         ui::Gap(110);
}

// The pages run from tapping to holding to the gauge, in the order given here.
ui::Views GuidePages() {
  constexpr Color kHall = Rgb(0x4B2F82);
  return ui::Views::Of(GuidePage(TapPicture(), Str::RhythmTapTitle, Str::RhythmGuideTap, kHall),
                       GuidePage(HoldPicture(), Str::RhythmHoldTitle, Str::RhythmGuideHold, kHall),
                       GuidePage(GaugePicture(), Str::RhythmGaugeTitle, Str::RhythmGuideGauge, kHall));
}

}  // namespace

// Both calls hand over functions that build views, not finished views. The scene is listed under
// its scene type and the guide under the game's pack type, the same one the RhythmManager passes
// to ArcadeGame.
void RegisterRhythmGame() {
  RegisterScene(ESceneType::Rhythm,
                [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<RhythmManager>(RhythmView))); });
  RegisterFirstGuide<PopupBoxRhythmFirstGuide>(EGamePackType::VudIvere, GuidePages);
}

}  // namespace zorvane
