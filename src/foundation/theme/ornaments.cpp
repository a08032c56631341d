/*
 * Paints signs and decorations from polygons, thick lines and sectors, and wraps each painter in a
 * view. StarPoints supplies the outlines of stars and stickers, and PaintRounded gives shapes
 * their round corners. Symbol and CheckMark first set a transform, because PaintSign works in its
 * own small units; the other painters use the rectangle directly. The colour given to a view
 * reaches its painter as the last argument.
 */
#include "foundation/theme/ornaments.h"

#include "engine/anim/particle_emitter.h"
#include "engine/draw/painter.h"
#include "foundation/theme/motions.h"

namespace zorvane::theme {
namespace {

// Goes round from the top in half steps, with even points on the outer radius and odd ones on the
// inner. Five tips give ten points, 36 degrees apart.
std::vector<Vec2> StarPoints(Vec2 centre, int tips, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 2 * tips; ++i)
    points.push_back(centre + Vec2::FromAngle(90 + i * 180.f / tips) * (i % 2 ? inner : outer));
  return points;
}

void PaintRounded(Painter& painter, const std::vector<Vec2>& points, Color color, float width, bool closed) {
  // An open line of n points has n - 1 pieces, so `!closed` ends the loop one earlier. A closed
  // one has n, and the modulo joins the last point to the first.
  for (std::size_t i = 0; i + !closed < points.size(); ++i)
    painter.Line(points[i], points[(i + 1) % points.size()], color, width);
  // The lines alone leave the middle empty. Together with the fill they make a polygon that is
  // larger by half the line width, with rounded corners.
  if (closed) painter.FillPolygon(points, color);
}

// Signs are drawn in a square of two units around the origin.
void PaintSign(Painter& painter, Sign sign, Color color, float edge) {
  // `edge` thickens the line on both sides: 0.22 makes 0.36 into 0.58, so 0.11 of ink shows around
  // the sign painted over it.
  const auto stroke = [&](const std::vector<Vec2>& points, float width = 0.36f) {
    PaintRounded(painter, points, color, width + edge, false);
  };
  const auto fill = [&](const std::vector<Vec2>& points) { PaintRounded(painter, points, color, 0.16f + edge, true); };
  // The triangle points right, and `heading` turns it counterclockwise in degrees: 90 is up, -90
  // down.
  const auto arrow = [&](float heading) {
    const Transform turn = Transform::Of({}, heading, {1, 1});
    fill({turn({0.72, 0}), turn({-0.48, 0.68}), turn({-0.48, -0.68})});
  };
  switch (sign) {
    case Sign::Cross:
      stroke({{-0.56, -0.56}, {0.56, 0.56}});
      return stroke({{-0.56, 0.56}, {0.56, -0.56}});
    case Sign::Plus:
      stroke({{-0.66, 0}, {0.66, 0}}, 0.42f);
      return stroke({{0, -0.66}, {0, 0.66}}, 0.42f);
    case Sign::Check:
      return stroke({{-0.64, 0}, {-0.2, -0.46}, {0.66, 0.5}});
    case Sign::Left:
      return arrow(180);
    case Sign::Right:
      return arrow(0);
    case Sign::Up:
      return arrow(90);
    case Sign::Down:
      return arrow(-90);
    case Sign::Pause:
      stroke({{-0.4, -0.56}, {-0.4, 0.56}}, 0.42f);
      return stroke({{0.4, -0.56}, {0.4, 0.56}}, 0.42f);
    case Sign::Star:
      // The top tip reaches 0.84 but the lower ones only about -0.68. Moving the centre down by
      // 0.06 evens that out to 0.78 and -0.74.
      return fill(StarPoints({0, -0.06}, 5, 0.84f, 0.42f));
    case Sign::Twinkle:
      // A twinkle has sharp tips and no ink, so the pass with an edge paints nothing.
      if (edge == 0) painter.FillPolygon(StarPoints({}, 4, 1, 0.26f), color);
      return;
  }
}

}  // namespace

ui::View Symbol(Sign sign, float size, Color color) {
  const auto paint = [sign](Painter& painter, const Rect& rect, Color tint) {
    if (!painter.IsVisible(rect)) return;
    // Maps the two-unit square onto the rectangle: at a size of 52 one unit is 26. Ink has to go
    // first, since the second pass covers all but its rim.
    painter.SetTransform(Transform::Of(rect.Centre(), 0, rect.Size() / 2));
    PaintSign(painter, sign, kInk, 0.22f);
    PaintSign(painter, sign, tint, 0);
  };
  return ui::Custom(paint, color) | ui::Size(size);
}

ui::View Tag(Caption caption, Color color, Sprite icon) {
  return ui::Row(icon ? ui::Icon(icon, 54) : ui::View(), ui::Label(caption.text, kTagText)) | ui::Gap(12) |
         ui::Padding(icon ? 10 : 28, 0, 28, 0) | ui::Height(68) | ui::MinSize(120, 0) | ui::Background({color, kRound});
}

