#include "startup/boot/boot_strings.h"

#include "engine/content/content.h"
#include "foundation/list_extras.h"
#include "foundation/user_manager.h"
#include "platform/log.h"
#include "platform/record/describe.h"
#include "platform/record/record_json.h"

namespace zorvane {
namespace {

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kEscape = "\\n";
  for (size_t at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at)) {
    text.replace(at, kEscape.size(), "\n");
  }
  return text;
}

}  // namespace

void BootStrings::LoadLocalStringJson() {
  const std::optional<Json> rows = Json::Parse(content::Read("LocalJson/LocalString.json").value_or(""));
  if (!rows || MapJson(*rows, RefTo(listLocalString))) {
    listLocalString.clear();
    LogError("LocalString.json 파일을 찾을 수 없습니다.");
  }
}

std::string BootStrings::GetLocalString(BootString id) const {
  const StringData* row = FindBy(listLocalString, &StringData::StringID, ToInt(id));
  if (!row) return "Error";
  switch (User().eLanguage()) {
    case ELanguage::KR:
      return WithLineBreaks(row->KR);
    case ELanguage::EN:
      return WithLineBreaks(row->EN);
    case ELanguage::ZH_Hant:
      return WithLineBreaks(row->ZH_Hant);
    default:
      return "String Error!";
  }
}

}  // namespace zorvane
