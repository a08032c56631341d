/*
 * Fetches the time on a worker, checks the reply and stores the server's lead over the device
 * clock in the user's TimeDistance. A failed request or an unreadable reply is logged and leaves
 * TimeDistance as it was.
 */
#include "startup/boot/server_time_fetcher.h"

#include "engine/core/service_task.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services/online_services.h"

namespace zorvane {

void ServerTimeFetcher::GetServerTime() {
  // The services are looked up here, before the worker starts, and the worker's function captures
  // only them. The component itself is touched by the second function alone, which handles the
  // reply.
  RunOnWorker([&services = Device::Current().Services()] { return services.FetchServerTime(); },
              [this](const HttpResponse& response) { OnServerTime(response); }, ServiceTaskKind());
}

void ServerTimeFetcher::OnServerTime(const HttpResponse& response) {
  if (!response.Ok()) return LogError("Error fetching server time: {0}", response.error);
  const std::optional<DateTime> serverTime = ParseServerTime(response.body);
  if (!serverTime) return LogError("Error parsing server time: the reply holds no time");
  LogInfo("Server UTC Time: {0}", *serverTime);
  // Server minus device: a server at 12:00:05 and a device at 12:00:00 give plus five seconds, to
  // be added to the device's time.
  User().TimeDistance = *serverTime - Device::Current().UtcNow();
}

std::optional<DateTime> ParseServerTime(std::string_view reply) {
  const std::string text = Json::Parse(reply).value_or(Json())["serverTime"].AsString();
  // DateTime::Parse alone would take looser forms too.
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  // A '0' in the form accepts any character, so only the separators are compared here and the
  // digits are left to DateTime::Parse. A space in place of the T is refused.
  const auto fits = [](char form, char given) { return form == '0' || form == given; };
  // The length is tested first, because std::equal reads as many characters of the text as the
  // form has. Anything after them, such as a zone, is not compared.
  if (text.size() < kForm.size() || !std::equal(kForm.begin(), kForm.end(), text.begin(), fits)) return std::nullopt;
  return DateTime::Parse(text);
}

}  // namespace zorvane
