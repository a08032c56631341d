// Small helpers over lists: looking a record up by one of its fields, and the id lists that tables hold as text.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zorvane {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends `value` unless the list holds it, and tells whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

// The first element whose field has this value, or null: FindBy(info.getQuests, &PFindObjectQuestData::questID, 7).
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
  for (auto& element : list) {
    if (element.*field == value) return &element;
  }
  return static_cast<decltype(list.data())>(nullptr);
}

// The same, but appends a new element with that value when there is none.
template <class T, class Field, class Value>
T& FindOrAdd(std::vector<T>& list, Field field, const Value& value) {
  if (T* found = FindBy(list, field, value)) return *found;
  list.emplace_back().*field = value;
  return list.back();
}

// Copies of all elements whose field has this value.
template <class T, class Field, class Value>
std::vector<T> Where(const std::vector<T>& list, Field field, const Value& value) {
  std::vector<T> matches;
  for (const T& element : list) {
    if (element.*field == value) matches.push_back(element);
  }
  return matches;
}

namespace ListExtras {

// A 32-bit integer with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);

// Empty parts are kept, so there is always one part more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The comma-separated parts that are integers; "NULL" and the empty text therefore give none.
std::vector<int> StringToIntList(std::string_view text);

}  // namespace ListExtras
}  // namespace zorvane
