// Plays the rhythm game by watching its notes, and listens to it.
//
//   rhythm-play ROUND [SPREAD]   presses the arrow keys until that round begins or the game ends. Its timing is off by
//                                about SPREAD seconds (0).
//   rhythm-tap [EARLY]           taps the next note's button on the screen, that many seconds early
//   rhythm-listen NOTES          plays so many notes, and fails unless each is drawn at its ring within 30 ms of its
//                                beat in the mixed output. Answers the widest gap in milliseconds.
#include <random>

#include "arcade/rhythm/rhythm_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/json_manager.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

constexpr double kLongestPlay = 1200;
constexpr double kAllowedGap = 0.03;
constexpr float kHalfFrameFall = rhythm::kNoteSpeed * Stage::kFrameSeconds / 2;

RhythmManager& RhythmGame() {
  RhythmManager* game = FindInScene<RhythmManager>();
  if (!game) throw std::runtime_error("the rhythm game is not open");
  return *game;
}

// One hand on one arrow key.
class Hand {
 public:
  Hand(bool isLeft, double spread) : isLeft(isLeft), spread(spread), random(isLeft ? 1 : 2) {}
  ~Hand() { LetGo(); }

  // Call it before each frame.
  void Act() {
    if (isDown) {
      if (!note || !note->IsLong() || note->HeightOf(true) <= aim) LetGo();
      return;
    }
    for (const Ref<RhythmTabNote>& next : RhythmGame().notes) {
      if (next->isLeft != isLeft || next->dueTime <= playedUpTo || next->HeightOf(false) < -rhythm::kJudgeZoneReach)
        continue;
      if (next->HeightOf(false) <= aim) Press(next);
      return;
    }
  }

 private:
  Key OwnKey() const { return isLeft ? Key::Left : Key::Right; }

  void Press(Ref<RhythmTabNote> next) {
    note = next;
    playedUpTo = next->dueTime;
    isDown = true;
    KeyDown(OwnKey());
    TakeAim();
  }

  void LetGo() {
    if (std::exchange(isDown, false)) KeyUp(OwnKey());
    TakeAim();
  }

  // The sum of three even draws is close to a bell curve, and the same with every standard library.
  void TakeAim() {
    const auto draw = [this] { return 2.0 * random() / std::mt19937::max() - 1; };
    aim = kHalfFrameFall + static_cast<float>((draw() + draw() + draw()) * spread) * rhythm::kNoteSpeed;
  }

  bool isLeft;
  double spread;
  std::mt19937 random;
  Ref<RhythmTabNote> note;
  double playedUpTo = 0;
  float aim = kHalfFrameFall;  // the height at which it acts next
  bool isDown = false;
};

void PlayUntil(Stage& stage, double spread, const std::function<bool()>& isDone) {
  Hand left(true, spread);
  Hand right(false, spread);
  stage.Until(
      [&] {
        if (isDone() || RhythmGame().isGameEnd) return true;
        left.Act();
        right.Act();
        return false;
      },
      "the song to go on", kLongestPlay);
}

// The moment near `around` at which the sound swells most sharply, or nothing if no beat is struck there. The
// differences between samples are measured, which favours the click of a drum over held tones.
std::optional<double> BeatNear(const std::vector<float>& stereo, double around) {
  constexpr double kReach = 0.08;  // less than half a slot at any speed
  constexpr double kStep = 0.001;
  constexpr double kWindow = 0.012;
  constexpr double kLeastSwell = 1.5;
  const auto energyFrom = [&](double time) {
    double energy = 1e-9;
    const auto first = static_cast<std::size_t>(time * Mixer::kSampleRate);
    for (std::size_t frame = first; frame < first + kWindow * Mixer::kSampleRate; ++frame) {
      energy += std::pow(stereo.at((frame + 1) * Mixer::kChannels) - stereo.at(frame * Mixer::kChannels), 2);
    }
    return energy;
  };
  std::optional<double> beat;
  double sharpest = kLeastSwell;
  for (double time = around - kReach; time <= around + kReach; time += kStep) {
    const double swell = energyFrom(time) / energyFrom(time - kWindow);
    if (swell <= sharpest) continue;
    sharpest = swell;
    beat = time;
  }
  return beat;
}

