// A record is a plain struct that names its fields in one RECORD_FIELDS line. That list drives the save files, the
// cloud document, table loading and playtest. Including a record costs next to nothing: the list is only looked at by
// the few sources that ask for its ValueType (describe.h).
//
// A field is an int (or an enum over int), float, double, bool, std::string, another record, or a std::vector of those
// other than bool. The order of the list is the stored order, and the names are the stored names: never rename one.
#pragma once

#include <string_view>

#define RECORD_FIELDS(Name, ...)                        \
  static constexpr std::string_view kRecordName{#Name}; \
  template <class Visitor>                              \
  void VisitFields(Visitor& visit) {                    \
    visit(#__VA_ARGS__, __VA_ARGS__);                   \
  }                                                     \
  static_assert(true)
