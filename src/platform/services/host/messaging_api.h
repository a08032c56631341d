// What passes through the service host without needing a user: analytics events in, push messages out.
#pragma once

#include <string>

#include "platform/services/host/api_call.h"

namespace zorvane::api {

// {deviceId, events: [{name, parameters}]}. Only the newest events are kept.
Json RecordEvents(const ApiCall& call);

// Gives {token}, the bearer token of the other two.
Json RegisterDevice(const ApiCall& call);
// {topic}. A device receives what is published after it subscribed.
Json Subscribe(const ApiCall& call);
// Gives {messages: [{from, title, body, data}]}, each of them once.
Json ReceiveMessages(const ApiCall& call);

// Has no route: only whoever can open the database may publish.
void Publish(Database& database, const std::string& topic, const std::string& title, const std::string& body,
             const Json& data);

}  // namespace zorvane::api
