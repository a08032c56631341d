// Data folders that hold what the game did not put there: links out of the folder, FIFOs, folders at the game's names,
// huge files, hostile commit records and damaged, foreign or out-of-step blocks. Each is laid over a played save, and
// the game is started on it, played and started again.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/workers.h"
#include "foundation/fill_records.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "platform/log.h"
#include "platform/nrbf/nrbf.h"
#include "platform/record/record_json.h"
#include "strings/common.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

using Blocks = std::map<ESaveData, std::string>;  // each block's record as JSON

constexpr int64_t kHuge = int64_t{8} << 30;  // a sparse file: a few kilobytes on the disk

// Reads the records in memory, not the files, so it is called while a GameRun is alive.
Blocks Current() {
  Blocks blocks;
  for (const ESaveData block : AllSaveBlocks()) blocks[block] = ToJson(BlockRecord(User(), block)).Dump();
  return blocks;
}

// One run of the game on a data folder, ended without an orderly exit.
class GameRun {
 public:
  // Loading is a routine that advances with the frames, so the constructor runs frames until the
  // first load is done. The language and the clock are fixed to keep runs alike.
  explicit GameRun(const std::string& data)
      : device({.dataFolder = data, .systemLanguage = "en", .scriptedUtc = DateTime(2026, 3, 2, 3)}) {
    SaveManager& saves = SaveManager::Instance();
    saves.StartRoutine(saves.LoadAllAsync());
    while (!saves.isFirstLoadDone) Frames(1);
  }
  // The world goes first, while the device it uses still stands. No save is asked for here, so
  // what was not saved before is lost.
  ~GameRun() { world.reset(); }

  void Frames(int count) {
    constexpr float kFrame = 1.f / 60;
    for (int frame = 0; frame < count; ++frame) {
      // Waiting for file work before each frame keeps the number of frames a load or save takes
      // from depending on the speed of the disk.
      world->GetWorkers().Await(TaskKind::Local);
      device.AdvanceClock(kFrame);
      world->RunFrame(kFrame);
    }
  }
  // Fill counts up from `values`, so runs with different starts leave different numbers and texts
  // in the records. Returns once the save manager has no save under way.
  void Save(int values) {
    int next = values;
    Fill(AllRecords(User()), next);
    SaveAll();
    while (SaveManager::Instance().IsSaving()) Frames(1);
  }

  Device device;
  std::unique_ptr<World> world = std::make_unique<World>();
};

// Every file and link below a folder, as it stands, but for what lies in `skipped`.
std::map<std::string, std::string> Snapshot(const std::string& folder, const std::string& skipped = "") {
  std::map<std::string, std::string> tree;
  // With an error code the walk ends quietly at a folder it can't read, instead of throwing.
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string path = entry->path();
    if (path == skipped) {
      entry.disable_recursion_pending();
      continue;
    }
    // Links are asked about first, because is_regular_file follows them and would record the
    // target's bytes as if they lay here. A FIFO falls through to "other" and is not opened, since
    // a read could wait forever.
    if (entry->is_symlink()) {
      tree[path] = "link to " + fs::read_symlink(path).string();
    } else if (entry->is_regular_file()) {
      tree[path] = ReadFile(path).value_or("unreadable");
    } else {
      tree[path] = entry->is_directory() ? "folder" : "other";
    }
  }
  return tree;
}

