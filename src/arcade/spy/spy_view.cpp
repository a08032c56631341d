/*
 * Lays out the spy game's scene and fills the fields SpyManager works with. SpyView builds the
 * intro and the play together, both hidden, so switching between them is a matter of showing and
 * hiding. Clips find their moving parts by node name, and an "OnAnimEnd" event reports that the
 * intro or the arrival is over. RegisterSpyGame ties the scene and the guide to the game.
 */
#include "arcade/frame/first_guide.h"
#include "arcade/frame/play_widgets.h"
#include "arcade/spy/spy_manager.h"
#include "arcade/spy/spy_pictures.h"
#include "engine/anim/particle_emitter.h"
#include "foundation/theme/theme.h"
#include "strings/arcade.h"
#include "strings/spy.h"

namespace zorvane {
namespace {

constexpr int kFloors = 3;
constexpr int kDoorsPerFloor = 3;
constexpr Vec2 kFirstDoor{-525, 620};
constexpr Vec2 kDoorSpacing{525, -720};
constexpr float kIntroSeconds = 4;
constexpr Color kWater = Rgb(0x7FD8F7);

// --- The intro: spies sneak over the roofs, and Grumbo steps into the searchlight ---

ui::View Intro(SpyManager& game) {
  Clip story("Intro");
  story.On("black").X({{0.2, -700}, {1.1, 0, Ease::Out}});
  story.On("red").X({{0.4, 700}, {1.3, 0, Ease::Out}});
  // The sight stops at -430 and 430, where the black and the red spy stand.
  story.On("sight").X({{0, 0}, {1.2, -430}, {1.5, -430}, {2.2, 430}, {2.6, 430}, {3.3, -430}});
  story.On("agent").Y({{1.2, -1100}, {1.7, 0, Ease::OutBack}});
  story.On("speech").Scale({{1.8, 0}, {2.1, 1, Ease::OutBack}});
  // The last move ends at 3.3 s, so the full picture holds for 0.7 s before the intro ends.
  story.Event(kIntroSeconds, "OnAnimEnd");

  const auto spy = [](bool isRed, float x) {
    return ui::Stack(SpyPicture(isRed, "Idle"), SpyPicture(isRed, "Hat")) | ui::At(x, 440) |
           ui::Name(isRed ? "red" : "black");
  };
  return ui::Stack(theme::Ribbon(Str::GameZiz007, theme::kBlue) | ui::At(0, 1020), spy(false, -430), spy(true, 430),
                   CrosshairPicture(420) | ui::At(0, 390) | ui::Name("sight"),
                   ui::Icon("Spy/Agent", 800) | ui::At(0, -740) | ui::Name("agent"),
                   theme::Bubble(theme::Heading(Str::SpyIntro)) | ui::At(0, -190) | ui::Name("speech"),
                   SkipButtonView(game, ACTION(game, OnClickIntroSkip))) |
         ui::Fill | ui::Plays(story) | ui::Has<AnimEndEvent> | ui::Hidden | FIELD(game, animStartProduction) |
         FIELD(game, objIntro);
}

// --- The play ---

ui::View Doors(SpyManager& game) {
  // Doors are numbered from the top left. Door 4 has column 1 and row 1, so it stands at (0, -100)
  // as room 202; door 0 is room 301 and door 8 is room 103.
  const auto door = [&](int i) {
    const int column = i % kDoorsPerFloor;
    const int row = i / kDoorsPerFloor;
    const int roomNumber = (kFloors - row) * 100 + column + 1;
    return ui::Make<SpyDoorObject>(SpyDoorView, roomNumber) | ui::At(kFirstDoor + kDoorSpacing * Vec2{column, row}) |
           ITEM(game, spyDoorObjects, i);
  };
  return ui::Stack(ui::Repeat(kFloors * kDoorsPerFloor, door)) | ui::Fill;
}

// The two hearts lie on each other, and the clip moves just the one named "heart". The inked one
// stays behind as the mark of a lost life.
ui::View LifeMark(Sprite heart) {
  Clip lost("Lost");
  lost.On("heart")
      .Scale({{0, 1}, {0.2, 1.9, Ease::Out}})
      .Y({{0.2, 0}, {0.7, -140, Ease::In}})
      .Alpha({{0.3, 1}, {0.7, 0}});
  return ui::Stack(ui::Icon(heart, 112) | ui::Tint(theme::kInk), ui::Icon(heart, 112) | ui::Name("heart")) |
         ui::HasClip(lost);
}

ui::View Hud(SpyManager& game) {
  const auto life = [&](int i) { return LifeMark(kLifePicture) | ITEM(game, objLifes, i); };
  // Bonus hearts have their own list, indexed from 0 again. The row is built with 3 plus 2 marks,
  // however many lives the player has.
  const auto bonusLife = [&](int i) { return LifeMark(kBonusLifePicture) | ITEM(game, objBonusLifes, i); };
  ui::View combo = ui::Column(ui::Label("", theme::kBigNumber) | FIELD(game, txCombo),
                              ui::Label(Localize(Str::SpyCombo), theme::kOutlined)) |
                   ui::Rotate(-8) | ui::HasClip(theme::Bump());
  return ui::Stack(
             ScoreBoardView(FIELD(game, txScore), FIELD(game, txRound), theme::kBlue),
             ui::Row(ui::Repeat(SpyManager::kLives, life), ui::Repeat(SpyManager::kMostBonusLives, bonusLife)) |
                 ui::Gap(10) | ui::At(0, 1110),
             ui::Icon("Spy/Agent", 250) | ui::At(-490, 1150) | ui::Pivot(ui::kBottom) | ui::Plays(theme::Breathe()),
             std::move(combo) | ui::At(590, 1230) | FIELD(game, objCombo), PauseButtonView(game)) |
         ui::Fill;
}

// The water that a spy squirts runs down the screen.
ui::View HitFlash(SpyManager& game) {
  Clip flash("Flash");
  // The veil is gone after 0.35 s, while the water runs on to 0.9 s. One track moves the three
  // splashes, as they share the node "water".
  flash.On("veil").Alpha({{0, 1}, {0.35, 0}});
  flash.On("water")
      .Scale({{0, 0.4}, {0.12, 1, Ease::Out}})
      .Y({{0.12, 0}, {0.9, -260, Ease::In}})
      .Alpha({{0.15, 0.75}, {0.9, 0}});

  ui::View water = ui::Stack(ui::Icon("Spy/Splash", 900) | ui::At(-420, 560),
                             ui::Icon("Spy/Splash", 700) | ui::At(500, -20) | ui::Rotate(70),
                             ui::Icon("Spy/Splash", 800) | ui::At(-260, -700) | ui::Rotate(160));
  return ui::Stack(ui::Plate({theme::kAlert.WithAlpha(0.45f)}) | ui::Fill | ui::Name("veil"),
                   std::move(water) | ui::Name("water")) |
         ui::Fill | Fleeting(flash) | FIELD(game, animFailGroup);
}

ui::View Splash() {
  Clip shot("Shot");
  shot.On("sight").Scale({{0, 1.4}, {0.1, 1, Ease::Out}}).Alpha({{0.15, 1}, {0.3, 0}});
  shot.On("water").Scale({{0, 0.3}, {0.15, 1, Ease::Out}}).Alpha({{0.1, 0.9}, {0.3, 0}});
  // The tracks end at 0.3 s but a droplet lives 0.45 s. Without the longer length the effect would
  // hide with drops still in the air.
  shot.length = 0.5f;  // until the last drop has fallen
  return ui::Stack(ui::Icon("Spy/Splash", 280) | ui::Name("water"), CrosshairPicture(200) | ui::Name("sight"),
                   ui::Particles({.sprite = "Icon/droplet",
                                  .colors = {kWhite, kWater},
                                  .bursts = {{0, 8}},
                                  .size = 64,
                                  .life = 0.45f,
                                  .speed = 1100,
                                  .gravity = 1800})) |
         Fleeting(shot);
}

ui::View Play(SpyManager& game) {
  // The fade is done at 0.35 s, but the end is reported at 0.6 s, when the scale has settled.
  const Clip arrival = theme::FadeIn(0.35f).Scale({{0, 1.25}, {0.6, 1, Ease::Out}}).Event(0.6f, "OnAnimEnd");
  // The list runs from back to front: splashes and points cover the doors and the HUD, the hit
  // flash covers those, and the round banner lies over them all.
  return ui::Stack(ui::Backdrop("Spy/Hotel"), Doors(game), Hud(game),
                   TouchEffectsView(Splash) | FIELD(game, transRPFxGroup), ui::Stack() | FIELD(game, transScoreUIGroup),
                   HitFlash(game),
                   RoundBannerView(FIELD(game, txDPRound), "Spy/Agent", theme::kBlue) | FIELD(game, RoundGroup)) |
         ui::Fill | ui::Plays(arrival) | ui::Has<AnimEndEvent> | ui::Hidden | FIELD(game, animPlayIntro) |
         FIELD(game, objPlay);
}

ui::View SpyView(SpyManager& game) { return ui::Stack(ui::Backdrop("Spy/Night"), Intro(game), Play(game)); }

}  // namespace

ui::View SpyDoorScoreView(SpyDoorScore& score) {
  return ui::Stack(ui::Label("", theme::kBigNumber.Sized(104)) | ui::At(0, 80) | FIELD(score, txScore)) | ui::Float |
         ui::Size(500, 130) | Fleeting(theme::RiseAndFade()) | ui::Name("spyDoorScore");
}

void RegisterSpyGame() {
  // The scene is built when this function is called with its root, not at registration, and the
  // game gets its nodes then.
  RegisterScene(ESceneType::Ziz007, [](Node& root) { root.Add(ui::ScreenCanvas(ui::Make<SpyManager>(SpyView))); });
  RegisterFirstGuide<PopupBoxZiz007FirstGuide>(EGamePackType::Ziz007, SpyGuidePages);
}

}  // namespace zorvane
