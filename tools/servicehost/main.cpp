// Runs the service host on its own, so that several games can share accounts and cloud saves.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/install_paths.h"
#include "platform/services/host/messaging_api.h"
#include "platform/services/host/service_host.h"
#include "platform/settings.h"

namespace zorvane {
namespace {

// Runs one of two jobs, chosen by whether --push has a value: serving until a signal arrives, or
// publishing a single message straight into the database without starting a host. main turns the
// words into a map of options, laid over defaults, and hands it to Serve or Push. Both throw
// std::runtime_error for bad values, which main prints to stderr before returning 1.
constexpr const char* kUsage = R"(Usage: servicehost --db FILE [--packs DIR] [--port N] [--address ADDRESS]
       servicehost --db FILE --push TOPIC [--title TEXT] [--body TEXT] [--data JSON]

The first form serves until it is interrupted, and prints its URL once it listens. By default it serves the game's own
packs on a free port of 127.0.0.1. A VersionInfo.json in the pack folder is served as the version file. The time token
is that of the game's settings; a settings.json beside the database overrides it.

The second form sends a push message to a topic.
)";

// Enough that a few stalled clients keep nobody else waiting.
constexpr size_t kThreads = 64;

using Arguments = std::map<std::string, std::string>;

// The defaults are also the list of known options: a name missing here is rejected, and the later
// at() calls count on each entry being present.
Arguments ReadArguments(int count, char** words) {
  Arguments arguments = {{"--db", ""},    {"--packs", JoinPath(ContentFolder(), "packs")},
                         {"--port", "0"}, {"--address", "127.0.0.1"},
                         {"--push", ""},  {"--title", ""},
                         {"--body", ""},  {"--data", "{}"}};
  // Words are taken in pairs, so "--db a --port 80" is read at indexes 1 and 3. When an option is
  // repeated, the last value wins.
  for (int index = 1; index < count; index += 2) {
    if (!arguments.contains(words[index])) throw std::runtime_error(Format("Unknown option {0}", words[index]));
    if (index + 1 == count) throw std::runtime_error(Format("{0} needs a value", words[index]));
    arguments[words[index]] = words[index + 1];
  }
  // An explicitly empty value is refused just like a missing option.
  if (arguments["--db"].empty()) throw std::runtime_error("--db FILE is needed; see --help");
  return arguments;
}

int ReadPort(const std::string& text) {
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars reports an error for "", "-1" and, because the target is 16 bits wide, "65536". It
  // accepts the front of "80x" but stops at the x, which the check of *end catches; at the end of
  // a std::string that read finds the terminating zero.
  if (error != std::errc() || *end != '\0') throw std::runtime_error("--port must be a number from 0 to 65535");
  return port;
}

void Push(const Arguments& arguments) {
  const std::optional<Json> data = Json::Parse(arguments.at("--data"));
  // Checked before the database is opened, so malformed data never gets that far. The default "{}"
  // passes.
  if (!data || !data->IsObject()) throw std::runtime_error("--data must be a JSON object");
  Database database(arguments.at("--db"));
  api::Publish(database, arguments.at("--push"), arguments.at("--title"), arguments.at("--body"), *data);
}

void Serve(const Arguments& arguments) {
  // Blocked before the host's threads start, so that only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Settings settings = Settings::Load(JoinPath(ConfigFolder(), "settings.json"),
                                           JoinPath(ParentFolder(arguments.at("--db")), "settings.json"));
  // The host must stay alive until sigwait returns, hence the local variable. ReadPort runs while
  // its options are being built, so a bad port throws before the host exists.
  const ServiceHost host({.databasePath = arguments.at("--db"),
                          .packsFolder = arguments.at("--packs"),
                          .timeToken = settings.timeToken,
                          .address = arguments.at("--address"),
                          .port = ReadPort(arguments.at("--port")),
                          .threads = kThreads});
  std::puts(host.Url().c_str());
  // Output to a pipe or file is normally buffered, and a program waiting for the URL would not get
  // it while this one sleeps in sigwait.
  std::fflush(stdout);
  int received = 0;
  // Taking the signal here replaces its default action of killing the process, so the function
  // returns, the host is destroyed and main returns 0.
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace zorvane

int main(int count, char** words) {
  // Handled ahead of ReadArguments, which would reject --help as an unknown option, as it still
  // does when other words accompany it.
  if (count == 2 && std::string_view(words[1]) == "--help") {
    std::fputs(zorvane::kUsage, stdout);
    return 0;
  }
  try {
    const zorvane::Arguments arguments = zorvane::ReadArguments(count, words);
    if (arguments.at("--push").empty()) {
      zorvane::Serve(arguments);
    } else {
      zorvane::Push(arguments);
    }
    return 0;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "servicehost: %s\n", error.what());
    return 1;
  }
}
