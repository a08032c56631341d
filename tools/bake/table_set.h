// The rows of all data tables, gathered from CSV files and from the steps that derive rows. Cells are text until
// `BakeTables` types them by the game's row classes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/baker.h"

namespace zorvane::bake {

struct TableRow {
  std::string origin;
  // By column; an empty cell is left out. Once the tables are baked, names in number columns have become numbers.
  std::map<std::string, std::string> cells;

  // An absent cell reads as empty, or as 0.
  std::string Text(const std::string& column) const;
  int Int(const std::string& column) const;
  double Number(const std::string& column) const;
};

class TableSet {
 public:
  explicit TableSet(Baker& baker) : baker(baker) {}

  void Add(const std::string& table, TableRow row) { tables[table].push_back(std::move(row)); }
  // A line of column names, then a line for each row.
  void AddCsv(const std::string& table, std::string_view text, const std::string& file);

  const std::vector<TableRow>& Rows(const std::string& table) const;
  std::map<std::string, std::vector<TableRow>>& All() { return tables; }
  const std::map<std::string, std::vector<TableRow>>& All() const { return tables; }

 private:
  Baker& baker;
  std::map<std::string, std::vector<TableRow>> tables;
};

}  // namespace zorvane::bake
