/*
 * Converts between described values and JSON by recursion over the value's type. ToJson builds a
 * new tree, while MapJson writes into an existing value and hands lists and records to MapList and
 * MapRecord, which call it again for each part. A problem travels back up as text, and each level
 * puts its own position in front, as in "items: [2]: count: an integer is expected".
 */
#include "platform/record/record_json.h"

#include <climits>

#include "platform/format.h"

namespace zorvane {
namespace {

using Problem = std::optional<std::string>;

Problem MapList(const Json& json, ValueRef list) {
  if (!json.IsArray()) return "a list is expected";
  // Emptied first so that every element starts from its defaults. Otherwise an element for {}
  // would keep the fields of the old element at that index, because MapJson leaves missing keys
  // alone.
  list.Resize(0);
  list.Resize(json.Size());
  for (size_t index = 0; index < json.Size(); ++index) {
    if (Problem problem = MapJson(json.At(index), list.Element(index))) return Format("[{0}]: {1}", index, *problem);
  }
  return {};
}

// Driven by the JSON members and not by the fields, which is why a field without a key is never
// touched.
Problem MapRecord(const Json& json, ValueRef record) {
  if (!json.IsObject()) return "an object is expected";
  for (const JsonMember& member : json.Members()) {
    const FieldInfo* field = record.type->FindField(member.key);
    if (!field) continue;
    if (Problem problem = MapJson(member.value, record.Field(*field))) return Format("{0}: {1}", member.key, *problem);
  }
  return {};
}

}  // namespace

// Fields are set in the order of the record's list, under the names by which MapRecord finds them
// again.
Json ToJson(ValueRef value) {
  switch (value.type->kind) {
    case ValueKind::Int:
      return value.As<int>();
    case ValueKind::Float:
      return value.As<float>();
    case ValueKind::Double:
      return value.As<double>();
    case ValueKind::Bool:
      return value.As<bool>();
    case ValueKind::Text:
      return value.As<std::string>();
    case ValueKind::List: {
      Json array = Json::Array();
      for (size_t index = 0; index < value.Count(); ++index) array.Push(ToJson(value.Element(index)));
      return array;
    }
    case ValueKind::Record: {
      Json object = Json::Object();
      for (const FieldInfo& field : value.type->fields) object.Set(field.name, ToJson(value.Field(field)));
      return object;
    }
  }
  return {};
}

Problem MapJson(const Json& json, ValueRef target) {
  // This also covers null entries of a list: [1, null, 3] becomes 1, 0, 3 and keeps its length.
  if (json.IsNull()) return {};
  switch (target.type->kind) {
    case ValueKind::Int:
      // The range is tested on the double before AsInt, so 2147483648 is refused and not
      // converted.
      if (!json.IsNumber() || json.AsDouble() < INT_MIN || json.AsDouble() > INT_MAX) return "an integer is expected";
      target.As<int>() = json.AsInt();
      return {};
    case ValueKind::Float:
      if (!json.IsNumber()) return "a number is expected";
      target.As<float>() = json.AsFloat();
      return {};
    case ValueKind::Double:
      if (!json.IsNumber()) return "a number is expected";
      target.As<double>() = json.AsDouble();
      return {};
    case ValueKind::Bool:
      if (!json.IsBool()) return "true or false is expected";
      target.As<bool>() = json.AsBool();
      return {};
    case ValueKind::Text:
      // A spreadsheet exports the id list "7" as a number.
      if (!json.IsString() && !json.IsNumber()) return "a text is expected";
      target.As<std::string>() = json.IsString() ? json.AsString() : json.Dump();
      return {};
    case ValueKind::List:
      return MapList(json, target);
    case ValueKind::Record:
      return MapRecord(json, target);
  }
  return {};
}

}  // namespace zorvane
