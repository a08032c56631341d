/*
 * Makes and changes sound by running command-line programs that hand their data on through files
 * in the scratch folder. Perform turns a tune into MIDI and then into raw floats, while Sox and
 * Vorbis write their input, run sox and read the result back. All of them go through Run, which
 * waits for the program and turns a failure into a ContentError. The file names are fixed, so
 * calls that share a scratch folder have to follow one another.
 */
#include "bake/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace zorvane::bake {
namespace {

constexpr char kInstruments[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

std::vector<float> ReadFloats(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  // Takes the bytes as floats in the machine's own order. The division drops an incomplete value
  // at the end: 10 bytes give 2 floats, and fewer than 4 count as empty.
  std::vector<float> values(bytes.size() / sizeof(float));
  if (values.empty()) throw ContentError("the sound is empty");
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
  return values;
}

}  // namespace

std::string Studio::Run(const std::vector<std::string>& command) const {
  const std::string log = File("log");
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which outlive the call. The list has to end
  // with a null pointer.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output goes to the log first, and errors are then pointed at the same place; the other way
  // round, errors would miss the log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself and does not set errno for it.
  if (error != 0) throw ContentError("cannot run " + command[0] + ": " + std::strerror(error));

  int status = 0;
  // The status is 0 only after a normal exit with code 0, so a program ended by a signal fails
  // too.
  const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
  const std::string printed(Trim(ReadFile(log)));
  if (!succeeded) throw ContentError(command[0] + " failed: " + printed);
  return printed;
}

Samples Studio::Perform(const std::string& abc, int rate, int channels) const {
  if (!fs::exists(kInstruments)) throw ContentError(std::string(kInstruments) + " is not installed");
  WriteFile(File("tune.abc"), abc);
  // abc2midi can succeed and still print complaints, so its output is searched line by line.
  for (const std::string& line : Split(Run({"abc2midi", File("tune.abc"), "-o", File("tune.mid")}), "\n")) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw ContentError("abc2midi: " + line);
  }
  // Unpacking only the instruments that play saves seconds on each run.
  std::vector<std::string> command = Words(
      "fluidsynth -niq -g 0.4 -C 0 -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
      "-o synth.reverb.room-size=0.4 -o synth.reverb.level=0.5");
  command.insert(command.end(), {"-r", std::to_string(rate), "-F", File("tune.raw"), kInstruments, File("tune.mid")});
  Run(command);

  Samples sound{rate, channels, ReadFloats(File("tune.raw"))};
  if (channels == 1) {
    std::vector<float>& values = sound.values;
    // The rendering is stereo, so mono is the average of each pair: 0.2, 0.4, 0.6, 0.8 become 0.3,
    // 0.7. Working in place is possible because the write position never passes the values still
    // to be read.
    for (size_t i = 0; i < values.size() / 2; ++i) values[i] = (values[2 * i] + values[2 * i + 1]) / 2;
    values.resize(values.size() / 2);
  }
  return sound;
}

Samples Studio::Sox(const Samples* input, const std::vector<std::string>& effects) const {
  Samples sound = input ? *input : Samples();
  // -R keeps sox's random numbers the same from run to run, and -D turns dithering off, so equal
  // input gives equal output.
  std::vector<std::string> command = {"sox", "-R", "-D", "-V1"};
  const auto addFile = [&](const std::string& type, const std::string& file) {
    // sox applies format options to the file that follows them, so both input and output need
    // their own.
    command.insert(command.end(),
                   {"-r", std::to_string(sound.rate), "-c", std::to_string(sound.channels), "-t", type, file});
  };
  if (input) {
    WriteFile(File("in.raw"),
              {reinterpret_cast<const char*>(sound.values.data()), sound.values.size() * sizeof(float)});
    addFile("f32", File("in.raw"));
  } else {
    addFile("null", "-n");
  }
  addFile("f32", File("out.raw"));
  command.insert(command.end(), effects.begin(), effects.end());
  Run(command);
  sound.values = ReadFloats(File("out.raw"));
  return sound;
}

std::string Studio::Vorbis(const Samples& sound) const {
  WriteFile(File("in.wav"), sound.Wav());
  Run({"sox", "-R", "-D", "-V1", File("in.wav"), "-C", "5", File("out.ogg")});
  return ReadFile(File("out.ogg"));
}

}  // namespace zorvane::bake
