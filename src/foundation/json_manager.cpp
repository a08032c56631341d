/*
 * Reads each listed table into typed rows and finds them by table name, with a separate index of
 * texts by id. LoadJson fills the tables first; StringReflash then builds the index, and has to
 * run again after a reload for new texts to show.
 */
#include "foundation/json_manager.h"

#include "engine/content/content.h"
#include "foundation/string_row.h"
#include "foundation/tables/table_list.h"
#include "platform/log.h"
#include "platform/record/record_json.h"

namespace zorvane {

bool JsonManager::LoadJson() {
  jsonObjs.clear();
  for (const TableInfo& table : AllTables()) {
    if (!LoadJsonDef(table)) return false;
  }
  LogInfo("Local Json Load Complete");
  isLoadDone = true;
  return true;
}

// False ends the whole load, so a missing table gives true and lets the others follow.
bool JsonManager::LoadJsonDef(const TableInfo& table) {
  const std::optional<std::string> text = content::Read(table.Path() + ".json");
  if (!text) {
    LogError("Json이 없습니다. : {0}", table.Path());
    return true;
  }
  std::shared_ptr<void> rows = table.rows->create();
  const std::optional<Json> json = Json::Parse(*text);
  const std::optional<std::string> problem = json ? MapJson(*json, {rows.get(), table.rows}) : "it is not JSON";
  if (problem) {
    LogError("The table {0} cannot be read: {1}", table.Path(), *problem);
    return false;
  }
  // Stored only after the mapping succeeded, so half-filled rows are never found.
  Store(table.name, std::move(rows));
  return true;
}

const void* JsonManager::FindRows(std::string_view table) const {
  const auto found = jsonObjs.find(table);
  return found == jsonObjs.end() ? nullptr : found->second;
}

void JsonManager::Store(std::string_view table, std::shared_ptr<const void> rows) {
  jsonObjs[table] = rows.get();
  // Keeps replaced rows alive too, since callers may hold pointers into them.
  everLoaded.push_back(std::move(rows));
}

void JsonManager::StringReflash() {
  strings.clear();
  // The first row wins when an id occurs twice.
  for (const StringData& row : GetJson<StringData>()) strings.try_emplace(row.StringID, &row);
}

std::string JsonManager::GetString(int id) const {
  const auto found = strings.find(id);
  if (found == strings.end()) return kStringError;
  return LocalTextOf(*found->second).value_or(kStringError);
}

std::string Localize(StringId id) { return JsonManager::Instance().GetString(id.value); }

}  // namespace zorvane
