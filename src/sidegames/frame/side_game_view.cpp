/*
 * Builds the screen shared by the side games out of the parts in a SideGameLook, and binds its
 * nodes to the fields that SideGame drives. The backdrop lies at the back, the play group starts
 * hidden in front of it, and the guide covers both until the start button hides it. Control
 * returns to the game through clip events: OnAnimEnd on the play group ends the intro, and on the
 * fail banner it closes the popup. Clip times and node names therefore belong to the game's flow
 * as well as to its look.
 */
#include "sidegames/frame/side_game_view.h"

#include "engine/draw/camera.h"
#include "foundation/widgets/guide_book.h"
#include "foundation/widgets/reward_widgets.h"
#include "strings/common.h"
#include "strings/side_games.h"

namespace zorvane {
namespace {

// Shared by the intro and the ready-go banner, so the banner is gone at the moment play begins.
constexpr float kIntroSeconds = 1.3f;
constexpr float kGoAt = 0.8f;
// Long enough to read when Lulo comes back.
constexpr float kFailSeconds = 3.2f;
constexpr float kBannerRoom = 270;  // a banner ad may lie along the bottom edge

// Moves the parts that PlayView names "stage", "status" and "controls"; a renamed part would no
// longer be matched. The last part is in place at 0.55 s, and the event waits until 1.3 s so that
// the banner can finish.
Clip IntroClip(const char* name) {
  return Clip(name)
      .On("stage")
      .Alpha({{0, 0}, {0.25, 1}})
      .On("status")
      .Y({{0, 600}, {0.45, 0, Ease::OutBack}})
      .On("controls")
      .Y({{0.1, -1400}, {0.55, 0, Ease::Out}})
      .Event(kIntroSeconds, "OnAnimEnd");
}

ui::View ReadyGoView() {
  // The first word slides in by 0.25 s, starts to leave at 0.65 s and is out at 0.8 s, just as the
  // second begins to grow. The strip itself folds away over the last 0.15 s.
  const Clip call = Clip("ReadyGo")
                        .ScaleY({{0, 0}, {0.15, 1, Ease::Out}, {kIntroSeconds - 0.15, 1}, {kIntroSeconds, 0, Ease::In}})
                        .On("ready")
                        .X({{0, -1300}, {0.25, 0, Ease::OutBack}, {kGoAt - 0.15, 0}, {kGoAt, 1400, Ease::In}})
                        .On("go")
                        .Scale({{kGoAt, 0}, {kGoAt + 0.18, 1, Ease::OutBack}})
                        .Event(kIntroSeconds, "OnActiveFalse");
  return ui::Stack(theme::Heading(Str::SideGameReady, theme::kTitle.Sized(190)) | ui::Name("ready"),
                   theme::Heading(Str::SideGameGo, theme::kBigNumber.Sized(240)) | ui::Name("go")) |
         ui::FillX | ui::Height(360) | ui::At(0, 150) | ui::Background({theme::kShade}) | ui::Plays(call) |
         ui::Has<AnimEndEvent>;
}

ui::View ShadeView(float alpha) {
  return ui::Plate({theme::kShade.WithAlpha(alpha)}) | ui::Fill | ui::Plays(theme::FadeIn());
}

// Stays hidden until SideGame::Win shows it through imgSuccessDone.
ui::View SuccessView() {
  ui::View banner = ui::Stack(theme::Rays(1900),
                              ui::Icon("Mascot/Lulo_Happy", 620) | ui::At(0, 250) | ui::Plays(theme::Bob(24, 0.5f)),
                              theme::Ribbon(Str::Success, theme::kGreen) | ui::At(0, -110) | ui::Scale(1.35f));
  return ui::Stack(ShadeView(0.5f), theme::Confetti(), std::move(banner) | ui::Plays(theme::PopIn())) | ui::Fill |
         ui::Hidden;
}

ui::View FailView(SideGame& game) {
  // The banner lands at 0.6 s and tips by 6 degrees between 0.7 and 1 s, then rests until the
  // event at 3.2 s. That event runs the handler which Awake gave to FailGroup, and the popup is
  // dismissed.
  const Clip drop = Clip("Fail")
                        .On("banner")
                        .Y({{0, 1900}, {0.6, 0, Ease::OutBounce}})
                        .Rotation({{0.7, 0}, {1, -6, Ease::OutBounce}})
                        .Event(kFailSeconds, "OnAnimEnd");
  ui::View banner =
      ui::Stack(ui::Icon("Icon/cloud-with-rain", 340) | ui::At(-130, 690) | ui::Plays(theme::Drift(20, 1)),
                ui::Icon("Mascot/Lulo_Sad", 620) | ui::At(0, 250),
                theme::Ribbon(Str::SideGameLost, theme::kBlue) | ui::At(0, -110) | ui::Scale(1.25f),
                theme::Tag("", theme::kInk, "Item/Clock") | ui::At(0, -330) | ui::Scale(1.4f) | ui::Hidden |
                    FIELD(game, txComeBack));
  return ui::Stack(ShadeView(0.68f), std::move(banner) | ui::Name("banner")) | ui::Fill | ui::Plays(drop) |
         ui::Has<AnimEndEvent> | ui::Hidden;
}

ui::View FactView(StringId name, ui::View value) {
  return ui::Row(theme::Note(name, theme::kSmall.Sized(50)), value) | ui::Gap(24) | ui::Size(590, 140) |
         ui::Background(theme::PaintCard, kWhite) | ui::Padding(24, 0, 24, 10);
}

ui::View GuideSheet(SideGame& game, SideGameLook& look) {
  return theme::Sheet(
      {.title = look.title, .close = ACTION(game, OnClickClose), .ribbon = look.color, .mascot = "Mascot/Lulo"},
      GuidePage(std::move(look.guidePicture), look.guideHeading, look.guideText),
      ui::Row(FactView(Str::SideGameDifficulty,
                       theme::Heading("", theme::kOutlined.Colored(theme::kGold)) | FIELD(game, txLevel)),
              FactView(Str::Reward, InlineRewardView()) | ui::Hidden | FIELD(game, objPrize)) |
          ui::Gap(theme::kGap),
      theme::Button(Str::Start, ACTION(game, OnClickGameStart), {.width = 700, .height = 200}) |
          ui::Plays(theme::Pulse(0.04f)));
}

ui::View PlayView(SideGame& game, SideGameLook& look) {
  ui::View status = ui::Column(theme::Ribbon(look.title, look.color), look.status) | ui::Gap(36) |
                    ui::Anchor(ui::kTop) | ui::Margin(theme::kMargin);
  ui::View controls = ui::Stack(look.controls) | ui::Anchor(ui::kBottom) | ui::Margin(0, kBannerRoom);
  // The order of the stack is the order of the layers: the outcome banners cover the game's own
  // front layer, and the close button comes last so that it stays within reach above them.
  ui::View play =
      ui::Stack(
          ui::Stack(look.stage) | ui::Fill | ui::Name("stage"), std::move(status) | ui::Name("status"),
          std::move(controls) | ui::Name("controls"), look.front, ReadyGoView(),
          SuccessView() | FIELD(game, imgSuccessDone), FailView(game) | FIELD(game, FailGroup),
          theme::CloseButton(ACTION(game, OnClickClose)) | ui::Anchor(ui::kTopRight) | ui::Margin(theme::kMargin, 60)) |
      ui::Fill | ui::Plays(IntroClip(look.introClip)) | ui::Has<AnimEndEvent> | ui::Hidden;
  // The game's clips go on the same node as the intro, where animPlay can play them by name and
  // their end events reach PlayGroup. WinAfterClip relies on both.
  for (const Clip& clip : look.clips) ui::HasClip(clip)(*play);
  return std::move(play) | FIELD(game, PlayGroup) | FIELD(game, animPlay) | ui::Name("animEndPlay");
}

}  // namespace

ui::View SideGameView(SideGame& game, SideGameLook look) {
  ui::View backdrop = ui::Stack(look.backdrop) | ui::Float | ui::Fill | ui::Plays(theme::FadeIn());
  return theme::Overlay(backdrop, PlayView(game, look), GuideSheet(game, look) | FIELD(game, objGuide));
}

ui::View StageBackdrop(Sprite picture) { return ui::Picture(picture, kCanvasSize.x, kCanvasSize.y) | ui::Float; }

// Shrinks the picture to 0.76 and shifts it so that height y lands in the middle. With y = 100 the
// point sits at 76 after scaling, and the offset of -76 brings it to 0.
ui::View GuideBackdrop(Sprite picture, float y) {
  constexpr float kScale = 0.76f;
  return StageBackdrop(picture) | ui::Scale(kScale) | ui::At(0, -y * kScale);
}

ui::View Actor(Sprite mascot, float size, Vec2 feet) {
  // The origin is at the bottom edge, so the feet stay on the point while the breathing clip
  // changes the figure above them.
  return ui::Icon(mascot, size) | ui::Origin(ui::kBottom) | ui::At(feet) | ui::Plays(theme::Breathe());
}

ui::View TimingButton(StringId caption, const ui::Command& command, Color color, Sprite icon) {
  // The button's own action is left empty and the command is attached to the press instead;
  // passing it in both places would run it twice for one tap.
  return theme::Button(caption, {}, {.color = color, .width = 900, .height = 270, .icon = icon}) | ui::OnPress(command);
}

}  // namespace zorvane
