// The save record of the collection counters: how much of each activity the player has ever done. Use them through
// UserManager::SetCollectionValue and GetCollectionValue.
#pragma once

#include <vector>

#include "foundation/enums.h"
#include "platform/record/record.h"

namespace zorvane {

// A counter, or the keys of a query. -1 stands for no key.
struct PCollectionType {
  ECollectionType CollectionType1 = ECollectionType::None;
  int CollectionType2 = -1;
  int CollectionType3 = -1;
  double Value = 0;
  RECORD_FIELDS(PCollectionType, CollectionType1, CollectionType2, CollectionType3, Value);

  bool Equal(const PCollectionType& other) const {
    return CollectionType1 == other.CollectionType1 && CollectionType2 == other.CollectionType2 &&
           CollectionType3 == other.CollectionType3;
  }
};

struct PCollectionTypes {
  std::vector<PCollectionType> collectionTypes;
  RECORD_FIELDS(PCollectionTypes, collectionTypes);
};

}  // namespace zorvane
