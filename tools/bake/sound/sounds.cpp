// Bakes the scores (.abc) and effect recipes (.sounds) of content/audio. docs/content.md describes both formats.
#include <algorithm>

#include "bake/project.h"
#include "bake/sound/studio.h"

namespace zorvane::bake {
namespace {

// Each of these heads the text that its jobs carry along with the name and the source, this one
// for effects and the next for scores. Changing one changes that text for every job of its kind,
// even where no source changed.
constexpr char kSoundVersion[] = "sound 1\n";
constexpr char kMusicVersion[] = "music 2\n";
constexpr int kMusicRate = 32000;
// Music lies well under the effects, and is levelled by its loudest passage; an effect by its loudest moment.
constexpr double kMusicDecibels = -23;
constexpr double kMusicWindow = 4;
constexpr double kEffectDecibels = -16;
constexpr double kEffectWindow = 0.1;
// Applies to an effect that sets neither `loop` nor `max`.
constexpr double kLongestEffectSeconds = 2.5;

// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"piano", 0},       {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13}, {"bells", 14},       {"guitar", 24},   {"bass", 32},
    {"pizzicato", 45},  {"harp", 46},      {"timpani", 47},     {"strings", 48},  {"voice", 53},
    {"hit", 55},        {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},     {"mutetrumpet", 59},
    {"brass", 61},      {"bassoon", 70},   {"clarinet", 71},    {"flute", 73},    {"whistle", 78},
    {"ocarina", 79},    {"square", 80},    {"kalimba", 108},    {"tinkle", 112},  {"steeldrum", 114},
    {"woodblock", 115}, {"applause", 126},
};

// Settings written as name=number.
class Settings {
 public:
  // Each word has to split into exactly two sides at "=", with a known name on the left; anything
  // else throws. When a name is given twice, the later value wins.
  Settings(const std::vector<std::string>& words, std::vector<std::string> known) {
    for (const std::string& word : words) {
      const std::vector<std::string> sides = Split(word, "=");
      if (sides.size() != 2 || std::find(known.begin(), known.end(), sides[0]) == known.end()) {
        throw ContentError("there is no setting " + word + Suggestions(sides[0], known));
      }
      values[sides[0]] = ParseNumber(sides[1]);
    }
  }

  // A setting that is absent reads as 0 unless the caller names another fallback. Callers that
  // test the value for being nonzero therefore treat loop=0 like no loop at all.
  double Get(const std::string& name, double fallback = 0) const {
    return values.contains(name) ? values.at(name) : fallback;
  }

