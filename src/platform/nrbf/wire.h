// The tags and names of the MS-NRBF format, shared by its reader and its writer.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/record/value_type.h"

namespace zorvane::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class RecordTag : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

// Empty for texts, lists and records.
std::optional<Primitive> PrimitiveOf(const ValueType& type);

// The bytes of the UTF-8 character that starts with `lead`; 0 when no character starts so.
int Utf8Length(uint8_t lead);
bool IsUtf8(std::string_view text);

}  // namespace zorvane::nrbf
