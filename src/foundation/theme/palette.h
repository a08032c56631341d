// The colours, text styles and spacings of the interface: a sunny toy town, outlined in ink and never in black.
#pragma once

#include "engine/draw/text.h"

namespace zorvane::theme {

inline constexpr Color kInk = Rgb(0x43305A);
inline constexpr Color kFaintInk = Rgb(0x8F7883);
inline constexpr Color kCream = Rgb(0xFFF6E0);
inline constexpr Color kFrame = Rgb(0xFFBE5C);
inline constexpr Color kWell = Rgb(0xE3C995);
inline constexpr Color kGold = Rgb(0xFFC933);
inline constexpr Color kAlert = Rgb(0xF23B4B);
inline constexpr Color kTrack = Rgb(0x5E4A7C);  // the empty part of a gauge
inline constexpr Color kShade = Rgb(0x241538, 0.68f);
inline constexpr Color kShadow = kInk.WithAlpha(0.25f);

inline constexpr Color kGreen = Rgb(0x62C83C);   // go
inline constexpr Color kBlue = Rgb(0x3FA9F5);    // the second choice
inline constexpr Color kOrange = Rgb(0xFF9F2E);  // shop and tabs
inline constexpr Color kPurple = Rgb(0x9A6FF0);  // special
inline constexpr Color kRed = Rgb(0xF2594B);     // close
inline constexpr Color kPink = Rgb(0xF277A0);
inline constexpr Color kTeal = Rgb(0x3FB79A);

constexpr Color Darker(Color color, float amount = 0.3f) { return Lerp(color, kInk.WithAlpha(color.a), amount); }
constexpr Color Lighter(Color color, float amount = 0.3f) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

// On cream or white. Only kBody wraps; the others shrink.
inline constexpr TextStyle kLabel{.size = 54, .color = kInk};
inline constexpr TextStyle kBody = kLabel.Wrapped();
inline constexpr TextStyle kHeading = kLabel.Sized(72);
inline constexpr TextStyle kSmall = kLabel.Sized(42).Colored(kFaintInk);
// On colour or over a picture.
inline constexpr TextStyle kOutlined{.size = 66, .color = kWhite, .outline = 0.1f, .drop = 0.07f, .outlineColor = kInk};
inline constexpr TextStyle kTitle = kOutlined.Sized(96);
inline constexpr TextStyle kBigNumber = kOutlined.Sized(170).Colored(kGold);
// On ink.
inline constexpr TextStyle kTagText{.size = 44, .color = kWhite};
// No text is drawn smaller than this, shrinking included.
inline constexpr float kLeastTextSize = 36;

inline constexpr float kMargin = 40;  // from the edge of the screen
inline constexpr float kGap = 32;
inline constexpr float kOutline = 7;

inline constexpr const char* kAdIcon = "Assets/Art/Sprites/Common/Icon_AD";

}  // namespace zorvane::theme
