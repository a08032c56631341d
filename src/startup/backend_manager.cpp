#include "startup/backend_manager.h"

#include "engine/core/service_task.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services/online_services.h"

namespace zorvane {
namespace {

Backend& GetBackend() { return Device::Current().Services().GetBackend(); }

}  // namespace

void BackendManager::Init() {
  RunOnWorker([&backend = GetBackend()] { return backend.CheckDependencies(); },
              [this](const ServiceResult<>& result) {
                isInit = result.Ok();
                if (!isInit) LogError("The backend is not available: {0}", result.error->message);
              });
}

void BackendManager::OnLogin() {
  if (const auto user = GetBackend().CurrentUser()) {
    User().userGamerID = user->userId;
    return;
  }
  RunOnWorker([&backend = GetBackend()] { return backend.SignInAnonymously(); },
              [](const ServiceResult<BackendUser>& result) {
                if (result.Ok()) {
                  User().userGamerID = result.value.userId;
                } else {
                  LogError("Anonymous sign-in failed: {0}", result.error->message);
                }
              },
              ServiceTaskKind());
}

void BackendManager::LogAnalyticsEvent(EAnalyticsLogEvent event) { LogAnalyticsEvent(EventName(event)); }

void BackendManager::LogAnalyticsEvent(std::string_view name) {
  GetBackend().LogEvent(name);
  LogInfo("Analytics event: {0}", name);
}

void BackendManager::LogAnalyticsEventAdPaid(double ecpm, const std::string& adUnitName, const std::string& adFormat) {
  GetBackend().LogEvent("ad_impression", Json::Object({{"ad_platform", kAdPlatform}, {"ad_unit_name", adUnitName}, {"ad_format", adFormat}, {"value", ecpm / 1000}, {"currency", "USD"}}));
}

}  // namespace zorvane
