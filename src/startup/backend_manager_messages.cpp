// Analytics events going out, and push messages coming in.
#include "engine/core/service_task.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "startup/backend_manager.h"

namespace zorvane {
namespace {

// Messages are polled for, so one may be seen about a minute after it was sent.
constexpr double kPushPollSeconds = 60;
// An eCPM is the revenue of a thousand impressions, so an eCPM of 2.5 is reported as 0.0025 for
// the single one.
constexpr double kImpressionsPerEcpm = 1000;

// The token is a secret: only its arrival is logged.
void OnTokenReceived(const std::string& token) {
  if (User().isPush) LogInfo("Received a push token of {0} characters", token.size());
}

// While isPush is off the message is dropped whole. Otherwise the sender is logged first, then
// title and body if either has text, then the data pairs.
void OnMessageReceived(const PushMessage& message) {
  if (!User().isPush) return;
  LogInfo("Push message from {0}", message.from);
  if (!message.title.empty() || !message.body.empty()) LogInfo("{0}: {1}", message.title, message.body);
  for (const JsonMember& pair : message.data.Members()) LogInfo("{0} = {1}", pair.key, pair.value.AsString());
}

}  // namespace

// Goes through the overload for names, so both kinds of call leave the same log line.
void BackendManager::LogAnalyticsEvent(EAnalyticsLogEvent event) { LogAnalyticsEvent(EventName(event)); }

void BackendManager::LogAnalyticsEvent(std::string_view name) {
  Service().LogEvent(name);
  LogInfo("Analytics event: {0}", name);
}

// Talks to the service directly, so unlike the plain events it leaves no line in the log.
void BackendManager::LogAnalyticsEventAdPaid(double ecpm, const std::string& adUnitName, const std::string& adFormat) {
  Service().LogEvent("ad_impression", Json::Object({{"ad_platform", kAdPlatform},
                                                    {"ad_unit_name", adUnitName},
                                                    {"ad_format", adFormat},
                                                    {"value", ecpm / kImpressionsPerEcpm},
                                                    {"currency", "USD"}}));
}

void BackendManager::SaveErrorLog(const std::string& errorLog, const std::string& eSaveData, const std::string& memo) {
  Service().LogEvent("save_error_log",
                     Json::Object({{"errorLog", errorLog}, {"Memo", memo}, {"eSaveData", eSaveData}}));
}

// Can be called at any rate: it does nothing while a send is running, while offline or when no
// event is waiting. The handle kept in sendingEvents is what stops two sends from overlapping, so
// the result of RunOnWorker must be stored.
void BackendManager::SendEvents() {
  if (sendingEvents.IsRunning() || !User().IsInternetAvailable() || !Service().HasUnsentEvents()) return;
  sendingEvents = RunOnWorker([&backend = Service()] { backend.SendEvents(); }, [] {}, ServiceTaskKind());
}

// Both Chinese scripts share one topic, and a language not named here gets the English one.
const char* BackendManager::PushTopicOf(ELanguage language) {
  if (language == ELanguage::KR) return "topic_ko";
  return language == ELanguage::ZH_Hans || language == ELanguage::ZH_Hant ? "topic_zh" : "topic_en";
}

// Each call adds another polling timer, so one call for the run is enough.
void BackendManager::SetupMessaging() {
  SubscribeToLanguageTopic();
  EveryReal(kPushPollSeconds, [this] { ReceiveMessages(); });
  LogInfo("Push messaging is set up");
}

void BackendManager::SubscribeToLanguageTopic() {
  const std::string topic = PushTopicOf(User().eLanguage());
  // Two requests in one job: the push token is asked for only after the subscription succeeded. A
  // failed subscription is passed on as the error of the token result, which leaves the completion
  // a single check.
  const auto subscribe = [&backend = Service(), topic]() -> ServiceResult<std::string> {
    const ServiceResult<> subscribed = backend.SubscribeToTopic(topic);
    return subscribed.Ok() ? backend.PushToken() : ServiceResult<std::string>{.error = subscribed.error};
  };
  RunOnWorker(
      subscribe,
      [topic](const ServiceResult<std::string>& token) {
        if (!token.Ok()) return LogWarning("Subscribing to {0} failed: {1}", topic, token.error->message);
        OnTokenReceived(token.value);
        LogInfo("Subscribed to {0}", topic);
      },
      ServiceTaskKind());
}

// An offline tick is skipped, and the next tick tries again.
void BackendManager::ReceiveMessages() {
  if (!User().IsInternetAvailable()) return;
  RunOnWorker([&backend = Service()] { return backend.ReceiveMessages(); },
              [](const ServiceResult<std::vector<PushMessage>>& messages) {
                for (const PushMessage& message : messages.value) OnMessageReceived(message);
              },
              ServiceTaskKind());
}

}  // namespace zorvane
