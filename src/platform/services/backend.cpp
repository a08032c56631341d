/*
 * Looks up a provider among a user's providers by exact, case-sensitive comparison.
 */
#include "platform/services/backend.h"

#include <algorithm>

namespace zorvane {

bool BackendUser::HasProvider(std::string_view provider) const {
  return std::find(providers.begin(), providers.end(), provider) != providers.end();
}

}  // namespace zorvane
