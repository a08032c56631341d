// A sign-in service turns an account's name and password into an ID token, which the backend takes as a Credential.
// Its calls block and belong on a worker task.
#pragma once

#include <string>

#include "platform/services/backend.h"
#include "platform/services/service_result.h"

namespace zorvane {

inline constexpr size_t kShortestPassword = 8;

struct SignInRequest {
  std::string provider{kGoogleProvider};
  std::string name;
  std::string password;
  std::string nonce;  // Optional; see Credential::rawNonce.
};

class SignInService {
 public:
  virtual ~SignInService() = default;

  // Both answer the ID token. A wrong password is Refused, and a name that is taken EmailAlreadyInUse.
  virtual ServiceResult<std::string> SignIn(const SignInRequest& request) = 0;
  virtual ServiceResult<std::string> CreateAccount(const SignInRequest& request) = 0;
};

}  // namespace zorvane
