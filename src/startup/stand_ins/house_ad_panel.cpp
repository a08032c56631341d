/*
 * Draws the house ads and runs the full-screen one. PanelView builds the panel and fills its
 * fields, Update then holds the game's time at zero and counts in real time, and OnClickClose
 * gives the time back and reports whether a reward was earned. The banner has no state and leaves
 * the game running. Both take their words, pictures and color from the same campaign table.
 */
#include "startup/stand_ins/house_ad_panel.h"

#include <cmath>

#include "engine/core/time.h"
#include "strings/common.h"
#include "strings/online.h"

namespace zorvane {
namespace {

// 320 x 50 density-independent pixels, on a screen that is 768 of them high.
constexpr Vec2 kBannerSize{1200, 187.5f};

// One ad's content. The first two props also appear on the banner, while the poster uses all four.
struct Campaign {
  StringId headline;
  StringId slogan;
  const char* mascot;
  const char* props[4];
  Color color;
};

constexpr Campaign kCampaigns[] = {
    {Str::AdShopHeadline,
     Str::AdShopSlogan,
     "Mascot/Lulo_Happy",
     {"Item/Tool2", "Item/Tool3", "Item/Coupon", "Item/Clock"},
     theme::kPurple},
    {Str::AdArcadeHeadline,
     Str::AdArcadeSlogan,
     "Mascot/Tazzel_Happy",
     {"Icon/joystick", "Icon/trophy", "Item/Coin", "Item/Volt"},
     theme::kBlue},
    {Str::AdTeaHeadline,
     Str::AdTeaSlogan,
     "Mascot/Grumbo_Happy",
     {"Icon/teapot", "Icon/shortcake", "Icon/cookie", "Icon/hot-beverage"},
     theme::kTeal},
};

// Wraps around, so the caller can keep counting up: with three campaigns, turn 4 gives index 1.
// The result refers to the constant table and stays valid.
const Campaign& CampaignOf(int turn) { return kCampaigns[turn % std::size(kCampaigns)]; }

ui::View Poster(const Campaign& campaign) {
  // One place for each entry of Campaign::props. The loop below runs over the places, so a fifth
  // place would read past the end of props.
  constexpr Vec2 kPropPlaces[] = {{-540, 330}, {540, 380}, {-560, -260}, {560, -220}};
  const auto prop = [&](int i) {
    // Even props lean by 12 and odd ones by -12, and the last Bob argument runs 0, 0.3, 0.6, 0.9,
    // so that no two get the same motion.
    return ui::Icon(campaign.props[i], 270) | ui::At(kPropPlaces[i]) | ui::Rotate(i % 2 ? -12 : 12) |
           ui::Plays(theme::Bob(24, 2, i * 0.3f));
  };
  ui::View picture =
      ui::Stack(theme::Glow(1500), theme::Sparkles({1000, 1000}), ui::Repeat(std::size(kPropPlaces), prop),
                ui::Icon(campaign.mascot, 760) | ui::Plays(theme::Breathe())) |
      ui::Size(1400, 1100);
  return ui::Column(ui::Label(Localize(campaign.headline), theme::kTitle.Sized(150)) | ui::Plays(theme::Pulse(0.03f)),
                    picture, ui::Label(Localize(campaign.slogan), theme::kOutlined.Sized(80).Wrapped())) |
         ui::Gap(50) | ui::Width(1460);
}

// Countdown and button share one spot at the bottom, and only one of them shows at first: a
// rewarded ad starts with the countdown, any other with the button. The corner cross and the
// button call the same OnClickClose.
ui::View PanelView(HouseAdPanel& panel, const Campaign& campaign, bool isRewarded) {
  panel.isRewarded = isRewarded;
  ui::View countdown = ui::Column(theme::Bar(theme::kGold, 110, "") | ui::Width(1000) | FIELD(panel, countdownGauge) |
                                      FIELD(panel, txCountdown),
                                  ui::Label(Localize(Str::AdCloseEarlyWarning), theme::kOutlined.Sized(52))) |
                       ui::Gap(24) | FIELD(panel, objCountdown);
  ui::View done = theme::Button(isRewarded ? Str::Claim : Str::Continue, ACTION(panel, OnClickClose),
                                {.width = 700, .height = 210}) |
                  FIELD(panel, btAdDone);
  (isRewarded ? done : countdown)->Hide();
  ui::View poster = Poster(campaign) | ui::At(0, 100) | ui::OnClick(ACTION(panel, OnClickAd));
  return ui::Stack(theme::Sky(theme::Lighter(campaign.color), theme::Darker(campaign.color)), poster,
                   theme::Tag(Str::StandInAd) | ui::Scale(1.3f) | ui::Anchor(ui::kTopLeft) | ui::Margin(110, 100),
                   theme::CloseButton(ACTION(panel, OnClickClose)) | ui::Anchor(ui::kTopRight) | ui::Margin(60) |
                       ui::Name("btAdClose"),
                   ui::Stack(countdown, done) | ui::Anchor(ui::kBottom) | ui::Margin(0, 220)) |
         ui::Blocks | ui::Clipped;
}

}  // namespace

void HouseAdPanel::Update() {
  // Asked in every frame, since a scene change sets the game's time going again.
  if (Time::Scale() != 0) gameTimeScale = Time::Scale();
  // Must follow the line that remembers the scale, or the zero set here would be all there is to
  // go back to.
  Time::SetScale(0);

  // Real time, because game time stands still while the scale is zero.
  secondsShown += Time::RealDelta();
  if (!isRewarded) return;
  // After 3.2 seconds, 1.8 are left and the text says 2. Once nothing is left, the button takes
  // the countdown's place.
  const float left = kCountdownSeconds - secondsShown;
  countdownGauge->SetProgress(secondsShown, kCountdownSeconds);
  txCountdown->SetText(Localize(Str::AdRewardIn, static_cast<int>(std::ceil(left))));
  objCountdown->SetActive(left > 0);
  btAdDone->SetActive(left <= 0);
}

// A scale that something else has set since the last Update is kept. The reward needs the full
// five seconds, so leaving at 4.9 fires false, as does closing an ad without a reward. Firing
// comes last, since the subscriber in HouseAds destroys the canvas that holds this panel.
void HouseAdPanel::OnClickClose() {
  if (Time::Scale() == 0) Time::SetScale(gameTimeScale);
  onClosed.Fire(isRewarded && secondsShown >= kCountdownSeconds);
}

ui::View HouseAdPanelView(int campaign, bool isRewarded) {
  return ui::Make<HouseAdPanel>(PanelView, CampaignOf(campaign), isRewarded);
}

ui::View HouseBannerView(int campaign, bool isTop, const ui::Command& click) {
  const Campaign& shown = CampaignOf(campaign);
  ui::View words = ui::Column(ui::Label(Localize(shown.headline), theme::kOutlined.Sized(62)),
                              ui::Label(Localize(Str::StandInAd), theme::kTagText.Sized(38))) |
                   ui::Grow;
  return ui::Stack(
      ui::Row(ui::Icon(shown.mascot, 150), words, ui::Icon(shown.props[0], 120), ui::Icon(shown.props[1], 120)) |
      ui::Gap(20) | ui::Padding(40, 0) | ui::Size(kBannerSize.x, kBannerSize.y) |
      ui::Background({.color = shown.color,
                      .radius = 28,
                      .bottom = theme::Darker(shown.color),
                      .outline = theme::kOutline,
                      .outlineColor = theme::kInk}) |
      ui::Anchor(isTop ? ui::kTop : ui::kBottom) | ui::Margin(0, 16) | ui::OnClick(click) | ui::Name("HouseBanner"));
}

}  // namespace zorvane
