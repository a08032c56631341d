/*
 * Turns text into Json values and back, and holds the rules for reading and changing them. Parsing
 * hands the text to nlohmann's event parser, whose events build the tree in Builder; writing walks
 * the tree in Writer, which appends to one string. Reads that find nothing give a shared null or
 * the caller's fallback. Push and Set change the type of the value first if it does not fit.
 */
#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace zorvane {
namespace {

// Lives until the program ends, so At and operator[] can return a reference to it for whatever is
// missing, and lookups can be chained.
const Json& NullValue() {
  static const Json kNull;
  return kNull;
}

template <class Number>
std::string NumberText(Number number) {
  // Room enough for the longest result: 20 characters for an int64_t, 24 for a double in its
  // shortest form.
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

class Writer {
 public:
  explicit Writer(int indent) : indent(indent) {}

  void Write(const Json& value) {
    switch (value.GetType()) {
      case Json::Type::Null:
        out += "null";
        break;
      case Json::Type::Bool:
        out += value.AsBool() ? "true" : "false";
        break;
      case Json::Type::Integer:
        out += NumberText(value.AsInt64());
        break;
      case Json::Type::Real:
        WriteReal(value.AsDouble());
        break;
      case Json::Type::String:
        WriteString(value.AsString());
        break;
      case Json::Type::Array:
        WriteAll('[', value.Items(), ']');
        break;
      case Json::Type::Object:
        WriteAll('{', value.Members(), '}');
        break;
    }
  }

  std::string out;

 private:
  void Write(const JsonMember& member) {
    WriteString(member.key);
    out += indent > 0 ? ": " : ":";
    Write(member.value);
  }

  void WriteReal(double real) {
    // JSON has no infinity and no NaN, so both are written as null and come back as null, not as a
    // number.
    const std::string digits = std::isfinite(real) ? NumberText(real) : "null";
    out += digits;
    // Keeps a whole Real from coming back as an Integer: 3 becomes 3.0, while 1e+20 and null
    // already hold another character and stay as they are.
    if (digits.find_first_not_of("-0123456789") == std::string::npos) out += ".0";
  }

  // Bytes that are not UTF-8 are replaced, so whatever is written can be read back.
  void WriteString(const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied directly; the
    // rest goes through nlohmann's escaping.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
      out.append(1, '"').append(text).append(1, '"');
    } else {
      out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  template <class Entry>
  void WriteAll(char open, const std::vector<Entry>& entries, char close) {
    out += open;
    ++depth;
    for (const Entry& entry : entries) {
      if (&entry != entries.data()) out += ',';
      BreakLine();
      Write(entry);
    }
    // Lowered before the line break, so that the closing bracket lines up with the line that
    // opened it. An empty container stays on one line, as [] or {}.
    --depth;
    if (!entries.empty()) BreakLine();
    out += close;
  }

  void BreakLine() {
    if (indent > 0) out.append(1, '\n').append(depth * indent, ' ');
  }

  int indent;
  int depth = 0;
};

}  // namespace

// Receives the parser's events, under the names the parser gives them.
class Json::Builder {
 public:
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  // A value beyond int64_t becomes a Real and may be rounded: 9223372036854775809 is kept as
  // 9223372036854775808.0.
  bool number_unsigned(uint64_t value) { return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(value); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Object()); }
  bool start_array(size_t) { return Open(Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const std::exception&) { return false; }

  bool key(std::string& name) {
    // The member starts as null. Its value comes with a later event, and Add then fills the last
    // member of the innermost object.
    open.back().members.push_back({name, {}});
    return true;
  }

  Json root;

 private:
  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().items.push_back(std::move(value));
    } else {
      open.back().members.back().value = std::move(value);
    }
    return true;
  }

  // Answering false stops the parser: the 64th open container is accepted, the 65th ends the
  // parse.
  bool Open(Json container) {
    open.push_back(std::move(container));
    return open.size() <= kMaxDepth;
  }

  // A container joins its parent when it is complete. With no parent left open, Add makes it the
  // root.
  bool Close() {
    Json container = std::move(open.back());
    open.pop_back();
    return Add(std::move(container));
  }

  // The containers still being filled, innermost last.
  std::vector<Json> open;
};

Json::Json() = default;
Json::Json(bool value) : type(Type::Bool), integer(value) {}
Json::Json(double value) : type(Type::Real), real(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : type(Type::String), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(float value) : type(Type::Real) {
  const std::string digits = NumberText(value);
  std::from_chars(digits.data(), digits.data() + digits.size(), real);
}

// The argument is already a separate value when this runs, so a value can be replaced by a copy of
// one of its own children. The old contents go away with the argument.
Json& Json::operator=(Json other) noexcept {
  type = other.type;
  integer = other.integer;
  real = other.real;
  text.swap(other.text);
  items.swap(other.items);
  members.swap(other.members);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.type = Type::Array;
  array.items = std::move(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<JsonMember> members) {
  Json object;
  object.type = Type::Object;
  object.members = std::move(members);
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  // False for malformed text, for text after the value, and when a Builder event answers false.
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this);
  return std::move(writer.out);
}

bool Json::AsBool(bool fallback) const { return IsBool() ? integer != 0 : fallback; }

int Json::AsInt(int fallback) const {
  return static_cast<int>(std::clamp<int64_t>(AsInt64(fallback), INT32_MIN, INT32_MAX));
}

int64_t Json::AsInt64(int64_t fallback) const {
  if (IsInteger()) return integer;
  if (!IsNumber() || std::isnan(real)) return fallback;
  // 2^63 is exact as a double, whereas INT64_MAX is not. Values from there up must be caught
  // before the cast, which is undefined outside the range; -2^63 itself still fits.
  constexpr double kLimit = 0x1p63;
  if (real >= kLimit) return INT64_MAX;
  return static_cast<int64_t>(std::max(real, -kLimit));
}

float Json::AsFloat(float fallback) const {
  // A double such as 1e300 becomes the largest float, because converting it unclamped would be out
  // of range.
  constexpr double kLimit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(AsDouble(fallback), -kLimit, kLimit));
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer);
  return IsNumber() ? real : fallback;
}

size_t Json::Size() const { return items.size() + members.size(); }

const Json& Json::At(size_t index) const { return index < items.size() ? items[index] : NullValue(); }

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : NullValue();
}

// Searches from the end: where parsed text repeats a key, the last one counts.
const Json* Json::Find(std::string_view key) const {
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->key == key) return &member->value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A value that was not an array loses its former content. The returned reference holds until the
// array next grows or is replaced.
Json& Json::Push(Json value) {
  if (!IsArray()) *this = Array();
  return items.emplace_back(std::move(value));
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  // With a repeated key this replaces the last one, the same one that lookups see.
  if (Json* existing = Find(key)) return *existing = std::move(value);
  members.push_back({std::string(key), std::move(value)});
  return members.back().value;
}

bool Json::Remove(std::string_view key) {
  // Removes all members with the key, so that an earlier duplicate does not take the place of the
  // removed one.
  return std::erase_if(members, [&](const JsonMember& member) { return member.key == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
  // An Integer and a Real can still be equal, as 3 and 3.0 are; other differing types never are.
  if (type != other.type) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  const auto isInOther = [&](const JsonMember& member) {
    const Json* counterpart = other.Find(member.key);
    return counterpart && *counterpart == member.value;
  };
  // Fields that a type does not use keep their defaults, so comparing them does no harm.
  return integer == other.integer && real == other.real && text == other.text && items == other.items &&
         members.size() == other.members.size() && std::all_of(members.begin(), members.end(), isInOther);
}

}  // namespace zorvane
