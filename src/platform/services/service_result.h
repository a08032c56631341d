// What a call to an online service comes back with: a value, or the reason why there is none.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace zorvane {

enum class ServiceErrorCode {
  Unreachable = 1,
  BadAnswer = 2,
  Refused = 3,
  NotSignedIn = 4,
  RecentLoginRequired = 5,
  EmailAlreadyInUse = 8,
  CredentialAlreadyInUse = 10,
};

struct ServiceError {
  ServiceErrorCode code = ServiceErrorCode::Refused;
  std::string message;  // One line, free of secrets.
};

template <class T = std::monostate>
struct ServiceResult {
  bool Ok() const { return !error; }

  T value{};
  std::optional<ServiceError> error;
};

}  // namespace zorvane