// Every slot has a beat, so the beats alone would not tell of a song that is whole slots out.
void ExpectChartedHere(const RhythmTabNote& note, double secondsFromNow) {
  const RhythmManager& game = RhythmGame();
  const double position = game.audioSource->Position() + secondsFromNow * game.fAudioRatio;
  const int slot = 1 + static_cast<int>(std::lround((position - rhythm::kMusicOffset) / rhythm::kSecPerNoteUnit));
  const auto chart = RowsWhere(&Rhythm_NoteData::GroupID, rhythm::ChartOfRound(game.iRound));
  const Rhythm_NoteData* row = FindBy(chart, &Rhythm_NoteData::Num, slot);
  if (row && (note.isLeft ? row->LValue : row->RValue) == note.eRhythmNoteDetail) return;
  throw std::runtime_error(Format("a note arrives that slot {0} of the song does not have", slot));
}

const Command play("rhythm-play", [](Stage& stage, const Arguments& arguments) {
  const RhythmManager& game = RhythmGame();
  PlayUntil(stage, arguments.Count() > 1 ? arguments.Number(1) : 0,
            [&, round = arguments.Number(0)] { return game.iRound >= round; });
  return Json::Object({{"score", game.iScore}, {"round", game.iRound}, {"clock", static_cast<int>(Time::Now())}});
});

const Command tap("rhythm-tap", [](Stage& stage, const Arguments& arguments) {
  RhythmManager& game = RhythmGame();
  const double height = kHalfFrameFall + (arguments.Count() > 0 ? arguments.Number(0) * rhythm::kNoteSpeed : 0);
  stage.Until([&] { return !game.notes.empty() && game.notes[0]->HeightOf(false) <= height; }, "a note");
  Finger(stage).Tap(ScreenRectOf(game.LaneOf(game.notes[0]->isLeft).button->GetNode()).Centre());
  return Json();
});

const Command listen("rhythm-listen", [](Stage& stage, const Arguments& arguments) {
  constexpr double kMargin = 0.15;  // of sound around every beat
  AudioManager::Instance().SetSfxMute(true);
  AudioManager::Instance().VolumeChange();
  AudioSystem& audio = AudioSystem::Current();
  audio.StartCapture();
  const double start = audio.Clock();

  // A note is timed in the last frame before its ring, from where it is drawn then.
  std::vector<double> arrivals;
  PlayUntil(stage, 0, [&] {
    const double now = audio.Clock() - start;
    for (const Ref<RhythmTabNote>& note : RhythmGame().notes) {
      const double arrival = now + note->HeightOf(false) / rhythm::kNoteSpeed;
      const bool isNew = arrival > (arrivals.empty() ? 0 : arrivals.back()) + kMargin;
      const bool isNext = arrival >= now && arrival < now + 2 * Stage::kFrameSeconds;
      if (!isNew || !isNext || arrivals.size() == arguments.Number(0)) continue;
      ExpectChartedHere(*note, arrival - now);
      arrivals.push_back(arrival);
    }
    return arrivals.size() == arguments.Number(0) && now > arrivals.back() + kMargin;
  });
  if (RhythmGame().isGameEnd) throw std::runtime_error("the game has ended");

  double widest = 0;
  for (const double arrival : arrivals) {
    const std::optional<double> beat = BeatNear(audio.Captured(), arrival);
    if (!beat) throw std::runtime_error(Format("no beat is heard for the note at {0:0.000} s", arrival));
    widest = std::max(widest, std::abs(*beat - arrival));
  }
  if (widest > kAllowedGap) throw std::runtime_error(Format("a note is {0:0} ms from its beat", widest * 1000));
  return Json(static_cast<int>(widest * 1000));
});

}  // namespace
}  // namespace zorvane::playtest
