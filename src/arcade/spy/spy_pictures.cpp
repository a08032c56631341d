/*
 * Draws the spy game's figures and composes them into the three guide pages. The lower functions
 * make single figures at fixed offsets, which the game's own views use too; the upper ones set
 * them in doorways with a sign and, where a tap is due, a hand.
 */
#include "arcade/spy/spy_pictures.h"

#include "foundation/theme/theme.h"
#include "foundation/widgets/guide_book.h"
#include "strings/spy.h"

namespace zorvane {
namespace {

constexpr Color kWallpaper = Rgb(0x47448A);

// Both pictures get the same size and offset from SpyPicture, so the hat lines up with the body.
ui::View HattedSpy(bool isRed, const char* state) {
  return ui::Stack(SpyPicture(isRed, state), SpyPicture(isRed, "Hat"));
}

// An open door with a sign below it, on the left or the right of a guide page.
ui::View Example(float side, ui::View occupant, StringId sign, Color color) {
  // With side -1 or 1 the door stands at x -300 or 300. The doorway reaches 310 below its middle,
  // so the sign's middle at -400 is 90 below the sill.
  return ui::Stack(DoorwayPicture(), occupant, theme::Tag(sign, color) | ui::Scale(1.6f) | ui::At(0, -400)) |
         ui::At(side * 300, 70);
}

ui::View Tapped(ui::View occupant) { return ui::Stack(occupant, TappingHand() | ui::At(70, -130)); }

ui::View SpiesPicture() {
  return ui::Stack(Example(-1, Tapped(HattedSpy(false, "Idle")), Str::SpyOneTap, theme::kInk),
                   Example(1, Tapped(HattedSpy(true, "Ready")), Str::SpyTwoTaps, theme::kRed));
}

ui::View FriendsPicture() {
  // Uses the same places as the game, so the guide shows the hostage where players will meet it.
  ui::View captive =
      ui::Stack(HattedSpy(false, "Idle") | ui::At(kCaptorPlace), HostagePicture() | ui::At(kHostagePlace));
  return ui::Stack(Example(-1, InnocentPicture("Tazzel"), Str::SpyHoldFire, theme::kTeal),
                   Example(1, std::move(captive), Str::SpyWait, theme::kOrange));
}

ui::View PointsPicture() {
  ui::View quick = ui::Stack(SpyPicture(false, "Die"), theme::Starburst("x2", theme::kPurple, 230) | ui::At(130, 200));
  return ui::Stack(Example(-1, std::move(quick), Str::SpyCombo, theme::kPurple),
                   Example(1, Tapped(BoxPicture()), Str::SpyKeepTapping, theme::kOrange));
}

}  // namespace

ui::View SpyPicture(bool isRed, const char* part) {
  // The picture's name is colour plus part: red with "Hat" gives "Spy/RedHat".
  return ui::Picture(Format("Spy/{0}{1}", isRed ? "Red" : "Black", part), 490, 508) | ui::At(0, -40);
}

ui::View HostagePicture() { return ui::Icon("Spy/Hostage", 390); }

ui::View InnocentPicture(const char* mascot) {
  return ui::Stack(ui::Icon(Format("Mascot/{0}_Happy", mascot), 400) | ui::At(0, -80) | ui::Plays(theme::Sway(5, 0.9f)),
                   ui::Icon("Icon/green-heart", 120) | ui::At(0, 190) | ui::Plays(theme::Pulse(0.2f, 0.6f)));
}

ui::View BoxPicture() {
  // The lid is a picture of its own so that the opening clip can lift it off the box.
  return ui::Stack(theme::Rays(560, kWhite), ui::Icon("Spy/Box", 380), ui::Icon("Spy/BoxLid", 380) | ui::Name("lid")) |
         ui::At(0, -90);
}

ui::View DoorwayPicture() { return ui::Picture("Spy/Doorway", kSpyDoorSize.x, kSpyDoorSize.y); }

ui::View CrosshairPicture(float size) { return ui::Icon("Spy/Crosshair", size); }

ui::Views SpyGuidePages() {
  return ui::Views::Of(GuidePage(SpiesPicture(), Str::SpyShootTitle, Str::SpyGuideShoot, kWallpaper),
                       GuidePage(FriendsPicture(), Str::SpySpareTitle, Str::SpyGuideSpare, kWallpaper),
                       GuidePage(PointsPicture(), Str::SpyPointsTitle, Str::SpyGuidePoints, kWallpaper));
}

}  // namespace zorvane
