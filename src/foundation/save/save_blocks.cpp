/*
 * Leads from a block's number to its name, its type and its record. The number is the index into
 * both kBlockNames and the described fields of UserDataWrapper, so those two and ESaveData must
 * keep the same order.
 */
#include "foundation/save/save_blocks.h"

#include "foundation/records/user_data_wrapper.h"
#include "platform/record/describe.h"

namespace zorvane {
namespace {

constexpr std::string_view kBlockNames[] = {
    "UserInfo",    "GamePackInfo",   "WembelRunInfo", "FindObjectInfo", "RSPInfo",     "Ziz007Info",  "LuloShopInfo",
    "EventData",   "CollectionType", "TazzelData",    "PassData",       "ShopInfos",   "WemtrisInfo", "WaitlistInfo",
    "CatchWembel", "BoltPassData",   "PreviewEvents", "VudIvereInfo",   "EventNewYear"};
// This checks the count alone; two names that changed places would still compile.
static_assert(std::size(kBlockNames) == kSaveBlockCount);

const FieldInfo& BlockField(ESaveData block) { return TypeOf<UserDataWrapper>().fields.at(ToInt(block)); }

}  // namespace

std::vector<ESaveData> AllSaveBlocks() {
  std::vector<ESaveData> blocks;
  for (int number = 0; number < kSaveBlockCount; ++number) blocks.push_back(static_cast<ESaveData>(number));
  return blocks;
}

// Both ends are tested, as the enum can hold numbers outside the blocks, such as -1 or
// kSaveBlockCount itself.
bool IsSaveBlock(ESaveData block) { return ToInt(block) >= 0 && ToInt(block) < kSaveBlockCount; }

std::string_view BlockName(ESaveData block) { return kBlockNames[ToInt(block)]; }

const ValueType& BlockType(ESaveData block) { return *BlockField(block).type; }

ValueRef BlockRecord(UserDataWrapper& data, ESaveData block) { return AllRecords(data).Field(BlockField(block)); }

// Call it once the block's record is filled; for blocks other than these four it does nothing.
void InitAfterLoad(UserDataWrapper& data, ESaveData block) {
  if (block == ESaveData::UserInfo) data.userInfo.InitAfterLoad();
  if (block == ESaveData::EventData) data.eventData.InitAfterLoad();
  if (block == ESaveData::CatchWembel) data.catchWembel.InitAfterLoad();
  if (block == ESaveData::PreviewEvents) data.previewEvents.InitAfterLoad();
}

ValueRef AllRecords(UserDataWrapper& data) { return RefTo(data); }

}  // namespace zorvane
