/*
 * Looks up fields by name, follows text paths into values, copies values and records where fields
 * lie. Find splits a path with TakeWord and moves along it with Step, and FieldCollector::Add uses
 * the same TakeWord on the names from RECORD_FIELDS.
 */
#include "platform/record/value_type.h"

#include <algorithm>
#include <charconv>

#include "platform/record/describe.h"

namespace zorvane {
namespace {

// Takes the text up to the first separator off the front of `text`, skipping separators before it.
std::string_view TakeWord(std::string_view& text, std::string_view separators) {
  // When only separators are left the search gives npos, and min() turns that into the whole
  // length, so the word comes out empty.
  text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(word.size());
  return word;
}

// A number, bool or text has no fields, so a path that goes on past one ends in an empty
// reference.
ValueRef Step(ValueRef value, std::string_view step) {
  if (value.type->kind != ValueKind::List) {
    const FieldInfo* field = value.type->FindField(step);
    return field ? value.Field(*field) : ValueRef{};
  }
  std::size_t index = 0;
  const char* end = step.data() + step.size();
  const auto parsed = std::from_chars(step.data(), end, index);
  // The whole step must be digits that fit the index: "1x" stops early and "-1" does not parse, so
  // both lead nowhere.
  const bool isIndex = parsed.ec == std::errc{} && parsed.ptr == end;
  return isIndex && index < value.Count() ? value.Element(index) : ValueRef{};
}

}  // namespace

const FieldInfo* ValueType::FindField(std::string_view fieldName) const {
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& field) { return field.name == fieldName; });
  return found == fields.end() ? nullptr : &*found;
}

ValueRef ValueRef::Find(std::string_view path) const {
  // "getQuests[0].questID" is taken as getQuests, 0 and questID. An empty path gives back the
  // value itself, and a failed step ends the loop with an empty reference.
  ValueRef value = *this;
  while (value) {
    const std::string_view step = TakeWord(path, ".[]");
    if (step.empty()) break;
    value = Step(value, step);
  }
  return value;
}

OwnedValue OwnedValue::CopyOf(ValueRef source) {
  OwnedValue copy(*source.type);
  copy.Ref().Assign(source);
  return copy;
}

// Names and values come from the same macro arguments, so they pair up by order. The offset is
// measured within the sample and holds for every record of that type. The stored names are views
// into the macro's string literal, which outlives them.
void detail::FieldCollector::Add(std::string_view names, std::initializer_list<ValueRef> values) {
  for (const ValueRef& value : values) {
    const auto offset = static_cast<const char*>(value.address) - static_cast<const char*>(record);
    fields.push_back({TakeWord(names, ", "), value.type, static_cast<std::size_t>(offset)});
  }
}

}  // namespace zorvane
