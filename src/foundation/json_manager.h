// The store of the data tables and of the string table. Game code mostly uses the free functions at the end:
//
//   for (const MailData& mail : Rows<MailData>()) ...
//   const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, id);
//
// Rows never change and stay where they are for the whole run, also over a reload, so a pointer to one may be kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/list_extras.h"
#include "foundation/localize.h"
#include "foundation/singleton.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

struct TableInfo;

class JsonManager : public Singleton<JsonManager> {
 public:
  // True from the end of the first complete load on.
  bool isLoadDone = false;

  // Loads every table from the content. A missing table is logged and stays empty; a malformed one is logged, ends the
  // load and gives false.
  bool LoadJson();

  // The table's rows in file order; empty when it was not loaded. Copy the list to sort or filter it.
  template <class Row>
  const std::vector<Row>& GetJson() const {
    static const std::vector<Row> kNoRows;
    const void* rows = FindRows(Row::kRecordName);
    return rows ? *static_cast<const std::vector<Row>*>(rows) : kNoRows;
  }

  // Supplies a table without the content, for tests.
  template <class Row>
  void SetJson(std::vector<Row> rows) {
    Store(Row::kRecordName, std::make_shared<std::vector<Row>>(std::move(rows)));
  }

  // Builds the string table from the StringData rows. Until then every text is the error text.
  void StringReflash();
  std::string GetString(int id) const;

 private:
  bool LoadJsonDef(const TableInfo& table);
  const void* FindRows(std::string_view table) const;
  void Store(std::string_view table, std::shared_ptr<const void> rows);

  std::unordered_map<std::string_view, const void*> jsonObjs;
  std::vector<std::shared_ptr<const void>> everLoaded;
  std::unordered_map<int, const StringData*> strings;
};

template <class Row>
const std::vector<Row>& Rows() {
  return JsonManager::Instance().GetJson<Row>();
}

// The row of a table of constants; a row of declared defaults when the table is empty.
template <class Row>
const Row& FirstRow() {
  static const Row kDefaults;
  const std::vector<Row>& rows = Rows<Row>();
  return rows.empty() ? kDefaults : rows.front();
}

// The first row with this value in this column, or null. Like RowsWhere, it walks the table.
template <class Row, class Column>
const Row* FindRow(Column Row::*column, const std::type_identity_t<Column>& value) {
  return FindBy(Rows<Row>(), column, value);
}

template <class Row, class Column>
std::vector<Row> RowsWhere(Column Row::*column, const std::type_identity_t<Column>& value) {
  return Where(Rows<Row>(), column, value);
}

}  // namespace zorvane