 private:
  std::map<std::string, double> values;
};

// What follows `lead` on the first line that begins with it.
std::string HeaderLine(const std::string& abc, std::string_view lead) {
  // The result keeps any blank after `lead`, which callers remove with Trim or Words. Without such
  // a line it is empty.
  for (const std::string& line : Split(abc, "\n")) {
    if (line.starts_with(lead)) return line.substr(lead.size());
  }
  return "";
}

// `loop` and `length` count beats, while `early` is in seconds and `level` in decibels.
Samples MakeMusic(const Studio& studio, const std::string& abc) {
  const Settings settings(Words(HeaderLine(abc, "%bake")), {"loop", "length", "early", "level"});
  const std::string tempo = HeaderLine(abc, "Q:");
  // "1/4=120" gives 120 and so 0.5 seconds per beat. Without an equals sign, `find` returns npos,
  // and adding 1 wraps it to 0, so that a bare "120" is read whole.
  const double beatSeconds = 60 / ParseNumber(Trim(tempo.substr(tempo.find('=') + 1)));
  Samples music = studio.Perform(abc, kMusicRate, 2);
  // With 0.5 seconds per beat, loop=32 folds at 16 seconds. The start is dropped only after
  // folding and cutting, so both count their beats from the start of the performed tune.
  if (const double beats = settings.Get("loop")) music.FoldIntoLoop(beats * beatSeconds);
  if (const double beats = settings.Get("length")) music.CutAt(beats * beatSeconds);
  music.DropStart(settings.Get("early"));
  // Comes last, so that the loudness is measured on what will be stored. level=3 aims at -20
  // decibels.
  music.Level(kMusicDecibels + settings.Get("level"), kMusicWindow);
  return music;
}

// `words` are the instrument, the tempo and the notes.
std::string Phrase(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ContentError("a phrase needs an instrument, a tempo and notes");
  // With L:1/16 and the tempo on the quarter, a plain note at tempo 120 lasts 0.125 seconds. The
  // beat line gives accented and unaccented notes the same velocity.
  std::string abc =
      "X:1\nM:none\nL:1/16\nQ:1/4=" + words[1] + "\nK:C\n%%MIDI beat 105 105 105 1\n%%MIDI chordattack 0\n";
  // General MIDI keeps channel 10 for percussion, where the note chooses the drum, so no program
  // is set.
  if (words[0] == "drums") {
    abc += "%%MIDI channel 10\n";
  } else {
    // A word that is not in the table is read as a program number, which reaches the instruments
    // without a name here.
    const auto known = kInstruments.find(words[0]);
    abc +=
        "%%MIDI program " + std::to_string(known != kInstruments.end() ? known->second : ParseInteger(words[0])) + "\n";
  }
  for (size_t i = 2; i < words.size(); ++i) abc += words[i] + " ";
  // The closing rest lasts half a whole note, one second at tempo 120, and leaves the last notes
  // time to ring.
  return abc + "z8\n";
}

// In "at=0.5 gain=-6 flute 120 c e g ; reverb", the words before the first one without "=" are
// settings, the rest up to the semicolon is the source, and what follows is a chain of sox
// effects. A second semicolon throws.
void MixLayer(const Studio& studio, const std::string& text, Samples& mix) {
  const std::vector<std::string> stages = Split(text, " ; ");
  const std::vector<std::string> words = Words(stages[0]);
  const auto source = std::find_if(words.begin(), words.end(), [](auto& word) { return word.find('=') == word.npos; });
  if (source == words.end() || stages.size() > 2) throw ContentError("cannot read the layer \"" + text + "\"");
  const Settings settings({words.begin(), source}, {"at", "gain"});

  const std::vector<std::string> sourceWords(source, words.end());
  // For "synth" the words themselves are the sox effects. Notes are performed in mono at the rate
  // of the mix, which MakeEffect leaves at the defaults that Sox also uses when it has no input.
  Samples layer =
      *source == "synth" ? studio.Sox(nullptr, sourceWords) : studio.Perform(Phrase(sourceWords), mix.rate, 1);
  if (stages.size() == 2) layer = studio.Sox(&layer, Words(stages[1]));
  layer.TrimSilence();
  // Each layer is levelled on its own before it is mixed, so `gain` sets the balance whatever
  // level the source had: gain=-6 aims at -22 decibels.
  layer.Level(kEffectDecibels + settings.Get("gain"), kEffectWindow);
  mix.Mix(layer, settings.Get("at"));
}

Samples MakeEffect(const Studio& studio, const std::vector<std::string>& settingWords, const std::string& layers) {
  const Settings settings(settingWords, {"loop", "max", "level"});
  Samples effect;
  for (const std::string& layer : Split(layers, " + ")) MixLayer(studio, layer, effect);
  // A looping effect ignores `max`, and its length comes from `loop` alone.
  if (const double seconds = settings.Get("loop")) {
    effect.FoldIntoLoop(seconds);
  } else {
    // The smaller length keeps CutAt from padding: a sound of 1.2 seconds stays that long and one
    // of 4 seconds becomes 2.5, but both get the fade at the end.
    effect.CutAt(std::min(effect.Seconds(), settings.Get("max", kLongestEffectSeconds)));
  }
  // Layers add up, so the sum has to be levelled again.
  effect.Level(kEffectDecibels + settings.Get("level"), kEffectWindow);
  return effect;
}

Job SoundJob(const std::string& name, const std::string& source, const std::string& origin,
             std::function<Samples(const Studio&)> make) {
  // The job runs after this function has returned, so the lambda holds copies. The studio is made
  // inside it because the scratch folder comes with `products`.
  return {origin, kSoundVersion + name + "\n" + source, [name, make](Products& products) {
            products.Write("Audio/" + name + ".wav", make(Studio(products.Scratch())).Wav());
          }};
}

// Music stays in memory for the whole game, so it is kept small: Vorbis keeps every sample in its place, which the
// rhythm game relies on.
Job ScoreJob(const std::string& abc, const std::string& origin) {
  // The name is read while the job is being made, so a missing one throws before any program runs.
  const std::string name(Trim(HeaderLine(abc, "T:")));
  if (name.empty()) throw ContentError("needs a T: line with the sound's name");
  return {origin, kMusicVersion + name + "\n" + abc, [name, abc](Products& products) {
            const Studio studio(products.Scratch());
            products.Write("Audio/" + name + ".ogg", studio.Vorbis(MakeMusic(studio, abc)));
          }};
}

Job EffectJob(const std::string& line, const std::string& origin) {
  // The separator includes its blanks, which leaves settings such as at=0.5 whole. In "steps
  // loop=2 = synth 2 sine 440", the head gives the name and the loop, and the rest is the layers.
  const std::vector<std::string> sides = Split(line, " = ");
  const std::vector<std::string> head = Words(sides[0]);
  if (sides.size() != 2 || head.empty()) throw ContentError("should read name = layers");
  return SoundJob(head[0], line, origin, [head, layers = sides[1]](const Studio& studio) {
    return MakeEffect(studio, {head.begin() + 1, head.end()}, layers);
  });
}

}  // namespace

// First collects one job for each score and each effect line, every one under its own origin, and
// then runs them together.
void BakeSounds(Project& project) {
  const fs::path folder = project.root / "content/audio";
  std::vector<Job> jobs;
  for (const fs::path& file : FilesBelow(folder, ".abc")) {
    const std::string origin = project.Origin(file);
    project.baker.Attempt(origin, [&] { jobs.push_back(ScoreJob(ReadFile(file), origin)); });
  }
  for (const fs::path& file : FilesBelow(folder, ".sounds")) {
    for (const Line& line : ContentLines(ReadFile(file))) {
      const std::string origin = project.Origin(file) + ":" + std::to_string(line.number);
      project.baker.Attempt(origin, [&] { jobs.push_back(EffectJob(line.text, origin)); });
    }
  }
  project.baker.Run(jobs);
}

}  // namespace zorvane::bake
