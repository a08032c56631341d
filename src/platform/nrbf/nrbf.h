// Records in the published binary object format MS-NRBF, which is what a save file holds. A record is a class of its
// own name, and a list is the format's system generic list.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/record/value_type.h"

namespace zorvane::nrbf {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lays the stream out as a standard serializer does. Throws Error for a text that is not UTF-8.
std::string Write(ValueRef record);

// Reads any conforming stream whose root is a `type`, and throws Error for anything else. Time and memory are bounded
// by the stream's size, and nothing but `type` and the types of its fields is ever made.
//
// Members without a field are ignored. A field without a member, or with a null one, is zero, false or empty, except
// that a list keeps the value that its record declares. Null entries of a list of records are dropped.
OwnedValue Read(std::string_view stream, const ValueType& type);

}  // namespace zorvane::nrbf