// A relative target counts from the link's own folder: "../.bashrc" in the data folder means the
// one in home. The call fails if the path is taken, so a case must first remove what stands there.
void Link(const std::string& target, const std::string& path) { ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0); }
// Each in the place of what stood there.
void Fifo(const std::string& path) {
  RemoveFile(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}
void Folder(const std::string& path) {
  RemoveFile(path);
  // The folder inside keeps it from being empty, so neither a plain rmdir nor a rename over it can
  // clear it away.
  ASSERT_TRUE(MakeFolders(path + "/inside"));
}
// The file must exist already. Growing it keeps its first bytes and adds zeros that take no room
// on the disk.
void Sparse(const std::string& path, int64_t size) { ASSERT_EQ(truncate(path.c_str(), size), 0) << path; }
void Put(const std::string& path, std::string_view bytes) { ASSERT_TRUE(WriteFileFlushed(path, bytes)); }

std::string Hex(std::string_view bytes) { return ToHex(Sha256(bytes)); }

// The most memory that the process has held at once.
double PeakMegabytes() {
  // Linux counts this in kilobytes. The figure never falls during a process, so a test can only
  // look at how far it rose.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

class HostileFolderTest : public testing::Test {
 public:
  // A save played three times: the first commit's blocks are the copies kept before the second's, and the third was
  // killed once its drafts and record were down, before any took its place.
  static void SetUpTestSuite() {
    // This folder is gone when the function returns; the tests work from the bytes held in the
    // static members.
    const TemporaryFolder played;
    {
      const GameRun fresh(played.PathOf("fresh"));
      defaults = Current();
    }
    const std::string data = played.PathOf("data");
    {
      GameRun run(data);
      run.Save(0);
      first = Current();
      run.Save(1000);
      // Must be taken before the third save adds its drafts and record to the folder.
      kept = Snapshot(data);
      second = Current();
      // Refusing these renames stops the third commit before it moves the second's blocks aside,
      // so its drafts and record stay on the disk.
      SetWriteFailureHook([](WriteStep step, const std::string& path) {
        return step == WriteStep::Rename && path.ends_with(".previous");
      });
      run.Save(2000);
      // The hook outlasts the run, and left in place it would break the saves of the tests that
      // follow.
      SetWriteFailureHook({});
      // Taken from memory, as the third commit's values have not reached the blocks' own names on
      // the disk.
      third = Current();
    }
    // Cut down to file names, so that the same files can be laid in another folder.
    for (const auto& [path, bytes] : Snapshot(data)) laid[fs::path(path).filename()] = bytes;
    for (const auto& [path, bytes] : kept) keptFiles[fs::path(path).filename()] = bytes;
  }

  HostileFolderTest() {
    // Told and the checks on notices read these lines, so the sink must be set before a run
    // starts.
    SetLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    MakeFolders(home + "/.config/autostart");
    MakeFolders(home + "/outside/deeper");
    MakeFolders(data);
    // Files around the data folder that a run must leave as they are. They lie where links with
    // "../" lead.
    Put(home + "/.bashrc", "export PATH\n");
    Put(home + "/.config/autostart/other.desktop", "[Desktop Entry]\n");
    Put(home + "/outside/deeper/notes.txt", "notes");
  }
  // The sink holds a pointer to this fixture, so it has to go before the fixture does.
  ~HostileFolderTest() override { SetLogSink({}); }

  // The played save with its last commit undone: the folder as the second commit left it.
  void LaySecond() {
    for (const auto& [name, bytes] : keptFiles) Put(In(name), bytes);
  }
  // The played save as the kill left it, the third commit recorded but not in place.
  void LayThird() {
    for (const auto& [name, bytes] : laid) Put(In(name), bytes);
  }

  std::string In(std::string_view name) const { return JoinPath(data, name); }
  // Counts whole lines that match exactly, since the log was last cleared.
  int Told(StringId notice) const {
    const std::string line = Format("The player is to be told text {0}", notice.value);
    return std::count(log.begin(), log.end(), line);
  }

  // Filled once for a test suite and shared by its tests, which must only read them. A test that
  // needs changed values copies them first, as `expected` does.
  static inline Blocks defaults, first, second, third;
  static inline std::map<std::string, std::string> kept;
  static inline std::map<std::string, std::string> laid, keptFiles;

  std::vector<std::string> log;
  TemporaryFolder root;
  const std::string home = root.PathOf("home");
  const std::string data = root.PathOf("home/data");
};

// The blocks as the second commit left them or as the third did; or one block, damaged, put back as the first commit
// left it, or started fresh with or without a word.
enum class Outcome { Second, Third, PutBack, Fresh, Missing };

// `lay` prepares the folder before the game starts. `damaged` matters only for the outcomes that
// concern one block: PutBack, Fresh and Missing.
struct Case {
  const char* name;
  std::function<void(HostileFolderTest&)> lay;
  Outcome outcome = Outcome::Second;
  ESaveData damaged = ESaveData::UserInfo;
};

// Found by GoogleTest through its name; failures then show the case's name instead of its raw
// bytes.
void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

class HostileFolders : public HostileFolderTest, public testing::WithParamInterface<Case> {};

const std::string kBlock = "UserInfoNew.dat";
const std::string kRecord = "SaveCommit.txt";

// Throws if there is no record, so the third commit must be laid first.
std::string RecordOf(HostileFolderTest& test) { return ReadFile(test.In(kRecord)).value(); }

// The cases that lay the third commit ask whether it gets finished. That happens only when it is
// whole: one bad line or draft and the blocks stay as the second commit left them, with no mix of
// the two. The cases that lay the second commit put obstacles in the way of the next save or spoil
// a block.
const Case kCases[] = {
    {"a killed commit, whole", [](auto& t) { t.LayThird(); }, Outcome::Third},
    {"drafts without a record", [](auto& t) { t.LayThird(), RemoveFile(t.In(kRecord)); }},
    {"a name twice in the record",
     [](auto& t) {
       // The block now has two lines with different digests.
       t.LayThird();
       Put(t.In(kRecord), RecordOf(t) + kBlock + " " + std::string(64, '0') + "\n");
     }},
    {"names of other files in the record",
     [](auto& t) {
       t.LayThird();
       // The digest is the true one of preferences.json, so for that name the record can be
       // refused only because the file is no block.
       const std::string digest = Hex(*ReadFile(t.In("preferences.json")));
       Put(t.In(kRecord), RecordOf(t) + "../UserInfoNew.dat " + digest + "\npreferences.json " + digest + "\n");
     }},
    {"garbage whose digest the record names",
     [](auto& t) {
       t.LayThird();
       std::string record = RecordOf(t);
       const std::string draft = *ReadFile(t.In(kBlock + ".tmp"));
       // The record is made to agree with the garbage, so comparing digests finds nothing wrong
       // and the draft's content has to be read. A digest is 64 hex digits, replaced by as many.
       record.replace(record.find(Hex(draft)), 64, Hex("garbage"));
       Put(t.In(kBlock + ".tmp"), "garbage");
       Put(t.In(kRecord), record);
     }},
    {"a huge record", [](auto& t) { t.LayThird(), Sparse(t.In(kRecord), kHuge); }},
    {"a record of two million lines",
     [](auto& t) {
       t.LayThird();
       std::string record = RecordOf(t);
       // Four bytes a line make about 8 MB, to be dealt with inside the test's limits on time and
       // memory.
       for (int line = 0; line < 2'000'000; ++line) record += "x y\n";
       Put(t.In(kRecord), record);
     }},
    {"a huge draft that the record names", [](auto& t) { t.LayThird(), Sparse(t.In(kBlock + ".tmp"), kHuge); }},
    {"a FIFO at the record", [](auto& t) { t.LayThird(), Fifo(t.In(kRecord)); }},
    {"a FIFO at a draft the record names", [](auto& t) { t.LayThird(), Fifo(t.In(kBlock + ".tmp")); }},
    {"a link at a draft the record names",
     [](auto& t) {
       t.LayThird();
       // The bytes behind the link still match the digest, so it is the link itself that must
       // spoil the commit.
       Put(t.home + "/outside/draft", *ReadFile(t.In(kBlock + ".tmp")));
       RemoveFile(t.In(kBlock + ".tmp"));
       Link("../outside/draft", t.In(kBlock + ".tmp"));
     }},
    {"a folder at a draft the record names", [](auto& t) { t.LayThird(), Folder(t.In(kBlock + ".tmp")); }},
    {"links out of the folder at drafts",
     [](auto& t) {
       t.LaySecond();
       // Nothing exists at this target, so a write through the link would create a file outside;
       // through the links to .bashrc it would change one. The snapshot of the home folder shows
       // either.
       Link("../outside/newfile", t.In(kBlock + ".tmp"));
       Link("../.bashrc", t.In(kRecord + ".tmp"));
       Link("../.config/autostart/zorvane-hello.desktop", t.In("EventNewYearNew.dat.tmp"));
       Link("../.bashrc", t.In("preferences.json.tmp"));
       Link("../.bashrc", t.In("SaveManifest.txt.tmp"));
     }},
    {"FIFOs at drafts and beside the blocks",
     [](auto& t) {
       t.LaySecond();
       for (const char* name : {"UserInfoNew.dat.tmp", "SaveCommit.txt.tmp", "preferences.json.tmp",
                                "SaveManifest.txt.tmp", "RSPInfoNew.dat.previous"}) {
         // Opening a FIFO normally waits for someone at the other end, so a plain open of one of
         // these would hang the game.
         Fifo(t.In(name));
       }
     }},
    {"folders at drafts and at the record",
     [](auto& t) {
       t.LaySecond();
       for (const char* name : {"UserInfoNew.dat.tmp", "SaveCommit.txt", "SaveCommit.txt.tmp", "SaveManifest.txt.tmp",
                                "preferences.json.tmp", "RSPInfoNew.dat.previous"}) {
         Folder(t.In(name));
       }
     }},
    {"a FIFO at the preferences and the settings",
     [](auto& t) {
       t.LaySecond();
       Fifo(t.In("preferences.json"));
       Fifo(t.In("settings.json"));
     }},
    {"a folder at the manifest", [](auto& t) { t.LaySecond(), Folder(t.In("SaveManifest.txt")); }},
    {"a missing block, as an earlier game left it, with a link at its draft",
     [](auto& t) {
       t.LaySecond();
       // With the block, its copy and the manifest all gone, the block starts at its defaults
       // without a notice. Where only the block is gone, the case further down expects the copy to
       // be put back and the player told.
       for (const std::string& name : {kBlock, kBlock + ".previous", std::string("SaveManifest.txt")}) {
         RemoveFile(t.In(name));
       }
       Link("../outside/newfile", t.In(kBlock + ".tmp"));
     },
     Outcome::Missing},
    {"a damaged block", [](auto& t) { t.LaySecond(), Put(t.In(kBlock), "noise"); }, Outcome::PutBack},
    {"a damaged block with no copy before it",
     [](auto& t) { t.LaySecond(), Put(t.In(kBlock), "noise"), RemoveFile(t.In(kBlock + ".previous")); },
     Outcome::Fresh},
    {"a missing block", [](auto& t) { t.LaySecond(), RemoveFile(t.In(kBlock)); }, Outcome::PutBack},
    {"a cut block",
     [](auto& t) {
       t.LaySecond();
       const std::string bytes = *ReadFile(t.In(kBlock));
       // Half the length, rounded down to a multiple of 16: a block of 1000 bytes is cut to 496.
       Put(t.In(kBlock), bytes.substr(0, bytes.size() / 2 / 16 * 16));
     },
     Outcome::PutBack},
    {"a huge block", [](auto& t) { t.LaySecond(), Sparse(t.In(kBlock), kHuge); }, Outcome::PutBack},
    {"a FIFO at a block", [](auto& t) { t.LaySecond(), Fifo(t.In(kBlock)); }, Outcome::PutBack},
    {"a folder at a block", [](auto& t) { t.LaySecond(), Folder(t.In(kBlock)); }, Outcome::PutBack},
    {"a link at a block to a sound copy outside",
     [](auto& t) {
       t.LaySecond();
       // The bytes are those of the sound block, yet the copy in the folder is expected: a block
       // is not read through a link.
       Put(t.home + "/outside/UserInfoNew.dat", *ReadFile(t.In(kBlock)));
       RemoveFile(t.In(kBlock));
       Link("../outside/UserInfoNew.dat", t.In(kBlock));
     },
     Outcome::PutBack},
    {"a block from another player",
     [](auto& t) {
       t.LaySecond();
       // Encrypted under the shipped pass phrase and correctly written, so it can be read like the
       // folder's own. It must be turned down all the same and the earlier copy put back.
       const SaveCipher cipher(Settings::Load(JoinPath(ConfigFolder(), "settings.json"), "").savePassPhrase);
       OwnedValue other(BlockType(ESaveData::RSPInfo));
       other.Ref().As<PRSPInfo>().highWin = 999;
       Put(t.In("RSPInfoNew.dat"), cipher.Encrypt(nrbf::Write(other.Ref())));
     },
     Outcome::PutBack, ESaveData::RSPInfo},
    {"a block one commit older than the rest",
     [](auto& t) { t.LaySecond(), Put(t.In(kBlock), *ReadFile(t.In(kBlock + ".previous"))); }, Outcome::PutBack},
    {"a damaged manifest", [](auto& t) { t.LaySecond(), Put(t.In("SaveManifest.txt"), "noise"); }},
};

// Lays the case, starts the game and compares what it loaded, then plays, saves and starts again
// to see that the save held. The first run must end before the files are checked and the second
// run begins.
TEST_P(HostileFolders, StartPlayAndStartAgain) {
  const Case& given = GetParam();
  given.lay(*this);
  // Taken after the laying, because some cases put files of their own outside the data folder.
  const std::map<std::string, std::string> outside = Snapshot(home, data);
  Blocks expected = given.outcome == Outcome::Third ? third : second;
  // Just the damaged block falls back to the first commit; the others are expected from the
  // second.
  if (given.outcome == Outcome::PutBack) expected[given.damaged] = first.at(given.damaged);
  if (given.outcome == Outcome::Fresh || given.outcome == Outcome::Missing) {
    expected[given.damaged] = defaults.at(given.damaged);
  }

  // The peak so far includes earlier tests, so only the rise is held to the limit below.
  const double peak = PeakMegabytes();
  const auto started = std::chrono::steady_clock::now();
  Blocks loaded;
  Blocks played;
  {
    GameRun run(data);
    loaded = Current();
    run.device.Prefs().SetString("Played", "yes");
    run.Save(5000);
    played = Current();
    // The obstacles must not stop the save either, not just the load.
    EXPECT_FALSE(SaveManager::Instance().IsFailing());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Time and memory are bounded so that reading an 8 GiB file whole, or hanging on it, fails the
  // test.
  EXPECT_LT(seconds, 5);
  EXPECT_LT(PeakMegabytes() - peak, 300);
  for (const ESaveData block : AllSaveBlocks()) EXPECT_EQ(loaded[block], expected[block]) << BlockName(block);
  // The bool compares as 1 or 0, so the notice must come exactly once where it is due and not at
  // all elsewhere.
  EXPECT_EQ(Told(Str::SavePutBack), given.outcome == Outcome::PutBack);
  EXPECT_EQ(Told(Str::SaveStartedFresh), given.outcome == Outcome::Fresh);
  EXPECT_EQ(Told(Str::SaveTrouble), 0);

  EXPECT_EQ(Snapshot(home, data), outside);
  for (const std::string& name : ListFolder(data)) {
    // The copies ending in .previous are not among these, so an obstacle at one of them may
    // remain. Drafts and the record must be gone in every case.
    const bool isOurs = name.ends_with("New.dat") || name == "preferences.json" || name == "SaveManifest.txt";
    EXPECT_TRUE(!isOurs || KindAt(JoinPath(data, name)) == FileKind::Regular) << name;
    EXPECT_FALSE(name.ends_with(".tmp") || name == kRecord) << name;
  }

  // What was played is kept, and nothing is told again.
  log.clear();
  const GameRun again(data);
  EXPECT_EQ(Current(), played);
  EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("The player is to be told"))));
}

