/*
 * Gathers the registrations of the quest popups into one call and draws the experience icon that
 * the item and payout popups share.
 */
#include "hunt/quests/popups/quest_popups.h"

#include <algorithm>

#include "foundation/theme/theme.h"

namespace zorvane {

void RegisterQuestPopups() {
  RegisterChapterPopups();
  RegisterEpisodeIntro();
  RegisterItemPopup();
  RegisterPayoutPopups();
  RegisterWaitPopup();
}

// The letters scale with the star but never drop below theme::kLeastTextSize.
ui::View ExpIcon(float size) {
  return ui::Stack(theme::Symbol(theme::Sign::Star, size, theme::kPurple),
                   ui::Label("XP", theme::kOutlined.Sized(std::max(size * 0.32f, theme::kLeastTextSize))) |
                       ui::At(0, -size * 0.04f));
}

}  // namespace zorvane
