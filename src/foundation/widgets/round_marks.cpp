/*
 * Stacks a hidden gold star on a dull one in each socket, with a landing clip and a burst that
 * belong to the gold star.
 */
#include "foundation/widgets/round_marks.h"

#include "foundation/theme/theme.h"

namespace zorvane {

ui::View RoundMarksView(std::vector<Ref<Node>>& stars, int rounds) {
  constexpr float kSocketSize = 112;
  const auto socket = [&](int) {
    const Clip land = Clip("Land").Scale({{0, 2.6}, {0.25, 1, Ease::OutBack}}).Rotation({{0, -120}, {0.25, 0}});
    ui::View star = ui::Stack(theme::StarBurstEffect(170),
                              theme::Symbol(theme::Sign::Star, kSocketSize, theme::kGold) | ui::Plays(land));
    // The reference is taken before star is moved into the socket. Stars are appended, so stars[i]
    // belongs to round i only if the vector came in empty.
    stars.push_back(*star);
    return ui::Stack(theme::Symbol(theme::Sign::Star, kSocketSize * 0.9f, theme::kTrack),
                     std::move(star) | ui::Name("objClears") | ui::Hidden) |
           ui::Size(kSocketSize);
  };
  return ui::Row(ui::Repeat(rounds, socket)) | ui::Gap(18) | ui::Padding(36, 14) |
         ui::Background(
             {.color = theme::kCream, .radius = kRound, .outline = theme::kOutline, .outlineColor = theme::kInk});
}

}  // namespace zorvane
