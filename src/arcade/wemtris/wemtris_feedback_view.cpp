/*
 * Builds what the player sees of the feedback and hands each node to a field of WemtrisFeedback,
 * which decides when it shows. The faces share one place and start hidden, each in the vector
 * under its enum value. The full-screen effects are built once and kept, while the combo and
 * points pop-ups are components of their own whose empty labels are reached through txDefault.
 * Clips set the timing; those for passing faces end by raising OnWembelFaceDefault, which gives
 * the stage back.
 */
#include "arcade/frame/effects.h"
#include "arcade/wemtris/wemtris_feedback.h"
#include "engine/draw/painter.h"
#include "foundation/theme/theme.h"
#include "strings/wemtris.h"

namespace zorvane {
namespace {

using Face = EWemtrisWembelFace;

// Pops in within 0.25 s, swells slowly and fades over the last 0.25 s. With 0.9 it stays opaque
// until 0.65. `seconds` must be well above 0.25, or the keys would fall out of order.
Clip Cheer(float seconds) {
  return Clip("Cheer")
      .Scale({{0, 0.2}, {0.25, 1, Ease::OutBack}, {seconds, 1.08}})
      .Alpha({{seconds - 0.25, 1}, {seconds, 0}});
}

// Each hop takes 0.4 s, half up and half down. The event comes 0.3 s after the last landing: three
// hops land at 1.2 and the face is given back at 1.5.
Clip Jump(int times, float height) {
  Clip clip = Clip("Jump").Y({{0, 0}});
  for (int jump = 0; jump < times; ++jump) {
    // The Y track begun above is the clip's only one, so it is tracks[0]. The keys are appended in
    // order of time.
    clip.tracks[0].keys.push_back({jump * 0.4 + 0.2, height, Ease::Out});
    clip.tracks[0].keys.push_back({jump * 0.4 + 0.4, 0, Ease::In});
  }
  return clip.Event(times * 0.4f + 0.3f, "OnWembelFaceDefault");
}

// `size` sets only the words; the glow and the burst behind them keep their own sizes, so longer
// or larger words do not widen them.
ui::View Praise(StringId words, Color color, float size) {
  return ui::Stack(theme::Glow(620, color.WithAlpha(0.6f)), theme::StarBurstEffect(460, color),
                   ui::Label(Localize(words), theme::kBigNumber.Sized(size).Colored(color)));
}

void PaintScreenGlow(Painter& painter, const Rect& rect, Color color) {
  constexpr int kRings = 6;
  constexpr float kRingWidth = 14;
  for (int ring = 0; ring < kRings; ++ring) {
    // A stroke straddles its rectangle, so each ring sits half a width further in and the bands
    // meet without overlapping. The insets run 7, 21, up to 77, and the alpha falls from 0.7 at
    // the edge to about 0.12.
    painter.StrokeRect(rect.Grown(-(ring + 0.5f) * kRingWidth), color.WithAlpha(0.7f * (kRings - ring) / kRings),
                       kRingWidth);
  }
}

}  // namespace

ui::View WemtrisFacesView(WemtrisFeedback& feedback) {
  const auto face = [&](Face which, const char* picture, const Clip& clip, const char* emote = nullptr) {
    // A face without an emote gets an empty view here, so that the stack below is built the same
    // way for each.
    ui::View sign = emote
                        ? ui::Icon(emote, 130) | ui::Pin(ui::kTopLeft, 20, -110) | ui::Plays(theme::Pulse(0.15f, 0.6f))
                        : ui::View();
    return ui::Stack(ui::Picture(picture, 270, 344), sign) | ui::Pivot(ui::kBottom) | ui::Plays(clip) |
           ui::OnEvent(ACTION(feedback, OnWembelFaceDefault)) | ui::Hidden |
           ITEM(feedback, uiWemtrisWembelFaces, static_cast<int>(which));
  };
  // Sinks to 0.86 of its height by 0.4, holds until 1, and is upright again at 1.3, just as the
  // event fires.
  const Clip sigh = Clip("Sigh").ScaleY({{0, 1}, {0.4, 0.86}, {1, 0.86}, {1.3, 1}}).Event(1.3, "OnWembelFaceDefault");
  return ui::Stack(face(Face::Idle, "Mascot/Nubb", theme::Breathe()),
                   face(Face::Combo, "Mascot/Nubb_Happy", theme::Sway(7, 0.8f), "Icon/fire"),
                   face(Face::End, "Mascot/Nubb_Sad", theme::Breathe(0.7f), "Icon/cloud-with-rain"),
                   face(Face::Idle2, "Mascot/Nubb_Sad", sigh, "Icon/droplet"),
                   face(Face::Good, "Mascot/Nubb_Happy", Jump(1, 50), "Icon/thumbs-up"),
                   face(Face::Great, "Mascot/Nubb_Happy", Jump(2, 70), "Icon/sparkles"),
                   face(Face::Excellent, "Mascot/Nubb_Happy", Jump(3, 90), "Icon/sparkling-heart"),
                   face(Face::Unbelievable, "Mascot/Nubb_Surprised", Jump(5, 110), "Icon/crown"));
}

ui::View WemtrisShakeButtonView(WemtrisFeedback& feedback) {
  // The cross is a separate node, so the feedback can switch it without rebuilding the button.
  return theme::RoundButton("Icon/vibration-mode", ACTION(feedback, OnCameraShakeOnOff), theme::kPurple) |
         ui::With(theme::Symbol(theme::Sign::Cross, 90, theme::kAlert) | ui::Pin(ui::kBottomRight, -24, 30) |
                  FIELD(feedback, objScrennShakeOff));
}

ui::View WemtrisEffectsView(WemtrisFeedback& feedback) {
  const auto lines = [&](int index, StringId words, Color color) {
    // The words grow by 10 with each index, from 130 to 170.
    return Praise(words, color, 130 + 10 * index) | ui::Float | Fleeting(Cheer(1.1f)) | ui::Name("objFeedBack") |
           ITEM(feedback, uiWemtrisLineEffects, index);
  };
  const Clip flash = Clip("Flash").Alpha({{0, 0}, {0.12, 1}, {0.7, 0}});
  return ui::Stack(
             ui::Custom(PaintScreenGlow, theme::kGold) | ui::Fill | Fleeting(flash) | FIELD(feedback, animComboScreen),
             ui::Stack(theme::Rays(1500), theme::Confetti(),
                       theme::Ribbon(Str::WemtrisAllClear, theme::kGreen) | ui::Scale(1.3f)) |
                 Fleeting(Cheer(2.2f)) | ui::At(0, 60) | FIELD(feedback, objAllClearGroup),
             Praise(Str::WemtrisUnbelievable, theme::kPink, 190) | Fleeting(Cheer(2.2f)) | ui::At(0, 420) |
                 FIELD(feedback, objUnbelievableGroup),
             lines(0, Str::WemtrisGood, theme::kGreen), lines(1, Str::WemtrisGreat, theme::kBlue),
             lines(2, Str::WemtrisExcellent, theme::kOrange), lines(3, Str::WemtrisAmazing, theme::kPink),
             lines(4, Str::WemtrisFantastic, theme::kGold), ui::Stack() | FIELD(feedback, popupLayer)) |
         ui::Fill | ui::Order(2);
}

// It has risen out of the way by the time the points appear in its place.
ui::View WemtrisComboView() {
  return ui::Make<WemtrisUIFeedBack>([](WemtrisUIFeedBack& popup) {
    // The rise waits for the 0.25 s pop-in, climbs quickly to 230 by 0.55, then drifts to 300
    // while Cheer fades it.
    return ui::Label("", theme::kBigNumber.Sized(150)) | ui::Size(900, 200) | ui::Rotate(7) | ui::Float |
           ui::Name("objCombo") | ui::Name("objCombos") | FIELD(popup, txDefault) |
           Fleeting(Cheer(1.1f).Y({{0.25, 0}, {0.55, 230}, {1.1, 300}}));
  });
}

ui::View WemtrisScoreAddView() {
  return ui::Make<WemtrisUIFeedBack>([](WemtrisUIFeedBack& popup) {
    return ui::Label("", theme::kTitle.Sized(110)) | ui::Size(440, 140) | ui::Float | ui::Name("objScoreAdd") |
           ui::Name("objScoreAdds") | FIELD(popup, txDefault) | Fleeting(Cheer(0.9f).Y({{0, 0}, {0.9, 90, Ease::Out}}));
  });
}

}  // namespace zorvane
