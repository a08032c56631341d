/*
 * Holds the arithmetic of the side games apart from their screens: dealing objects, judging and
 * writing the fuse's time, sizing a photo and splitting up a stopwatch time. ObjectDeck keeps
 * state between calls, while the rest work from their arguments or their own fields.
 */
#include "sidegames/games/game_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "platform/format.h"

namespace zorvane {
namespace {

constexpr int kHundredths = 100;
constexpr int kSecondsPerMinute = 60;

int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::vector<int> ObjectDeck::Deal() {
  // Refilling waits until the deck is empty, so an object cannot come back early. With ids 1 to 79
  // there are 26 deals of three, then one of a single object, and the next call shuffles anew.
  if (undealt.empty()) {
    undealt.resize(iMaxNumber - iMinNumber + 1);
    std::iota(undealt.begin(), undealt.end(), iMinNumber);
    Random::Shuffle(undealt);
  }
  const std::size_t count = std::min<std::size_t>(kChoices, undealt.size());
  const std::vector<int> dealt(undealt.end() - count, undealt.end());
  undealt.resize(undealt.size() - count);
  return dealt;
}

FuseWindow FuseWindow::Around(float targetSeconds, float halfWidthSeconds) {
  // A target of 9.7 seconds becomes 900, and with half a second to either side the window is 850
  // to 950.
  const float target = std::trunc(targetSeconds) * kHundredths;
  const float reach = halfWidthSeconds * kHundredths;
  return {RoundHalfToEven(target - reach), RoundHalfToEven(target + reach)};
}

bool FuseWindow::Holds(float countdown) const {
  // The display rounds down and the verdict to the nearest, so whatever still reads as the upper end must count.
  constexpr int kGrace = 1;
  // For an upper end of 950, a countdown of 950.9 still reads 9:50 but rounds to 951, which the
  // grace lets in.
  const int stop = RoundHalfToEven(countdown);
  return stop >= fMinTime && stop <= fMaxTime + kGrace;
}

std::string FuseWindow::Text() const { return FuseText(fMaxTime) + "~" + FuseText(fMinTime); }

std::string FuseText(float countdown) {
  const int whole = static_cast<int>(countdown);
  return Format("{0}:{1:00}", whole / kHundredths, whole % kHundredths);
}

float PhotoFrame::Ratio(float photoWidth, float aimWidth) {
  constexpr float kAimBorderShare = 0.15428571f;
  // The border is taken off the aim's width first, so the ratio compares the photo with the
  // opening inside it. The aim's width must not be zero.
  return photoWidth / (aimWidth * (1 - kAimBorderShare));
}

WatchReading WatchReading::At(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int hundredths = static_cast<int>((seconds - whole) * kHundredths);
  // 75.25 seconds gives 1, 15, 2 and 5.
  return {whole / kSecondsPerMinute, whole % kSecondsPerMinute, hundredths / 10, hundredths % 10};
}

std::string WatchReading::Text() const {
  return Format("{0:00}:{1:00}.{2}<color=#00ffff>{3}</color>", iMin, iSec, iMsFirst, iMsLast);
}

}  // namespace zorvane
