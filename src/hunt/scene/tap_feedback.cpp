/*
 * Gives a tap its vibration, and a find or a miss a voice line drawn at random from a weighted
 * table. PlayAudioSuccess and PlayAudioFail choose the table and PlayOneOf draws from it; nothing
 * is remembered between calls, so a line may repeat.
 */
#include "hunt/scene/tap_feedback.h"

#include <span>

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/vibration_manager.h"

namespace zorvane {
namespace {

// The percents of a table must add up to 100; with less, a high roll would run through the loop
// and play nothing.
struct Voice {
  int percent;
  const char* sound;
};

constexpr Voice kCheers[] = {{70, "SFX/FindPicture/FP_SFX_Grumbo_Correct1"},
                             {15, "SFX/FindPicture/FP_SFX_Grumbo_Correct2"},
                             {15, "SFX/FindPicture/FP_SFX_Grumbo_Correct3"}};
constexpr Voice arrFWSfxPath[] = {{25, "SFX/FindWembel/FW_SFX_FindBack01"},
                                  {25, "SFX/FindWembel/FW_SFX_FindBack02"},
                                  {25, "SFX/FindWembel/FW_SFX_FindBack03"},
                                  {25, "SFX/FindWembel/FW_SFX_FindBack04"}};
constexpr Voice kGroans[] = {{60, "SFX/FindPicture/FP_SFX_Grumbo_Wrong1"},
                             {10, "SFX/FindPicture/FP_SFX_Grumbo_Wrong2"},
                             {20, "SFX/FindPicture/FP_SFX_Grumbo_Wrong3"},
                             {10, "SFX/FindPicture/FP_SFX_Grumbo_Wrong4"}};

// Takes each weight off the roll until it falls below zero. With kGroans a roll of 75 goes to 15,
// 5 and then -15, so the third line plays.
void PlayOneOf(std::span<const Voice> voices) {
  int roll = Random::Range(0, 100);
  for (const Voice& voice : voices) {
    roll -= voice.percent;
    if (roll < 0) return AudioManager::Instance().PlaySFX(voice.sound);
  }
}

}  // namespace

void VibrateForTap() {
  constexpr int kMilliseconds = 50;
  constexpr int kStrength = 60;
  VibrationManager::Instance().Vibrate(kMilliseconds, kStrength);
}

void PlayAudioSuccess(bool isFindEvent) { isFindEvent ? PlayOneOf(arrFWSfxPath) : PlayOneOf(kCheers); }

void PlayAudioFail() { PlayOneOf(kGroans); }

}  // namespace zorvane
