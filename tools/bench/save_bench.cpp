// What saving costs a player who has been finding things for months.
#include "bench.h"
#include "foundation/records/user_data_wrapper.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/user_manager.h"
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

void Measure(bench::Table& table) {
  const World world;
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
}

const bench::Area area("saves", Measure);

}  // namespace
}  // namespace zorvane
