/*
 * Drives the save system from first load to restart on a real temporary folder and compares what a
 * new world reads back with what the old one held. A typical test changes the records in User(),
 * asks for a save, runs frames until saving ends, then restarts without an orderly exit, so that
 * just what reached the disk counts. Failure hooks, a file size limit and hand-laid files produce
 * the folders that a crash, a full disk or an earlier game would leave. Changes in memory that
 * were not written are lost at Restart, so expected values must be noted before it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <map>

#include "foundation/fill_records.h"
#include "foundation/links.h"
#include "foundation/save/block_files.h"
#include "foundation/save/cloud_document.h"
#include "foundation/save/save_blocks.h"
#include "foundation/state_fixture.h"
#include "foundation/tables/table_list.h"
#include "platform/cipher.h"
#include "platform/nrbf/nrbf.h"
#include "platform/record/record_json.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

// The count starts at 0 on each call. The kill test passes 1000 instead to get a second state that
// differs from this one.
void FillAllRecords() {
  int next = 0;
  Fill(AllRecords(User()), next);
}

// One text for the whole state lets two states be compared with ==, and a failed comparison prints
// both.
std::string Everything() { return ToJson(AllRecords(User())).Dump(1); }

// A field that its record does not list leaves a gap that padding cannot explain.
void ExpectAllFieldsListed(const ValueType& type) {
  // A type with an element type has no fields of its own to measure, so the check moves on to the
  // element.
  if (type.element) return ExpectAllFieldsListed(*type.element);
  if (type.kind != ValueKind::Record) return;
  std::vector<FieldInfo> fields = type.fields;
  // The gaps can be measured only in memory order, which need not be the listed order. The sort
  // works on a copy because the type is shared and const.
  std::sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
  size_t end = 0;
  for (const FieldInfo& field : fields) {
    // Padding before a field is smaller than its alignment, which exceeds neither its size nor 8.
    // An int at offset 4 after a bool that ends at 1 leaves 3, which is below 4 and passes; an
    // unlisted int between two others leaves 4 and fails. Overlapping fields fail too, as the
    // unsigned difference wraps to a huge number.
    EXPECT_LT(field.offset - end, std::min<size_t>(field.type->size, 8)) << type.name << " before " << field.name;
    end = field.offset + field.type->size;
    ExpectAllFieldsListed(*field.type);
  }
  // After the last field there may be up to 7 bytes of tail padding. Eight or more mean that a
  // field at the end is not listed.
  EXPECT_LT(type.size - end, 8u) << type.name;
}

// What a folder holds between commits.
bool IsLasting(std::string_view name) {
  // The match is on the end of the name, so drafts such as UserInfoNew.dat.tmp, the commit record
  // and files put aside as unreadable do not count as lasting.
  return name.ends_with("New.dat") || name.ends_with("New.dat.previous") || name == "SaveManifest.txt" ||
         name == "preferences.json";
}

// Every test starts with the first load done. That load already leaves block files in the new
// folder, which is why some tests read or replace UserInfoNew.dat without saving first.
class SaveTest : public StateTest {
 protected:
  SaveTest() {
    LoadSaves();
    // Tests count log lines or compare the whole log, so the lines of this first load must not be
    // among them.
    log.clear();
  }

  SaveManager& Saves() { return SaveManager::Instance(); }

  // An earlier game keeps neither the manifest nor the copies before the blocks.
  void LeaveAsAnEarlierGame() {
    for (const std::string& name : ListFolder(folder.Path())) {
      if (name == "SaveManifest.txt" || name.ends_with(".previous")) RemoveFile(folder.PathOf(name));
    }
  }

  const std::string userFile = folder.PathOf("UserInfoNew.dat");
};

TEST_F(SaveTest, RecordsAndRowsListAllTheirFields) {
  ExpectAllFieldsListed(*AllRecords(User()).type);
  for (const TableInfo& table : AllTables()) ExpectAllFieldsListed(*table.row);
  // These two lines pin the listing itself: a field added to UserInfo, or listed after highScore
  // in RSPInfo, fails here until the expectation is changed with it.
  EXPECT_EQ(BlockType(ESaveData::UserInfo).fields.size(), 45u);
  EXPECT_EQ(BlockType(ESaveData::RSPInfo).fields.back().name, "highScore");
}

TEST_F(SaveTest, EveryFieldOfEveryBlockSurvivesARestart) {
  FillAllRecords();
  const std::string before = Everything();
  SaveAll();
  // Restart drops the world without an orderly exit, so the save has to be finished before it.
  FinishSaving();
  Restart();
  EXPECT_EQ(Everything(), before);
}

TEST_F(SaveTest, AFileIsNrbfUnderTheDigestOfThePassPhrase) {
  const std::string key = Sha256(device.GetSettings().savePassPhrase);
  // The raw digest is 32 bytes long and serves whole as the key, and its first 16 bytes are the
  // initial vector. Changing either would make existing files unreadable.
  const auto plain = AesDecrypt(*ReadFile(userFile), key, key.substr(0, 16));
  ASSERT_TRUE(plain);
  EXPECT_EQ(nrbf::Read(*plain, BlockType(ESaveData::UserInfo)).Ref().As<PUserInfo>().miniGameOpen, 1500);
}

TEST_F(SaveTest, TheBlocksAskedForInAFrameAreWrittenWithTheStateAtItsEnd) {
  User().rspInfo.highWin = 1;
  Save(ESaveData::RSPInfo);
  Save(ESaveData::UserInfo);
  // Asking twice for a block in one frame must give a single write, which the log below shows as
  // one UserInfo line.
  Save(ESaveData::UserInfo);
  User().rspInfo.highWin = 2;
  User().userInfo.exp = 2;
  // The end of this frame is when the records are copied. The value 2 set after the request is
  // therefore saved, while the 3 set on the next line is not.
  RunFrames(1);
  User().userInfo.exp = 3;  // after the copy, and never asked for
  FinishSaving();
  EXPECT_THAT(log, ElementsAre("데이터 저장 완료 [ RSPInfo ]", "데이터 저장 완료 [ UserInfo ]"));
  Restart();
  EXPECT_EQ(User().rspInfo.highWin, 2);
  EXPECT_EQ(User().userInfo.exp, 2);
}

// A kill after any lasting step of a commit is what the files hold when every later step fails. Each start then sees
// the old state or the new one, never a mix, first from a folder it may not change and then from one it may.
TEST_F(SaveTest, AKillAtAnyStepOfACommitLeavesEveryBlockOldOrEveryBlockNew) {
  int next = 0;
  Fill(AllRecords(User()), next);
  SaveAll();
  FinishSaving();
  const std::string before = Everything();
  std::map<std::string, std::string> beforeFiles;
  for (const std::string& name : ListFolder(folder.Path())) beforeFiles[name] = *ReadFile(folder.PathOf(name));
  // Empties the folder and lays the given files in it. It needs the write failure hook to be off,
  // or its own writes would fail as well.
  const auto lay = [&](const std::map<std::string, std::string>& files) {
    for (const std::string& name : ListFolder(folder.Path())) RemoveFile(folder.PathOf(name));
    for (const auto& [name, bytes] : files) WriteFileFlushed(folder.PathOf(name), bytes);
  };
  std::map<std::string, std::string> state;
  // Returns a copy of the map, so an earlier result stays as it was when the folder is read again
  // for comparison.
  const auto take = [&] {
    state.clear();
    for (const std::string& name : ListFolder(folder.Path())) state[name] = *ReadFile(folder.PathOf(name));
    return state;
  };

  std::string after;
  int kills = 0;
  int oldStates = 0;
  // Each round lets a given number of lasting steps through and fails all later writes. Round 0
  // lets nothing through, round 5 stops after the fifth step. A commit of N steps thus gives the
  // rounds 0 to N, and round N + 1 ends the loop.
  for (int steps = 0;; ++steps) {
    lay(beforeFiles);
    Restart();
    // Starting at 1000 instead of 0 keeps the new state distinct from the old one; otherwise the
    // comparisons with before and after could not tell which was loaded.
    next = 1000;
    Fill(AllRecords(User()), next);
    after = Everything();
    // Atomic, so that the hooks may count and compare from a worker thread.
    std::atomic<int> done = 0;
    SetLastingStepHook([&](LastingStep, const std::string&) { ++done; });
    SetWriteFailureHook([&](WriteStep, const std::string&) { return done >= steps; });
    SaveAll();
    FinishSaving();
    // With the counting hook gone, done keeps its value. The failure hook therefore goes on
    // refusing writes during the next restart, as on a folder that may not be changed.
    SetLastingStepHook({});
    if (done < steps) break;  // the whole commit had fewer steps: nothing was cut short
    ++kills;

    const std::map<std::string, std::string> killed = take();
    // Every block's own file stands at every step, as an earlier game would look for it.
    for (const ESaveData block : AllSaveBlocks()) {
      EXPECT_TRUE(killed.contains(Format("{0}New.dat", BlockName(block)))) << BlockName(block) << " after " << steps;
    }
    Restart();  // with every write still failing
    const std::string seen = Everything();
    // Comparing the whole state at once is what rules out a mix: one block from the other side of
    // the commit makes both comparisons false.
    ASSERT_TRUE(seen == before || seen == after) << "a kill after " << steps << " steps";
    EXPECT_EQ(take(), killed) << "a start on a folder it may not change, after " << steps << " steps";
    SetWriteFailureHook({});
    Restart();
    // The start that may write can now finish or discard the commit. It must settle on the state
    // that the previous start showed, or progress would jump between two starts.
    EXPECT_EQ(Everything(), seen) << "after " << steps << " steps";
    oldStates += seen == before;
    for (const std::string& name : ListFolder(folder.Path())) {
      EXPECT_TRUE(IsLasting(name)) << name << " after " << steps << " steps";
    }
  }
  // Nineteen drafts and the manifest's, the record, the nineteen earlier copies kept, twenty renames and the record's
  // removal.
  EXPECT_GE(kills, 61);
  // With the steps in the order listed above, rounds 0 to 20 end before the record is written,
  // which makes 21 old states.
  EXPECT_GT(oldStates, 20);
  // At least one round has to end in the new state, or the commit would never take effect.
  EXPECT_LT(oldStates, kills);
  // A whole commit leaves the block files as an earlier game wrote and reads them, each with the copy before it, and
  // the manifest.
  std::vector<std::string> blockFiles{"SaveManifest.txt", "preferences.json"};
  for (const ESaveData block : AllSaveBlocks()) {
    blockFiles.push_back(Format("{0}New.dat", BlockName(block)));
    blockFiles.push_back(Format("{0}New.dat.previous", BlockName(block)));
  }
  std::sort(blockFiles.begin(), blockFiles.end());
  EXPECT_EQ(ListFolder(folder.Path()), blockFiles);
  Restart();
  EXPECT_EQ(Everything(), after);
}

// A record as an earlier game wrote it, which names no manifest, is completed when it is whole. Any fault in it leaves
// every block as it was, and the record lies aside.
TEST_F(SaveTest, AStartCompletesAWholeCommitRecordAndNothingElse) {
  // Noted before the changes below, which stay in memory. Each Restart drops them, so a value of
  // wins + 5 or exp + 6 can come only from a draft that a record completed.
  const int exp = User().userInfo.exp;
  const int wins = User().rspInfo.highWin;
  User().rspInfo.highWin = wins + 5;
  User().userInfo.exp = exp + 6;
  User().wemtrisInfo.highRound = 77;  // a draft that no record names
  const SaveCipher cipher(device.GetSettings().savePassPhrase);
  const auto bytes = [&](ESaveData block) { return cipher.Encrypt(nrbf::Write(BlockRecord(User(), block))); };
  const std::string rsp = bytes(ESaveData::RSPInfo);
  const std::string user = bytes(ESaveData::UserInfo);
  const std::string wemtris = bytes(ESaveData::WemtrisInfo);
  const std::string whole =
      Format("RSPInfoNew.dat {0}\nUserInfoNew.dat {1}\n", ToHex(Sha256(rsp)), ToHex(Sha256(user)));
  // Builds the folder of a commit cut short after its record was written: three drafts beside the
  // block files, and a record of the header and the given lines. The restart then has to decide
  // about it.
  const auto lay = [&](std::string_view lines) {
    WriteFileFlushed(folder.PathOf("RSPInfoNew.dat.tmp"), rsp);
    WriteFileFlushed(userFile + ".tmp", user);
    WriteFileFlushed(folder.PathOf("WemtrisInfoNew.dat.tmp"), wemtris);
    WriteFileFlushed(folder.PathOf(BlockFiles::kCommitRecordName),
                     Format("{0}{1}", BlockFiles::kCommitRecordHeader, lines));
    Restart();
  };
  // The three faults are a line that leads out of the folder, a digest that does not match its
  // draft, and a last line without its newline, as a record cut short would have. In each case the
  // correct RSPInfo line must not be applied either.
  for (const std::string& broken :
       {whole + Format("../UserInfoNew.dat {0}\n", ToHex(Sha256(rsp))),
        Format("RSPInfoNew.dat {0}\nUserInfoNew.dat {1}\n", ToHex(Sha256(rsp)), ToHex(Sha256("other bytes"))),
        whole.substr(0, whole.size() - 1)}) {
    lay(broken);
    EXPECT_EQ(User().rspInfo.highWin, wins) << broken;
    EXPECT_EQ(User().userInfo.exp, exp) << broken;
  }
  // Each refused record is kept under a name of its own. The first has no number, so the third
  // ends in .3.
  EXPECT_TRUE(FileExists(folder.PathOf("SaveCommit.txt.unreadable.3")));
  lay(whole);
  EXPECT_EQ(User().rspInfo.highWin, wins + 5);
  EXPECT_EQ(User().userInfo.exp, exp + 6);
  // The WemtrisInfo draft is intact but is not named in the record, so it must be dropped and not
  // applied.
  EXPECT_NE(User().wemtrisInfo.highRound, 77);
  for (const std::string& name : ListFolder(folder.Path())) {
    EXPECT_TRUE(IsLasting(name) || name.starts_with("SaveCommit.txt.unreadable")) << name;
  }
}

// The folders of games before the manifest load as they are, and the nineteen block files alone carry a whole save for
// them: what else lies beside the blocks an earlier game neither reads nor needs.
TEST_F(SaveTest, FoldersOfEarlierGamesLoadAndTheirBlocksAloneCarryTheSave) {
  // The path is relative, so the test has to run from the directory that contains tests.
  constexpr std::string_view kEarlier = "tests/foundation/earlier_game_folder";
  for (const std::string& name : ListFolder(folder.Path())) RemoveFile(folder.PathOf(name));
  for (const std::string& name : ListFolder(std::string(kEarlier))) {
    if (name.ends_with(".dat")) WriteFileFlushed(folder.PathOf(name), *ReadFile(JoinPath(kEarlier, name)));
  }
  Restart();
  EXPECT_EQ(User().userInfo.diaCount, 4321);
  EXPECT_EQ(User().findObjectInfo.foItem1, 55);
  EXPECT_EQ(User().rspInfo.highWin, 77);

  FillAllRecords();
  const std::string played = Everything();
  SaveAll();
  FinishSaving();
  Restart();
  EXPECT_EQ(Everything(), played);
  // Without the manifest and the .previous copies just the block files and preferences remain, and
  // the state must still load in full.
  LeaveAsAnEarlierGame();
  Restart();
  EXPECT_EQ(Everything(), played);
  EXPECT_EQ(CountLog("The player is to be told"), 0);
  EXPECT_EQ(CountLog("데이터 로드 실패"), 0);
}

TEST_F(SaveTest, AFailureAtAnyStepOfAWriteLeavesTheOldBlock) {
  // One step fails per round. The 7 is in memory only, so the restart must bring back 1500 from
  // the untouched file. The four rounds give the four error lines counted below.
  for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    SetWriteFailureHook([failing](WriteStep step, const std::string&) { return step == failing; });
    User().userInfo.miniGameOpen = 7;
    Save(ESaveData::UserInfo);
    FinishSaving();
    Restart();
    EXPECT_EQ(User().userInfo.miniGameOpen, 1500);
  }
  EXPECT_EQ(CountLog("데이터 저장 중 오류 발생"), 4);
  EXPECT_EQ(CountLog("데이터 저장 완료"), 0);
  EXPECT_EQ(CountLog("데이터 로드 실패"), 0);
}

TEST_F(SaveTest, OnceTheDiskWorksAgainTheNextTryWritesEveryBlockChangedSinceTheFailure) {
  SetWriteFailureHook([](WriteStep step, const std::string&) { return step == WriteStep::Write; });
  User().userInfo.exp = 5;
  Save(ESaveData::UserInfo);
  FinishSaving();
  User().rspInfo.highWin = 6;
  // This second save fails like the first. The retry must then carry both blocks, though neither
  // is asked for again.
  Save(ESaveData::RSPInfo);
  FinishSaving();
  EXPECT_TRUE(Saves().IsFailing());
  SetWriteFailureHook({});
  // Frames are a sixtieth of a second long, so this runs the clock just past the retry delay, with
  // two frames to spare for the write.
  RunFrames(SaveManager::kRetrySeconds * 60 + 2);
  EXPECT_FALSE(Saves().IsFailing());
  Restart();
  EXPECT_EQ(User().userInfo.exp, 5);
  EXPECT_EQ(User().rspInfo.highWin, 6);
}

TEST_F(SaveTest, ADiskThatFillsInMidWriteLeavesTheOldBlock) {
  const std::optional<std::string> before = ReadFile(userFile);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
  // again, so that one is passed on as it was.
  const rlimit tiny{100, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error that the save code can handle.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  User().userInfo.exp = 7;
  Save(ESaveData::UserInfo);
  FinishSaving();
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(CountLog("데이터 저장 중 오류 발생"), 1);
  EXPECT_EQ(ReadFile(userFile), before);
}

TEST_F(SaveTest, AFailedSerialisationIsReportedAndNotCalledDone) {
  std::vector<std::string> reported;
  Links::Instance().saveErrorLog = [&](auto&, auto& block, auto& step) { reported = {block, step}; };
  // The byte FF never occurs in valid UTF-8, so this name cannot be serialised. Neither the block
  // nor the full save may then be logged as done.
  User().userInfo.nickname = "\xFF";
  SaveAll();
  FinishSaving();
  EXPECT_THAT(reported, ElementsAre("UserInfo", "SaveToDisk"));
  EXPECT_EQ(CountLog("데이터 저장 완료 [ UserInfo"), 0);
  EXPECT_EQ(CountLog("데이터 전체 저장 완료"), 0);
}

TEST_F(SaveTest, UnreadableFilesAreKeptUntilTheBlockIsDeleted) {
  const std::string otherClass = *ReadFile(folder.PathOf("RSPInfoNew.dat"));
  // The noise cannot be decrypted at all, while the RSPInfo file decrypts well but holds another
  // class. Both count as a failed load, and their bytes are kept under separate names.
  for (const std::string& bytes : {std::string("noise"), otherClass}) {
    WriteFileAtomically(userFile, bytes);
    Restart();
  }
  EXPECT_EQ(CountLog("데이터 로드 실패: UserInfo"), 2);
  EXPECT_EQ(ReadFile(userFile + ".unreadable"), "noise");
  EXPECT_EQ(ReadFile(userFile + ".unreadable.2"), otherClass);
  EXPECT_TRUE(FileExists(userFile));

  // Names of older files, drafts and backups are added, as a delete has to remove whatever could
  // bring the block back.
  for (const char* name : {"UserInfo.dat", "UserInfoNew.dat.tmp", "UserInfoNew.dat.bak"}) {
    WriteFileAtomically(folder.PathOf(name), "old");
  }
  Saves().DeleteDataSync(ESaveData::UserInfo);
  EXPECT_THAT(ListFolder(folder.Path()), testing::Not(testing::Contains(testing::StartsWith("UserInfo"))));
}

TEST_F(SaveTest, ALegacyFileIsLoadedRepairedAndWrittenAgain) {
  PUserInfo& info = User().userInfo;
  info.exp = 42;
  info.level = 0;
  info.strDtAdsRemove = "";
  // Earlier games took the key from a fixed text and the device id instead of the pass phrase.
  const SaveCipher legacy(device.GetSettings().legacyKeyText + device.DeviceId());
  WriteFileAtomically(userFile, legacy.Encrypt(nrbf::Write(BlockRecord(User(), ESaveData::UserInfo))));
  LeaveAsAnEarlierGame();
  Restart();
  // The first start reads with the old key and writes the file again with the present one. The
  // second must no longer need the old key, hence one log line and not two.
  Restart();
  EXPECT_EQ(CountLog("이전 키 방식으로"), 1);
  EXPECT_EQ(User().userInfo.exp, 42);
  EXPECT_EQ(User().userInfo.level, 1);
  EXPECT_EQ(User().userInfo.strDtAdsRemove, kNeverText);
}

TEST_F(SaveTest, ASaveAllOutlivesTheSceneAndRunsAgainWhenAskedMeanwhile) {
  SaveAll();
  RunFrames(3);
  User().userInfo.diaCount = 500;
  // The first save is already under way, so these two requests join into one further run. That
  // makes two completed saves in all, and the second holds the 500.
  SaveAll();
  SaveAll();
  ChangeScene();
  FinishSaving();
  EXPECT_EQ(CountLog("데이터 전체 저장 완료"), 2);
  Restart();
  EXPECT_EQ(User().userInfo.diaCount, 500);
}

// Tickets give the order in which writes were asked for. A write is dropped when its ticket is
// older than a delete or than a write that has already landed, whatever order the workers finish
// in.
TEST_F(SaveTest, ALateWriteUndoesNeitherADeleteNorALaterWrite) {
  BlockFiles files(folder.Path(), "phrase", "");
  const ValueRef record = BlockRecord(User(), ESaveData::UserInfo);
  const auto write = [&](uint64_t ticket) { return files.Write(ESaveData::UserInfo, record, ticket).status; };
  const uint64_t beforeDelete = files.TakeTicket();
  files.Delete(ESaveData::UserInfo);
  write(beforeDelete);
  EXPECT_FALSE(FileExists(userFile));

  const uint64_t earlier = files.TakeTicket();
  EXPECT_EQ(write(files.TakeTicket()), BlockFiles::WriteResult::Status::Written);
  EXPECT_EQ(write(earlier), BlockFiles::WriteResult::Status::Superseded);
}

TEST_F(SaveTest, ADeleteResetsTheRecordAndDropsItsPendingWrites) {
  User().findObjectInfo.foItem1 = 9;
  Save(ESaveData::FindObjectInfo);
  Save(ESaveData::FindObjectInfo);
  Saves().DeleteDataSync(ESaveData::FindObjectInfo);
  // Any write still pending would run here and bring the file back.
  FinishSaving();
  EXPECT_EQ(User().findObjectInfo.foItem1, 1);
  EXPECT_FALSE(FileExists(folder.PathOf("FindObjectInfoNew.dat")));
}

TEST_F(SaveTest, AnOrderlyExitSavesEverythingButOnlyAfterTheFirstLoad) {
  Save(ESaveData::UserInfo);
  User().userInfo.exp = 11;
  User().eventNewYear.rewardRound = 3;
  Saves().SaveBeforeExit();

  // The new world has not loaded, so its records hold defaults. Saving them on exit would
  // overwrite the progress saved just above.
  world.reset();
  world = std::make_unique<World>();
  Saves().SaveBeforeExit();

  Restart();
  EXPECT_EQ(User().userInfo.exp, 11);
  EXPECT_EQ(User().eventNewYear.rewardRound, 3);
}

TEST_F(SaveTest, TheCloudDocumentCarriesEverythingAndIsAppliedWholeOrNotAtAll) {
  FillAllRecords();
  const std::string document = BuildCloudDocument();
  // Taken after the document is built, because building it stamps the save time into UserInfo.
  const std::string uploaded = Everything();
  EXPECT_EQ(User().userInfo.strDtSaveTime, User().nowTime().ToString());

  // Keys that the document lacks return to their defaults, an unknown key is ignored, and level 0
  // is taken as it is, without the repair that a load from disk makes.
  ASSERT_TRUE(ApplyCloudDocument(R"({"userInfo": {"level": 0, "newKey": 1}})"));
  EXPECT_EQ(User().userInfo.level, 0);
  EXPECT_THAT(User().userInfo.profilesIDs, ElementsAre(0));
  EXPECT_TRUE(User().findObjectInfo.findObjects.empty());

  ASSERT_TRUE(ApplyCloudDocument(document));
  // The last document has a valid first block and a wrong type in the second, so exp must not
  // change before the whole document has been read.
  for (const char* bad : {"", "null", "[]", R"({"userInfo": {"exp": 1}, "rspInfo": {"highWin": "many"}})"}) {
    EXPECT_FALSE(ApplyCloudDocument(bad)) << bad;
  }
  EXPECT_EQ(Everything(), uploaded);
}

}  // namespace
}  // namespace zorvane
