// The stand-in for a platform's sign-in toolkit: a sheet that asks for the name and password of an account on the
// service host, or makes one. It stays open until it has an ID token or the player gives up.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text_input.h"
#include "foundation/theme/theme.h"
#include "platform/services/sign_in_service.h"

namespace zorvane {

class SignInSheet : public Component {
 public:
  using Done = std::function<void(const ServiceResult<std::string>& idToken)>;

  // The sheet ends with `owner`. `request` gives the provider and the nonce.
  static void Open(Component& owner, SignInRequest request, Done done);

  void Start() override;
  void OnClickSignIn() { Submit(&SignInService::SignIn); }
  void OnClickCreateAccount() { Submit(&SignInService::CreateAccount); }
  void OnClickCancel();

  Ref<TextInput> inputName;
  Ref<TextInput> inputPassword;
  Ref<Text> txProblem;
  Ref<Button> btSignIn;
  Ref<Button> btCreateAccount;

 private:
  using Call = ServiceResult<std::string> (SignInService::*)(const SignInRequest&);

  void Submit(Call call);
  void SetWaiting(bool isWaiting);
  void Finish(const ServiceResult<std::string>& result);

  SignInRequest request;
  Done done;
};

}  // namespace zorvane
