// Records with a value in every field, to tell one save from another.
#pragma once

#include <string>

#include "platform/format.h"
#include "platform/record/value_type.h"

namespace zorvane {

// Gives every field, at every depth, a value of its own.
inline void Fill(ValueRef value, int& next) {
  switch (value.type->kind) {
    case ValueKind::Int:
      value.As<int>() = ++next;
      break;
    case ValueKind::Float:
      value.As<float>() = ++next / 3.f;
      break;
    case ValueKind::Double:
      value.As<double>() = ++next / 7.0;
      break;
    case ValueKind::Bool:
      value.As<bool>() = true;
      break;
    case ValueKind::Text:
      value.As<std::string>() = Format("글 {0}", ++next);
      break;
    case ValueKind::List:
      value.Resize(3);
      for (size_t index = 0; index < value.Count(); ++index) Fill(value.Element(index), next);
      break;
    case ValueKind::Record:
      for (const FieldInfo& field : value.type->fields) Fill(value.Field(field), next);
      break;
  }
}

}  // namespace zorvane
