// Completing a chapter's puzzle album gives a lasting bonus in one arcade game. A game asks when its scene starts.
#pragma once

namespace zorvane {

// Each value is the chapter whose album gives the bonus.
enum class AlbumBonus {
  RacingFuelGauge = 1,
  RspLife,
  SpyLife,
  WemtrisPieceChange,
  WaitlistExtraSecond,
  SpySecondLife,
  RacingGoldCarrots,
  RhythmLife,
  RhythmSecondLife,
};

bool HasAlbumBonus(AlbumBonus bonus);

}  // namespace zorvane
