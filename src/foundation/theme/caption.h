// The words on a widget: a string-table id, or a text that is ready.
#pragma once

#include <string>

#include "foundation/localize.h"

namespace zorvane::theme {

struct Caption {
  Caption() = default;
  Caption(StringId id) : text(Localize(id)), given(true) {}
  Caption(std::string text) : text(std::move(text)), given(true) {}
  Caption(const char* text) : text(text), given(true) {}

  std::string text;
  bool given = false;  // also when empty: code will fill it in
};

}  // namespace zorvane::theme
