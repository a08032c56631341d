// The run-time description of records, their fields and their lists, and a reference that walks a value by it. The JSON
// mapper and the MS-NRBF reader and writer are written once against these, not once for each record.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvane {

enum class ValueKind { Int, Float, Double, Bool, Text, List, Record };

struct ValueType;

struct FieldInfo {
  std::string_view name;
  const ValueType* type = nullptr;
  std::size_t offset = 0;
};

// There is one ValueType for each C++ type, so they compare by address. TypeOf<T>() of describe.h makes them.
struct ValueType {
  ValueKind kind = ValueKind::Int;
  std::size_t size = 0;
  std::shared_ptr<void> (*create)() = nullptr;
  void (*assign)(void* target, const void* source) = nullptr;

  // Records only.
  std::string_view name;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view fieldName) const;

  // Lists only. Their elements lie `element->size` bytes apart.
  const ValueType* element = nullptr;
  std::size_t (*count)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t count) = nullptr;
  void* (*data)(void* list) = nullptr;
};

// Points at a value of any described type, without owning it.
struct ValueRef {
  void* address = nullptr;
  const ValueType* type = nullptr;

  explicit operator bool() const { return address != nullptr; }

  // T must be the type that `type` describes (int for an enum).
  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }

  ValueRef Field(const FieldInfo& field) const { return {static_cast<char*>(address) + field.offset, field.type}; }

  std::size_t Count() const { return type->count(address); }
  void Resize(std::size_t count) const { type->resize(address, count); }
  ValueRef Element(std::size_t index) const {
    return {static_cast<char*>(type->data(address)) + index * type->element->size, type->element};
  }

  // Follows a path such as "findObjectInfo.getQuests[0].questID" (or "getQuests.0.questID"); empty when it leads
  // nowhere.
  ValueRef Find(std::string_view path) const;

  void Assign(ValueRef source) const { type->assign(address, source.address); }
};

// Owns a value of any described type.
class OwnedValue {
 public:
  OwnedValue() = default;
  // A default-constructed value.
  explicit OwnedValue(const ValueType& type) : storage(type.create()), type(&type) {}
  static OwnedValue CopyOf(ValueRef source);

  ValueRef Ref() const { return {storage.get(), type}; }

 private:
  std::shared_ptr<void> storage;
  const ValueType* type = nullptr;
};

}  // namespace zorvane
