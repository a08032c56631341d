// The cartoon that tells why the Wembels must be caught: a strip of four panels, which come to life one by one.
#include "foundation/audio/audio_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/catch_params.h"
#include "foundation/theme/theme.h"
#include "hunt/catch/popups/catch_popups.h"
#include "strings/common.h"
#include "strings/quests.h"

namespace zorvane {

// Start sets the sounds going by timers, while the panels move by their own clips; both take their
// times from StartOf. An event in the view's fade-in ends the show through OnAnimEnd, and the skip
// button ends it sooner through OnClickClose.
class PopupBoxCatchModeToon : public ChainedPopup<PopupBoxCatchModeToonParam> {
 public:
  void Start() override;
  void OnAnimEnd();
};

namespace {

// The sounds and the end of the show go by this count, so it has to match the panels that
// CartoonView puts in its column.
constexpr int kPanels = 4;
constexpr Vec2 kPanelSize{1440, 600};
constexpr float kPanelSeconds = 2.5f;
constexpr double kLingerSeconds = 0.5;
constexpr Color kNight = Rgb(0x7F78C8);

// Panels 0 to 3 appear at 0.2, 2.7, 5.2 and 7.7 seconds. Asked for panel 4, which does not exist,
// it gives 10.2, the end of the last panel's turn.
constexpr float StartOf(int panel) { return 0.2f + panel * kPanelSeconds; }

// The clip, timed from the moment at which that panel appears.
ui::Modifier In(int panel, Clip clip) { return ui::Plays(clip.Delayed(StartOf(panel))); }

// Even panels slide in from the left and odd ones from the right, and they come to rest 24 off the
// middle on that side, which makes the strip zigzag. The caption pops in 0.4 seconds after its
// panel.
ui::View Panel(int index, StringId words, Vec2 wordsAnchor, ui::Views scene) {
  const float side = index % 2 ? 1 : -1;
  ui::View caption =
      ui::Stack(ui::Label(Localize(words), theme::kLabel.Sized(56))) | ui::Padding(36, 16) |
      ui::Background({.color = theme::kCream, .radius = 24, .outline = theme::kOutline, .outlineColor = theme::kInk}) |
      ui::Anchor(wordsAnchor) | ui::Margin(36, -20) | In(index, theme::PopIn().Delayed(0.4f));
  // Order matters here: a white border 14 wider all round, the clipped scene, the ink frame over
  // the scene's edge, then the caption, which lies outside the clipped part so that it can stick
  // out over the top.
  return ui::Stack(ui::Plate({kWhite, 36}) | ui::Float | ui::Fill | ui::Margin(-14),
                   ui::Stack(scene) | ui::Fill | ui::Margin(10) | ui::Clipped,
                   ui::Plate({.color = kClear, .radius = 26, .outline = 14, .outlineColor = theme::kInk}) | ui::Float |
                       ui::Fill,
                   caption) |
         ui::Size(kPanelSize.x, kPanelSize.y) |
         In(index, Clip().Alpha({{0, 0}, {0.15, 1}}).X({{0, side * 700}, {0.4, side * 24, Ease::OutBack}}));
}

ui::View BookIsDone() {
  const Clip cheer =
      Clip().Y({{0.6, 0}, {0.85, 70, Ease::Out}, {1.1, 0, Ease::In}, {1.3, 50, Ease::Out}, {1.5, 0, Ease::In}});
  return Panel(0, Str::ToonPanel1, ui::kTopLeft,
               ui::Views::Of(ui::Backdrop("Catch/Kitchen"),
                             ui::Stack(theme::Rays(760), theme::Sparkles({380, 340}), ui::Picture("Catch/Book", 220)) |
                                 ui::At(210, 10) | In(0, theme::PopIn().Delayed(0.5f)),
                             ui::Icon("Mascot/Brindlow_Happy", 440) | ui::At(-150, -50) | In(0, cheer)));
}

ui::View Theft() {
  const Clip tiptoe = Clip()
                          .X({{0.3, 600}, {1.2, 0, Ease::Out}, {1.6, 0}, {2.2, -480}})
                          .Y({{0.3, 0}, {0.45, 40}, {0.6, 0}, {0.75, 40}, {0.9, 0}, {1.05, 40}, {1.2, 0}});
  // The book lifts and tilts while the thief stands still, then has the same X keys as tiptoe from
  // 1.6 to 2.2, so that the two move off as one. Change both together.
  const Clip snatched =
      Clip().X({{1.6, 0}, {2.2, -480}}).Y({{1.3, 0}, {1.5, -50, Ease::OutBack}}).Rotation({{1.3, 0}, {1.5, 18}});
  return Panel(
      1, Str::ToonPanel2, ui::kTopRight,
      ui::Views::Of(ui::Backdrop("Catch/Kitchen") | ui::Tint(kNight),
                    ui::Stack(theme::Glow(800, theme::kGold.WithAlpha(0.6f)), ui::Icon("Catch/WembelShades", 400)) |
                        ui::At(430, -70) | In(1, tiptoe),
                    ui::Picture("Catch/Book", 200) | ui::At(220, 0) | In(1, snatched)));
}

ui::View Scattering() {
  const auto page = [](int i) {
    constexpr Vec2 kLandings[] = {{-600, 130}, {-330, 170}, {-110, 90}, {170, 190}, {380, 110}, {610, 170}};
    const Vec2 way = kLandings[i];
    // A page is placed where it lands, and the clip starts it at minus that offset, which is the
    // middle of the panel. Page 0 lands at (-600, 130), so it starts 600 to the right and 130
    // down, and its tilt ends at -600 / 24 = -25.
    const Clip flight = Clip()
                            .X({{0.3, -way.x}, {1.5, 0, Ease::Out}})
                            .Y({{0.3, -way.y}, {1.2, 0, Ease::Out}})
                            .Rotation({{0.3, way.x}, {1.5, way.x / 24, Ease::Out}})
                            .Scale({{0.3, 0}, {0.6, 1}});
    return ui::Stack(ui::Picture("Catch/Page", 110) | ui::Plays(theme::Sway(14, 1.6f, i * 0.3f))) | ui::At(way) |
           In(2, flight);
  };
  // Starting at -x sends the runaways out from the middle too. The one at 0 stays there and is
  // stacked last, so the other two come out from behind him.
  const auto runaway = [](Sprite disguise, float x) {
    return ui::Stack(ui::Icon(disguise, 270) | ui::Plays(theme::Bob(18, 0.5f, std::abs(x) / 700))) | ui::At(x, -140) |
           In(2, Clip().X({{0.4, -x}, {1.6, 0, Ease::Out}}));
  };
  return Panel(2, Str::ToonPanel3, ui::kTopLeft,
               ui::Views::Of(ui::Backdrop("Catch/Street"), ui::Repeat(6, page), runaway("Catch/WembelHat", -460),
                             runaway("Catch/WembelCrown", 460), runaway("Catch/WembelShades", 0)));
}

ui::View Resolve() {
  // The entries follow one another: Grumbo rises from 0.2, the net swings up from 0.6, Brindlow
  // comes from the left at 0.8 and the Wembel from the right at 1.4.
  const Clip raise = Clip().Rotation({{0.6, -80}, {1, 0, Ease::OutBack}}).Scale({{0.6, 0}, {0.8, 1}});
  return Panel(3, Str::ToonPanel4, ui::kTopRight,
               ui::Views::Of(ui::Plate({.color = theme::kOrange, .bottom = theme::kGold}) | ui::Fill,
                             theme::Rays(2000, kWhite.WithAlpha(0.6f)),
                             ui::Picture("Catch/Net", 360) | ui::Pivot({0.1, 0.05}) | ui::At(300, -10) | In(3, raise),
                             ui::Icon("Mascot/Grumbo", 560) | ui::At(-80, -30) |
                                 In(3, Clip().Y({{0.2, -520}, {0.6, 0, Ease::OutBack}})),
                             ui::Icon("Mascot/Brindlow_Surprised", 340) | ui::At(-530, -130) |
                                 In(3, Clip().X({{0.8, -400}, {1.2, 0, Ease::Out}})),
                             ui::Icon("Mascot/Wembel_Surprised", 260) | ui::At(610, -200) | ui::Rotate(22) |
                                 In(3, Clip().X({{1.4, 300}, {1.7, 0, Ease::Out}}))));
}

ui::View CartoonView(PopupBoxCatchModeToon& popup) {
  return ui::Stack(theme::Sky(Rgb(0x33245C), Rgb(0x6A4FB8)),
                   ui::Column(BookIsDone(), Theft(), Scattering(), Resolve()) | ui::Gap(56) | ui::Anchor(ui::kTop) |
                       ui::Margin(0, 90, 0, 0),
                   theme::Button(Str::Skip, ACTION(popup, OnClickClose),
                                 {.color = theme::kBlue, .width = 340, .height = 130}) |
                       ui::Anchor(ui::kBottomRight) | ui::Margin(theme::kMargin)) |
         ui::Fill | ui::Blocks | ui::Plays(theme::FadeIn().Event(StartOf(kPanels), "OnAnimEnd")) |
         ui::OnEvent(ACTION(popup, OnAnimEnd));
}

}  // namespace

void PopupBoxCatchModeToon::Start() {
  constexpr const char* kSounds[kPanels] = {"SFX/Common/Common_SFX_Reward", "SFX/FindWembel/FW_SFX_FindBack01",
                                            "SFX/Common/Common_SFX_Fail", "SFX/Common/Common_SFX_Fanfare"};
  AudioManager::Instance().PlayBGM("");
  for (int panel = 0; panel < kPanels; ++panel) {
    // The lambda takes its own copy of the sound pointer, since it runs after the loop is over.
    AfterReal(StartOf(panel), [sound = kSounds[panel]] { AudioManager::Instance().PlaySFX(sound); });
  }
}

void PopupBoxCatchModeToon::OnAnimEnd() {
  // The last panel stays half a second more, so a show that is not skipped closes at about 10.7
  // seconds.
  AfterReal(kLingerSeconds, [this] { Dismiss(); });
}

void RegisterCatchCartoon() { RegisterPopup<PopupBoxCatchModeToon>(PopupBoxType::PopupBoxCatchModeToon, CartoonView); }

}  // namespace zorvane
