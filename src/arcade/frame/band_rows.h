// Look-ups in the arcade's tables of bands, whose rows each cover a range of scores, rounds or metres.
#pragma once

#include "foundation/json_manager.h"

namespace zorvane {

// The first row that passes the test, or null.
template <class Row, class Test>
const Row* FirstMatch(Test matches) {
  for (const Row& row : Rows<Row>()) {
    if (matches(row)) return &row;
  }
  return nullptr;
}

// A row of declared defaults when the table is empty.
template <class Row, class Test>
const Row& FirstMatchOrLast(Test matches) {
  if (const Row* row = FirstMatch<Row>(matches)) return *row;
  return Rows<Row>().empty() ? FirstRow<Row>() : Rows<Row>().back();
}

}  // namespace zorvane
