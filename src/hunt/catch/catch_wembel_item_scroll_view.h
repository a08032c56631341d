// Catch mode's strip. A quest's rows appear once its Wembel is caught; a bonus stage has one row that counts all its
// finds.
#pragma once

#include "hunt/list/object_list.h"

namespace zorvane {

class CatchWembelItemScrollView final : public ObjectList {
 public:
  void Start() override;

 private:
  void AddRows() override;
  void ShowTotals() override;
  std::optional<std::string> Advice() const override;
  bool WantsAdvice() const override;

  void MoveWorldObjectToUI(Findable& object);
};

}  // namespace zorvane
