/*
 * Picks the column of a string-table row for the player's language and turns its written line
 * breaks into real ones.
 */
#include "foundation/string_row.h"

#include "foundation/tables/common_tables.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

std::string WithLineBreaks(std::string_view text) {
  constexpr std::string_view kMark = "\\n";
  std::string result;
  // Each turn drops the copied text and its mark from the view, so what remains at the end is the
  // tail.
  for (size_t at = text.find(kMark); at != text.npos; at = text.find(kMark)) {
    result.append(text.substr(0, at)).push_back('\n');
    text.remove_prefix(at + kMark.size());
  }
  return result.append(text);
}

}  // namespace

std::optional<std::string> LocalTextOf(const StringData& row) {
  switch (User().eLanguage()) {
    case ELanguage::KR:
      return WithLineBreaks(row.KR);
    case ELanguage::EN:
      return WithLineBreaks(row.EN);
    case ELanguage::ZH_Hant:
      return WithLineBreaks(row.ZH_Hant);
    default:
      return std::nullopt;
  }
}

}  // namespace zorvane
