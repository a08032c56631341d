// A JSON value. Objects keep their members in the order they were added. Reading never fails: a missing member is
// null, and a value of the wrong type reads as the fallback, so `json["user"]["level"].AsInt()` is safe on any input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zorvane {

struct JsonMember;

class Json {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Array, Object };
  static constexpr int kMaxDepth = 64;

  Json();
  Json(bool value);
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> Json(T value) : Json() {
    type = Type::Integer;
    integer = static_cast<int64_t>(value);
  }
  Json(float value);  // Keeps the digits the float reads as: 0.1f is written 0.1.
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::vector<JsonMember> members);  // Json::Object({{"name", name}, {"size", 3}})

  // Empty for anything but one well-formed value nested at most kMaxDepth deep.
  static std::optional<Json> Parse(std::string_view text);
  // Compact, or laid out over lines with `indent` spaces a level.
  std::string Dump(int indent = 0) const;

  Type GetType() const { return type; }
  bool IsNull() const { return type == Type::Null; }
  bool IsBool() const { return type == Type::Bool; }
  bool IsInteger() const { return type == Type::Integer; }
  bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
  bool IsString() const { return type == Type::String; }
  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;  // Drops a fraction and stops at the ends of the range.
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  const std::string& AsString() const { return text; }

  size_t Size() const;  // Of an array or an object.
  const std::vector<Json>& Items() const { return items; }
  const std::vector<JsonMember>& Members() const { return members; }
  const Json& At(size_t index) const;
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Push makes this an array and Set an object if it was not one. Both return the stored value.
  Json& Push(Json value);
  Json& Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  // Numbers compare by value, and the order of members does not count.
  bool operator==(const Json& other) const;

 private:
  class Builder;

  Type type = Type::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<JsonMember> members;
};

struct JsonMember {
  std::string key;
  Json value;
};

}  // namespace zorvane
