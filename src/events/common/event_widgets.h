// What the events' popups are made of: the illustrated head, its actors, the countdown and the row with a claim button.
#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "foundation/tables/common_tables.h"
#include "foundation/theme/caption.h"
#include "platform/date_time.h"

namespace zorvane {

// The room inside a sheet of the usual width.
inline constexpr float kSheetInnerWidth = 1268;
// The fill of the card that asks for the player's attention.
inline constexpr Color kHighlightedCard = Rgb(0xFFE68C);

// A framed picture across the sheet, with its children stacked on it.
ui::View EventBannerOf(Sprite picture, float height, ui::Views children);
template <class... Children>
ui::View EventBanner(Sprite picture, float height, Children&&... children) {
  return EventBannerOf(picture, height, ui::Views::Of(children...));
}

// A figure that stands and breathes on the bottom edge of a banner, `x` from its middle.
ui::View Actor(Sprite figure, float size, float x, float phase = 0);
// A bubble for the figure to its left, which may hold a picture before the words.
ui::View Speech(theme::Caption words, float width, ui::View picture = {});
// The two halves of a reward, for a slot that gives them names of its own.
ui::View RewardPicture(const FO_RewardData& reward, float size);
ui::View RewardAmount(const FO_RewardData& reward, float textSize);
// A reward's picture above its amount, without a card.
ui::View StackedRewardView(const FO_RewardData& reward, float size = 150);
// A tag with a clock. FIELD finds its Text.
ui::View CountdownView();
// Writes the time until `end` on such a tag, which is transparent while that end is years away or past.
void ShowCountdown(Text& label, DateTime end);
// The same, in words of its own.
void ShowCountdown(Text& label, DateTime end, const std::string& text);
ui::View Padlock(float size = 96);

// Scrolls a list on to the entry of that number, which lies at `offset`; a little more slowly for a later entry.
Routine GlideToEntry(Ref<ScrollView> list, int number, float offset);

enum class ClaimState { Locked, Waiting, Ready, Claimed };

// The base of a row or card whose reward is claimed by a button.
class ClaimRow : public Component {
 public:
  // Waiting shows none of the three controls.
  void ShowState(ClaimState state);
  // Shows it as claimed, with a burst of stars.
  void Celebrate();

  Ref<Node> btGet;
  Ref<Node> imgGetCheck;
  Ref<Node> imgLock;
  Ref<Node> fxClaimed;
};

// The row's button, tick and padlock, all in one place.
ui::View ClaimControls(ClaimRow& row, const ui::Command& claim, float width = 300, float height = 130);

// Pays a reward that no popup shows, with its sound. The caller saves.
void GrantWithSound(const FO_RewardData& reward);

}  // namespace zorvane
