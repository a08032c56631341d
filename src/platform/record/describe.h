// Builds the ValueType of a record from its RECORD_FIELDS line. This is the part that costs compile time, so include it
// only in a source that needs a description, never in a header.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/record/value_type.h"

namespace zorvane {

template <class T>
const ValueType& TypeOf();

template <class T>
ValueRef RefTo(T& value) {
  return {&value, &TypeOf<T>()};
}

namespace detail {

// Notes where in a sample record each listed field lies.
struct FieldCollector {
  const void* record;
  std::vector<FieldInfo>& fields;

  template <class... Fields>
  void operator()(std::string_view names, Fields&... values) {
    Add(names, {RefTo(values)...});
  }
  void Add(std::string_view names, std::initializer_list<ValueRef> values);
};

template <class T>
ValueType Describe() {
  ValueType type;
  type.size = sizeof(T);
  type.create = [] { return std::shared_ptr<void>(new T()); };
  type.assign = [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); };
  if constexpr (std::is_same_v<T, int>) {
    type.kind = ValueKind::Int;
  } else if constexpr (std::is_same_v<T, float>) {
    type.kind = ValueKind::Float;
  } else if constexpr (std::is_same_v<T, double>) {
    type.kind = ValueKind::Double;
  } else if constexpr (std::is_same_v<T, bool>) {
    type.kind = ValueKind::Bool;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.kind = ValueKind::Text;
  } else if constexpr (requires { T::kRecordName; }) {
    type.kind = ValueKind::Record;
    type.name = T::kRecordName;
    T sample;
    FieldCollector collector{&sample, type.fields};
    sample.VisitFields(collector);
  } else {
    type.kind = ValueKind::List;
    type.element = &TypeOf<typename T::value_type>();
    type.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    type.resize = [](void* list, std::size_t count) { static_cast<T*>(list)->resize(count); };
    type.data = [](void* list) -> void* { return static_cast<T*>(list)->data(); };
  }
  return type;
}

}  // namespace detail

template <class T>
const ValueType& TypeOf() {
  if constexpr (std::is_enum_v<T>) {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "An enum field is stored as an int");
    return TypeOf<int>();
  } else {
    static const ValueType type = detail::Describe<T>();
    return type;
  }
}

}  // namespace zorvane
