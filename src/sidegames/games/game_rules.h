// The rules of the side games that need no screen.
#pragma once

#include <string>
#include <vector>

namespace zorvane {

// Deals the cone game's objects, three at a time and none twice. When fewer are left it deals those, and when none
// are left all are back.
class ObjectDeck {
 public:
  static constexpr int kChoices = 3;

  ObjectDeck(int firstId, int lastId) : iMinNumber(firstId), iMaxNumber(lastId) {}
  std::vector<int> Deal();

 private:
  int iMinNumber;
  int iMaxNumber;
  std::vector<int> undealt;
};

// Where the dynamite's countdown must be stopped. All its times are hundredths of a second.
struct FuseWindow {
  // Around the whole second of `targetSeconds`.
  static FuseWindow Around(float targetSeconds, float halfWidthSeconds);

  bool Holds(float countdown) const;
  // In the order that the countdown meets its ends: "9:50~8:50".
  std::string Text() const;

  int fMinTime = 0;
  int fMaxTime = 0;
};

// "12:07"
std::string FuseText(float countdown);

// How the rocket's height above the viewfinder's middle comes out on the photo, and where a good photo has it.
struct PhotoFrame {
  static constexpr float fPosYMin = -130;
  static constexpr float fPosYMax = 175;

  static float Ratio(float photoWidth, float aimWidth);
  static bool Holds(float photoHeight) { return photoHeight >= fPosYMin && photoHeight <= fPosYMax; }
};

// What the stopwatch shows.
struct WatchReading {
  static WatchReading At(float seconds);

  // With the last digit, which is the player's number, in cyan.
  std::string Text() const;

  int iMin = 0;
  int iSec = 0;
  int iMsFirst = 0;
  int iMsLast = 0;
};

}  // namespace zorvane
