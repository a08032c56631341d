/*
 * Asks for an account name and password and passes them to the sign-in service on a worker. Open
 * shows the sheet and stores the request and the callback. Submit checks the input, locks the
 * buttons and waits for the answer. A failure leaves the sheet open with a message, while success
 * and cancelling both go through Finish, which removes the sheet and calls back.
 */
#include "startup/stand_ins/sign_in_sheet.h"

#include "engine/core/service_task.h"
#include "startup/stand_ins/system_sheet.h"
#include "strings/common.h"
#include "strings/online.h"
#include "strings/startup.h"

namespace zorvane {
namespace {

// Unreachable and BadAnswer share the advice to check the connection. A code without a case of its
// own reads as a refusal.
StringId ProblemOf(ServiceErrorCode code) {
  switch (code) {
    case ServiceErrorCode::EmailAlreadyInUse:
      return Str::SignInNameTaken;
    case ServiceErrorCode::Unreachable:
    case ServiceErrorCode::BadAnswer:
      return Str::CheckConnection;
    default:
      return Str::SignInRefused;
  }
}

ui::View SheetView(SignInSheet& sheet) {
  ui::View buttons = theme::ButtonRow(
      theme::Button(Str::Cancel, ACTION(sheet, OnClickCancel), {theme::kRed, 360}),
      theme::Button(Str::CreateAccount, ACTION(sheet, OnClickCreateAccount), {theme::kBlue, 570}) |
          FIELD(sheet, btCreateAccount),
      theme::Button(Str::SignIn, ACTION(sheet, OnClickSignIn), {theme::kGreen, 420}) | FIELD(sheet, btSignIn));
  return SystemSheet(
      "Icon/locked-with-key", Str::SignIn,
      ui::Views::Of(
          theme::Note(Str::SignInExplanation), theme::InputField(Str::AccountName) | FIELD(sheet, inputName),
          theme::InputField(Str::Password, true) | FIELD(sheet, inputPassword),
          theme::Note("", theme::kLabel.Sized(50).Colored(theme::kAlert)) | ui::Height(60) | FIELD(sheet, txProblem),
          buttons));
}

}  // namespace

void SignInSheet::Open(Component& owner, SignInRequest request, Done done) {
  SignInSheet& sheet = *ShowAboveGame(owner, ui::Make<SignInSheet>(SheetView)).GetInChildren<SignInSheet>();
  sheet.request = std::move(request);
  sheet.done = std::move(done);
}

void SignInSheet::Start() {
  inputName->Focus();
  inputName->onSubmit.Subscribe(this, [this] { AfterReal(0, [this] { inputPassword->Focus(); }); });
  inputPassword->onSubmit.Subscribe(this, [this] { OnClickSignIn(); });
}

void SignInSheet::Submit(Call call) {
  // The disabled button doubles as the sign of a running call, so that a submit from the keyboard
  // cannot start a second one.
  if (!btSignIn->IsInteractable()) return;
  request.name = inputName->GetText();
  request.password = inputPassword->GetText();
  if (request.name.empty() || request.password.size() < kShortestPassword) {
    return txProblem->SetText(Localize(Str::SignInIncomplete, kShortestPassword));
  }
  SetWaiting(true);
  RunOnWorker(
      [&service = Device::Current().Services().GetSignIn(), call, sent = request] { return (service.*call)(sent); },
      [this](const ServiceResult<std::string>& result) {
        // On failure SetWaiting comes before the message, because it clears txProblem.
        if (result.Ok()) return Finish(result);
        SetWaiting(false);
        txProblem->SetText(Localize(ProblemOf(result.error->code)));
      },
      ServiceTaskKind());
}

void SignInSheet::SetWaiting(bool isWaiting) {
  txProblem->SetText("");
  btSignIn->SetInteractable(!isWaiting);
  btCreateAccount->SetInteractable(!isWaiting);
}

// Cancelling reaches the caller as an error with the code Refused; only the message "cancelled"
// marks it.
void SignInSheet::OnClickCancel() { Finish({.error = ServiceError{ServiceErrorCode::Refused, "cancelled"}}); }

void SignInSheet::Finish(const ServiceResult<std::string>& result) {
  // The parent is the canvas that ShowAboveGame made for this sheet, so nothing of it stays behind
  // on the screen.
  GetNode().Parent()->Destroy();
  done(result);
}

}  // namespace zorvane
