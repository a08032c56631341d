/*
 * Runs the four registration functions of catch mode's popups, in turn.
 */
#include "hunt/catch/popups/catch_popups.h"

namespace zorvane {

void RegisterCatchPopups() {
  RegisterCatchBanners();
  RegisterCatchCartoon();
  RegisterCatchGuides();
  RegisterCatchResults();
}

}  // namespace zorvane
