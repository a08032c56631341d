// A bit that flips on the disk, anywhere in a block's file, never loads as other values unless the player is told.
// Samples of the bytes of two blocks are flipped here; ZORVANE_EVERY_BYTE=1, which `./run test long` sets, flips one
// bit in every byte of them.
#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/fill_records.h"
#include "foundation/save/block_files.h"
#include "foundation/save/save_blocks.h"
#include "foundation/state_fixture.h"
#include "platform/record/record_json.h"

namespace zorvane {
namespace {

class BitFlipTest : public StateTest {
 protected:
  BitFlipTest() {
    LoadSaves();
    for (const int values : {0, 1000}) {
      int next = values;
      Fill(AllRecords(User()), next);
      if (values == 0) earlier = Records();
      SaveAll();
      FinishSaving();
    }
    now = Records();
    for (const std::string& name : ListFolder(folder.Path())) files[name] = *ReadFile(folder.PathOf(name));
  }

  std::map<ESaveData, std::string> Records() {
    std::map<ESaveData, std::string> records;
    for (const ESaveData block : kFlipped) records[block] = ToJson(BlockRecord(User(), block)).Dump();
    return records;
  }

  // Puts back what a read changed.
  void Lay() {
    for (const std::string& name : ListFolder(folder.Path())) {
      if (!files.contains(name)) RemoveFile(folder.PathOf(name));
    }
    for (const auto& [name, bytes] : files) {
      if (ReadFile(folder.PathOf(name)) != bytes) WriteFileAtomically(folder.PathOf(name), bytes);
    }
  }

  static constexpr ESaveData kFlipped[] = {ESaveData::UserInfo, ESaveData::FindObjectInfo};
  std::map<ESaveData, std::string> earlier, now;
  std::map<std::string, std::string> files;
};

TEST_F(BitFlipTest, NoFlippedBitLoadsAsOtherValuesUntold) {
  const bool isEveryByte = std::getenv("ZORVANE_EVERY_BYTE") != nullptr;
  constexpr size_t kSamples = 48;
  const Settings& settings = device.GetSettings();
  for (const ESaveData block : kFlipped) {
    const std::string name = Format("{0}New.dat", BlockName(block));
    const std::string sound = files.at(name);
    const size_t step = isEveryByte ? 1 : std::max<size_t>(1, sound.size() / kSamples);
    int putBack = 0;
    for (size_t at = 0; at < sound.size(); at += step) {
      Lay();
      std::string flipped = sound;
      flipped[at] ^= static_cast<char>(1 << (at % 8));
      WriteFileAtomically(folder.PathOf(name), flipped);

      BlockFiles atStart(folder.Path(), settings.savePassPhrase, settings.legacyKeyText + device.DeviceId());
      const BlockFiles::ReadResult result = atStart.Read(block);
      const bool isTold = result.repair != BlockFiles::ReadResult::Repair::None;
      if (result.record.Ref().type) {
        const std::string seen = ToJson(result.record.Ref()).Dump();
        EXPECT_TRUE(seen == now.at(block) || (isTold && seen == earlier.at(block))) << name << " byte " << at;
      } else {
        EXPECT_TRUE(isTold) << name << " byte " << at;
      }
      putBack += result.repair == BlockFiles::ReadResult::Repair::PutBack;
    }
    // The copy kept before the block is sound, and so is always what comes back.
    EXPECT_EQ(putBack, (sound.size() + step - 1) / step) << name;
  }
}

}  // namespace
}  // namespace zorvane
