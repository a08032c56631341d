// A placement on a chapter map of the picture hunt.
#pragma once

#include <vector>

#include "hunt/map/findable.h"
#include "hunt/map/map_file.h"

namespace zorvane {

class FindObject final : public Findable {
 public:
  std::vector<FindObjectCondition> findObjectConditions;

 private:
  bool BelongsOnMap() override;
  bool MayShow() const override;
  void OnFound() override;

  bool Passes(const FindObjectCondition& condition) const;
};

}  // namespace zorvane
