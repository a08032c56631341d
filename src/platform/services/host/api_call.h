// What the service host's JSON handlers share. A handler takes an ApiCall and answers a JSON object, or throws a
// Refusal, which undoes its transaction and becomes a 4xx with a one-line reason.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/services/host/database.h"
#include "platform/services/http_status.h"

namespace zorvane {

struct Refusal : std::runtime_error {
  Refusal(HttpStatus status, const std::string& reason) : std::runtime_error(reason), status(status) {}

  HttpStatus status;
};

struct ApiCall {
  Database& database;
  int64_t now = 0;       // Unix seconds.
  std::string token;     // The bearer token.
  std::string resource;  // What follows a route that ends in '/'.
  Json body;
};

// Refuses the call unless the member is a text of a fitting length in bytes. A missing one counts as empty.
const std::string& RequireText(const Json& object, std::string_view name, size_t shortest, size_t longest);

// Tokens are handed out once and stored only as hashes.
std::string NewToken();
std::string TokenHash(std::string_view token);

Json Acknowledgement();

}  // namespace zorvane
