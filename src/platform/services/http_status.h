// The HTTP statuses that the service host and its client give a meaning to.
#pragma once

namespace zorvane {

enum HttpStatus {
  kOk = 200,
  kBadRequest = 400,
  kUnauthorized = 401,  // The bearer token is missing or unknown.
  kForbidden = 403,
  kNotFound = 404,
  kConflict = 409,  // The account or its name already belongs to someone.
  kLengthRequired = 411,
  kPayloadTooLarge = 413,
  kPreconditionRequired = 428,  // The user must sign in again first.
  kServerError = 500,
};

}  // namespace zorvane
