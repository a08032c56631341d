/*
 * Places a falling note by the song's time, removes it once it is far below the ring, and builds
 * its view. RhythmNoteView fills in the lane, kind and length that the component's height and
 * length checks depend on, while dueTime has to be set separately before MoveTo means anything.
 */
#include "arcade/rhythm/rhythm_tab_note.h"

#include "foundation/theme/theme.h"

namespace zorvane {
namespace {

constexpr float kGoneBelow = -1200;
constexpr Vec2 kNoteSize{310, 150};
constexpr float kBodyWidth = 170;

ui::View Cap(Sprite picture) { return ui::Picture(picture, kNoteSize.x, kNoteSize.y); }

ui::View Body(Color color, Color edge, float length) {
  return ui::Plate({.color = color, .outline = 14, .outlineColor = edge}) | ui::Size(kBodyWidth, length) | ui::Float |
         ui::At(0, length / 2);
}

}  // namespace

void RhythmTabNote::MoveTo(double playTime) {
  // The difference is taken in double and only then narrowed. A note due at 10 s stands 500 units
  // above the judge point at 9.5 s and 500 below it at 10.5 s.
  GetNode().position.y = static_cast<float>(dueTime - playTime) * rhythm::kNoteSpeed;
}

bool RhythmTabNote::DestroyIfGone() {
  // The tail decides, so a long note lasts until its whole body has passed. A tap note has length
  // 0, and its tail is its head.
  if (HeightOf(true) >= kGoneBelow) return false;
  GetNode().Destroy();
  return true;
}

void RhythmTabNote::OnEffectSetActive(bool isActive) {
  // A tap note has no glow, so the reference is empty for it.
  if (objFxActive) objFxActive->SetActive(isActive);
}

Color LaneColor(bool isLeft) { return isLeft ? Rgb(0x36C5F0) : Rgb(0xFF6FAE); }

ui::View RhythmNoteView(RhythmTabNote& note, bool isLeft, ERhythmNote value, float length) {
  note.isLeft = isLeft;
  note.eRhythmNoteDetail = value;
  note.length = length;
  ui::View head = Cap(isLeft ? "Rhythm/NoteLeft" : "Rhythm/NoteRight");
  // IsLong reads the value stored just above, so the assignments must come first.
  if (!note.IsLong()) return ui::Stack(head);

  const Color color = LaneColor(isLeft);
  return ui::Stack(
      Body(color.WithAlpha(0.55f), color, length),
      Body(theme::kGold, kWhite, length) | ui::Plays(theme::Blink(0.15f)) | ui::Hidden | FIELD(note, objFxActive),
      Cap("Rhythm/NoteTail") | ui::At(0, length) | ui::Name("LE") | ui::Name("objEndPos"),
      std::move(head) | ui::Name("LS") | ui::Name("objStartPos"));
}

}  // namespace zorvane
