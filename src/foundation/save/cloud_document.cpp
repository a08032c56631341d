/*
 * Turns the hub's records into indented JSON text and back, both ways through AllRecords, so the
 * keys agree.
 */
#include "foundation/save/cloud_document.h"

#include "foundation/save/save_blocks.h"
#include "foundation/user_manager.h"
#include "platform/record/record_json.h"

namespace zorvane {

std::string BuildCloudDocument() {
  constexpr int kIndent = 2;  // blanks are much of a large document, and the host limits its size
  User().userInfo.strDtSaveTime = User().nowTime().ToString();
  return ToJson(AllRecords(User())).Dump(kIndent);
}

bool ApplyCloudDocument(std::string_view text, std::string* error) {
  const std::optional<Json> json = Json::Parse(text);
  // The text is mapped into a separate set of records, so a mapping that fails halfway leaves the
  // live ones alone.
  UserDataWrapper data;
  const std::optional<std::string> problem =
      json && json->IsObject() ? MapJson(*json, AllRecords(data)) : "the document is not a JSON object";
  if (problem) {
    if (error) *error = *problem;
    return false;
  }
  // The cast limits the move to the records; the hub's other members stay.
  static_cast<UserDataWrapper&>(User()) = std::move(data);
  return true;
}

}  // namespace zorvane
