/*
 * Checks the text members of request bodies, and makes and hashes the tokens that handlers give
 * out.
 */
#include "platform/services/host/api_call.h"

#include "platform/cipher.h"
#include "platform/format.h"

namespace zorvane {

// A null member reads as empty, so it passes only where shortest is 0. Texts containing a NUL byte
// are refused. The result may point into object, which must outlive it.
const std::string& RequireText(const Json& object, std::string_view name, size_t shortest, size_t longest) {
  const Json& member = object[name];
  const std::string& text = member.AsString();
  const bool isText = member.IsNull() || (member.IsString() && text.find('\0') == std::string::npos);
  if (!isText || text.size() < shortest || text.size() > longest) {
    throw Refusal(kBadRequest, Format("The {0} must be a text of {1} to {2} bytes", name, shortest, longest));
  }
  return text;
}

std::string NewToken() {
  // 32 random bytes become 64 hex digits.
  constexpr size_t kTokenBytes = 32;
  return ToHex(RandomBytes(kTokenBytes));
}

std::string TokenHash(std::string_view token) { return ToHex(Sha256(token)); }

Json Acknowledgement() { return Json::Object({{"ok", true}}); }

}  // namespace zorvane
