// The nineteen save blocks by their ESaveData value: their names, and their records without their types.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/enums.h"
#include "platform/record/value_type.h"

namespace zorvane {

struct UserDataWrapper;

std::vector<ESaveData> AllSaveBlocks();
bool IsSaveBlock(ESaveData block);

// The rest is only for a value that IsSaveBlock.
std::string_view BlockName(ESaveData block);
const ValueType& BlockType(ESaveData block);
ValueRef BlockRecord(UserDataWrapper& data, ESaveData block);

// Mends what a file of an earlier version may lack.
void InitAfterLoad(UserDataWrapper& data, ESaveData block);

// All records as one, under the keys of the cloud document: AllRecords(data).Find("userInfo.level").
ValueRef AllRecords(UserDataWrapper& data);

}  // namespace zorvane
