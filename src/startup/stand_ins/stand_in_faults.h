// The ways in which the house ads and the house store can be made to fail, so that play scripts and tests reach the
// roads that a real service takes now and then.
#pragma once

#include <set>

#include "foundation/singleton.h"

namespace zorvane {

enum class StandInFault { AdConsent, AdLoad, AdShow, StoreStart, StoreProducts, StorePayment };

class StandInFaults : public Singleton<StandInFaults> {
 public:
  static bool Has(StandInFault fault) { return Instance().active.contains(fault); }

  std::set<StandInFault> active;
};

}  // namespace zorvane
