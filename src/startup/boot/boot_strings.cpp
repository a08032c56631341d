/*
 * Maps the boot texts from JSON into rows and finds them by id, with fixed words as the answer
 * when a row or its text is missing.
 */
#include "startup/boot/boot_strings.h"

#include "engine/content/content.h"
#include "foundation/list_extras.h"
#include "foundation/string_row.h"
#include "platform/log.h"
#include "platform/record/describe.h"
#include "platform/record/record_json.h"

namespace zorvane {

void BootStrings::LoadLocalStringJson() {
  const std::optional<Json> rows = Json::Parse(content::Read("LocalJson/LocalString.json").value_or(""));
  // MapJson returns an error text, so a true value means failure. The list is then emptied, as it
  // may be partly filled.
  if (!rows || MapJson(*rows, RefTo(listLocalString))) {
    listLocalString.clear();
    LogError("LocalString.json 파일을 찾을 수 없습니다.");
  }
}

std::string BootStrings::GetLocalString(BootString id) const {
  const StringData* row = FindBy(listLocalString, &StringData::StringID, ToInt(id));
  if (!row) return "Error";
  return LocalTextOf(*row).value_or("String Error!");
}

}  // namespace zorvane
