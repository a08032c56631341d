// What saving costs a player who has been finding things for months.
#include <algorithm>
#include <chrono>

#include "bench.h"
#include "engine/core/workers.h"
#include "foundation/records/user_data_wrapper.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/save/save_manager.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/nrbf/nrbf.h"

namespace zorvane {
namespace {

constexpr int kFindsOfOneKind = 4;

void RecordFinds(int total) {
  std::vector<PFindObject>& finds = User().findObjectInfo.findObjects;
  for (int uid = std::ssize(finds); uid < total; ++uid) {
    const PFindObject find{.uid = uid, .id = uid / kFindsOfOneKind, .questID = 1};
    finds.push_back(find);
    User().SetCollectionValue(ECollectionType::FindObject, find.id, find.questID, 1);
  }
}

// The main thread's share of a find: the newest counter, which is the last to be found, and the copies for the worker.
void CountAndCopy() {
  const PFindObject& find = User().findObjectInfo.findObjects.back();
  User().SetCollectionValue(ECollectionType::FindObject, find.id, find.questID, 1);
  for (const ESaveData block : {ESaveData::UserInfo, ESaveData::FindObjectInfo, ESaveData::CollectionType}) {
    OwnedValue::CopyOf(BlockRecord(User(), block));
  }
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The main thread's share of a find as the game takes it: the counter, the three saves, and the start of the next
// frame, where the save store copies the blocks and hands them to a worker. The commit before has ended by then.
double FindOnTheMainThread(World& world) {
  constexpr float kFrameSeconds = 1.f / 60;
  std::vector<double> times(51);
  for (double& time : times) {
    while (SaveManager::Instance().IsSaving()) {
      world.GetWorkers().Await(TaskKind::Local);
      world.RunFrame(kFrameSeconds);
    }
    const auto start = std::chrono::steady_clock::now();
    const PFindObject& find = User().findObjectInfo.findObjects.back();
    User().SetCollectionValue(ECollectionType::FindObject, find.id, find.questID, 1);
    for (const ESaveData block : {ESaveData::UserInfo, ESaveData::FindObjectInfo, ESaveData::CollectionType}) {
      Save(block);
    }
    world.RunFrame(kFrameSeconds);
    time = Since(start);
  }
  return Median(times);
}

// Every block written and flushed: the nineteen as plain writes, each serialised, encrypted and written beside its file
// and renamed, and as one commit, taken in turns so that both see the same disk.
void CompareCommits(bench::Table& table) {
  const TemporaryFolder disk;
  BlockFiles files(disk.Path(), "any phrase", "");
  const SaveCipher cipher("any phrase");
  const TemporaryFolder plainDisk;
  std::vector<double> apart;
  std::vector<double> together;
  for (int run = 0; run < 21; ++run) {
    auto start = std::chrono::steady_clock::now();
    for (const ESaveData block : AllSaveBlocks()) {
      const std::string bytes = cipher.Encrypt(nrbf::Write(BlockRecord(User(), block)));
      WriteFileAtomically(plainDisk.PathOf(Format("{0}New.dat", BlockName(block))), bytes);
    }
    apart.push_back(Since(start));

    start = std::chrono::steady_clock::now();
    std::vector<BlockFiles::Draft> drafts;
    for (const ESaveData block : AllSaveBlocks()) {
      drafts.push_back({block, BlockRecord(User(), block), files.TakeTicket()});
    }
    files.Commit(drafts);
    together.push_back(Since(start));
  }
  const double before = Median(apart);
  const double now = Median(together);
  table.Add("write and flush the 19 blocks one by one, plainly (worker)", before, before, "ms");
  table.Add("commit the 19 blocks together, flushed (worker)", now, 1.5 * before, "ms");
  table.Add("the commit, against the plain writes", now / before, 1.5, "x");

  // What a start reads: every block, from the folder that the commits left.
  const double start = bench::Milliseconds([&] {
    BlockFiles atStart(disk.Path(), "any phrase", "");
    for (const ESaveData block : AllSaveBlocks()) atStart.Read(block);
  });
  table.Add("read the 19 blocks at a start, after 10,000 finds (worker)", start, 1000, "ms");
}

void Measure(bench::Table& table) {
  const TemporaryFolder folder;
  const Device device({.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2, 3)});
  World world;
  const SaveCipher cipher("any phrase");
  const ValueRef block = BlockRecord(User(), ESaveData::FindObjectInfo);
  std::string file;

  RecordFinds(5'000);
  table.Add("serialise and encrypt 5,000 finds (worker)",
            bench::Milliseconds([&] { file = cipher.Encrypt(nrbf::Write(block)); }), 1, "ms");
  table.Add("decrypt and read 5,000 finds (worker)",
            bench::Milliseconds([&] { nrbf::Read(cipher.Decrypt(file), *block.type); }), 5, "ms");

  RecordFinds(10'000);
  table.Add("count a find and copy its blocks, after 10,000 (main thread)", bench::Milliseconds(CountAndCopy), 0.5,
            "ms");
  table.Add("the same through the save store, to the worker's start", FindOnTheMainThread(world), 0.5, "ms");
  CompareCommits(table);
}

const bench::Area area("saves", Measure);

}  // namespace
}  // namespace zorvane
