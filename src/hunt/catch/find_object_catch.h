// A placement on a catch map: a plain object, a Wembel to catch, or a recipe item (see "hunt/object_ids.h"). A quest's
// objects stay hidden until its Wembel is caught.
#pragma once

#include "hunt/map/findable.h"

namespace zorvane {

struct Catch_QuestData;

class FindObjectCatch final : public Findable {
 public:
  int bonusStage = 0;  // the episode after which it is hunted against the clock; 0 for the story's objects

 private:
  bool BelongsOnMap() override;
  bool MayShow() const override;
  void OnFound() override;

  void OnCharacterCaught() const;

  const Catch_QuestData* myQuestDataJson = nullptr;  // a bonus placement has none
};

}  // namespace zorvane
