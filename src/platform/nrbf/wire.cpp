/*
 * Maps described types to the format's primitive tags and checks text byte by byte, with
 * Utf8Length judging each lead byte for IsUtf8.
 */
#include "platform/nrbf/wire.h"

namespace zorvane::nrbf {

std::optional<Primitive> PrimitiveOf(const ValueType& type) {
  switch (type.kind) {
    case ValueKind::Int:
      return Primitive::Int32;
    case ValueKind::Float:
      return Primitive::Single;
    case ValueKind::Double:
      return Primitive::Double;
    case ValueKind::Bool:
      return Primitive::Boolean;
    default:
      return {};
  }
}

// 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass U+10FFFF.
// Otherwise the leading one bits give the length: 0xE2 is 1110 0010, so 3.
int Utf8Length(uint8_t lead) {
  if (lead < 0x80) return 1;
  return lead >= 0xC2 && lead <= 0xF4 ? std::countl_one(lead) : 0;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = Utf8Length(text.front());
    if (length == 0 || length > text.size()) return false;
    for (const char next : text.substr(1, length - 1)) {
      if ((next & 0xC0) != 0x80) return false;
    }
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace zorvane::nrbf