// A settings file in the data folder that changes the pass phrase sets nothing aside: the blocks read under the
// shipped one. Taken away again, the copies before the blocks still read; and blocks that no key reads, and that start
// fresh, come back at the next start that knows their key.
TEST_F(HostileFolderTest, EveryKnownKeyIsTriedAndWhatNoKeyReadsIsTriedAgain) {
  // The folder's state carries over from one start to the next, so the steps below depend on their
  // order.
  LaySecond();
  const std::string settings = In("settings.json");
  const auto start = [&] {
    // Cleared first, so that Told counts the notices of the latest start alone.
    log.clear();
    const GameRun run(data);
    return Current();
  };
  Put(settings, R"({"savePassPhrase": "a phrase of this folder"})");
  EXPECT_EQ(start(), second);
  EXPECT_EQ(Told(Str::SavePutBack) + Told(Str::SaveStartedFresh), 0);
  EXPECT_THAT(ListFolder(data), testing::Not(testing::Contains(testing::HasSubstr("unreadable"))));

  // By now the blocks lie under this folder's phrase: once it is taken away, the start below must
  // turn to the copies. These bytes are kept to lay that state again later.
  const std::map<std::string, std::string> underThisFolder = [&] {
    std::map<std::string, std::string> files;
    for (const std::string& name : ListFolder(data)) files[name] = *ReadFile(In(name));
    return files;
  }();
  RemoveFile(settings);
  EXPECT_EQ(start(), second);
  // One notice for the whole start, however many blocks were put back.
  EXPECT_EQ(Told(Str::SavePutBack), 1);

  for (const std::string& name : ListFolder(data)) RemoveFile(In(name));
  for (const auto& [name, bytes] : underThisFolder) {
    // Without the copies and the settings, nothing is left that the shipped phrase can read, so
    // the defaults are expected.
    if (!name.ends_with(".previous") && name != "settings.json") Put(In(name), bytes);
  }
  EXPECT_EQ(start(), defaults);
  EXPECT_EQ(Told(Str::SaveStartedFresh), 1);
  // Starting fresh twice must not lose the unreadable blocks: they still come back when the phrase
  // does.
  EXPECT_EQ(start(), defaults);
  Put(settings, R"({"savePassPhrase": "a phrase of this folder"})");
  EXPECT_EQ(start(), second);
  EXPECT_EQ(Told(Str::SavePutBack), 1);
  EXPECT_EQ(start(), second);
  EXPECT_EQ(Told(Str::SavePutBack), 0);

  // Once the fresh blocks have been played and saved, what lies aside is old and stays there.
  RemoveFile(settings);
  start();
  {
    GameRun run(data);
    // These values are newer than the blocks set aside, so the phrase's return must not bring
    // `second` back over them.
    run.Save(7000);
  }
  Put(settings, R"({"savePassPhrase": "a phrase of this folder"})");
  EXPECT_NE(start(), second);
  EXPECT_EQ(Told(Str::SavePutBack), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFolders, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest takes only letters, digits and underscores in these names, and they must differ: "a
  // cut block" becomes a_cut_block. The cast is needed because isalnum is undefined for negative
  // values.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace zorvane