ui::View Badge(Caption caption, Color color, float size) {
  // The text follows the size down to kLeastTextSize: 84 gives 46.2, but 50 would give 27.5 and
  // gets 36. The size is only a minimum width, so a long text stretches the circle into a pill.
  return ui::Stack(ui::Label(caption.text, kTagText.Sized(std::max(size * 0.55f, kLeastTextSize)))) |
         ui::Padding(size / 5, 0) | ui::Height(size) | ui::MinSize(size, 0) |
         ui::Background(
             [](Painter& painter, const Rect& rect, Color fill) {
               // Each layer leaves a ring of 6% of the height around the next: ink, then white,
               // then the fill. At 84 a ring is about 5 wide.
               painter.FillRect(rect, kInk, kRound);
               painter.FillRect(rect.Grown(-rect.Height() * 0.06f), kWhite, kRound);
               painter.FillRect(rect.Grown(-rect.Height() * 0.12f), fill, kRound);
             },
             color, Drawing::Reads::OnlyWhatItIsGiven);
}

ui::View RedDot(float size) {
  return Badge("!", kAlert, size) | ui::Pin(ui::kTopRight, -size / 4, -size / 4) | ui::Plays(Pulse(0.12f));
}

ui::View CheckMark(float size) {
  const auto tick = [](Painter& painter, const Rect& rect, Color color) {
    painter.SetTransform(Transform::Of(rect.Centre(), 0, rect.Size() * 0.27f));
    PaintSign(painter, Sign::Check, color, 0);
  };
  return Badge("", kGreen, size) | ui::Background(tick);
}

ui::View Starburst(Caption caption, Color color, float size) {
  const auto paint = [](Painter& painter, const Rect& rect, Color fill) {
    const auto points = StarPoints(rect.Centre(), 11, rect.Width() * 0.5f, rect.Width() * 0.41f);
    painter.FillPolygon(points, fill);
    painter.StrokePath(points, kInk, kOutline, true);
  };
  return ui::Stack(ui::Label(caption.text, kOutlined.Sized(size * 0.4f))) | ui::Size(size) | ui::Padding(size * 0.14f) |
         ui::Background(paint, color);
}

ui::View Rays(float diameter, Color color) {
  const auto paint = [](Painter& painter, const Rect& rect, Color tint) {
    constexpr float kPitch = 360.f / 14;
    // Each ray fills half of its pitch of about 25.7 degrees. The loop stops at 359 and not 360,
    // because the rounding of repeated additions could leave the sum just under 360 and paint a
    // fifteenth ray over the first.
    for (float angle = 0; angle < 359; angle += kPitch) {
      painter.FillSector(rect.Centre(), rect.Width() / 2, angle, angle + kPitch / 2, tint, tint.WithAlpha(0));
    }
  };
  return ui::Custom(paint, color) | ui::Size(diameter) | ui::Float | ui::Plays(Spin(24));
}

ui::View Glow(float diameter, Color color) {
  const auto paint = [](Painter& painter, const Rect& rect, Color tint) {
    // The outer colour is the tint itself without alpha, so the glow fades out without changing
    // its hue.
    painter.FillSector(rect.Centre(), rect.Width() / 2, 0, 360, tint, tint.WithAlpha(0));
  };
  return ui::Custom(paint, color) | ui::Size(diameter) | ui::Float;
}

ui::View Sparkles(Vec2 area, Color color) {
  // Shares of the area, measured from its middle: in an area of 400 by 200 the first star is at
  // (-168, 60).
  constexpr Vec2 kPlaces[] = {{-0.42, 0.3}, {0.3, 0.46}, {0.47, 0.16}, {-0.2, 0.5}, {-0.5, -0.12}};
  const auto sparkle = [&](int i) {
    // Each star gets another phase, or all five would twinkle at once.
    const Clip twinkle = Clip().Scale({{0, 0.15}, {0.8, 1}, {1.6, 0.15}}).Loop(0.37f * (i + 1));
    return Symbol(Sign::Twinkle, i % 2 ? 64 : 92, color) | ui::At(area * kPlaces[i]) | ui::Plays(twinkle);
  };
  return ui::Stack(ui::Repeat(std::size(kPlaces), sparkle)) | ui::Float;
}

ui::View Confetti() {
  return ui::Particles({.colors = {kRed, kBlue, kGold, kPink, kPurple, kTeal},
                        .bursts = {{0.05f, 40}, {0.25f, 24}},
                        .size = 48,
                        .life = 3,
                        .speed = 2300,
                        .spread = 140,
                        .gravity = 1000,
                        .spin = 360,
                        .area = {500, 0}});
}

ui::View StarBurstEffect(float reach, Color color) {
  // Where drag slows a particle in proportion to its speed, it travels speed / drag in all.
  // Multiplying by kDrag here therefore makes the distance come out as `reach`: 1300 / 5 = 260.
  constexpr float kDrag = 5;
  return ui::Particles({.sprite = "Ui/Twinkle",
                        .colors = {color, kWhite},
                        .bursts = {{0, 12}},
                        .size = reach * 0.4f,
                        .life = 0.7f,
                        .speed = reach * kDrag,
                        .drag = kDrag,
                        .spin = 120});
}

ui::View Sky(Color top, Color bottom) {
  return ui::Plate({.color = top, .bottom = bottom}) | ui::Float | ui::Fill | ui::Bleeds |
         ui::With(Rays(3600, kWhite.WithAlpha(0.16f)));
}

}  // namespace zorvane::theme
