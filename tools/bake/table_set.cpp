/*
 * Splits CSV text into rows and reads their cells as text or numbers. AddCsv takes the first
 * content line as the column names, pairs the later lines with them and files each row under its
 * table through Add. Each line runs in its own Attempt, so a faulty row is reported with its file
 * and line while the rows after it are still read.
 */
#include "bake/table_set.h"

namespace zorvane::bake {
namespace {

// Blanks around a cell are dropped, so columns can be lined up. Inside quotes, two quotes stand for one.
std::vector<std::string> CsvCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  bool isQuoted = false;
  // The step past the end acts as a closing comma, so "a," gives two cells, the second empty.
  for (size_t at = 0; at <= line.size(); ++at) {
    if (at < line.size() && line[at] == '"') isQuoted = !isQuoted;
    if (at < line.size() && (isQuoted || line[at] != ',')) continue;
    if (isQuoted) throw ContentError("a quote is not closed");
    std::string_view cell = Trim(line.substr(start, at - start));
    // Quotes are balanced here, so a cell that starts and ends with one has at least two
    // characters.
    if (cell.starts_with('"') && cell.ends_with('"')) cell = cell.substr(1, cell.size() - 2);
    cells.push_back(ReplaceAll(std::string(cell), "\"\"", "\""));
    start = at + 1;
  }
  return cells;
}

}  // namespace

std::string TableRow::Text(const std::string& column) const {
  const auto found = cells.find(column);
  return found == cells.end() ? "" : found->second;
}

// A fraction is cut toward zero: 2.7 reads as 2. A cell that still holds a name throws.
int TableRow::Int(const std::string& column) const { return static_cast<int>(Number(column)); }

double TableRow::Number(const std::string& column) const {
  return cells.contains(column) ? ParseNumber(cells.at(column)) : 0;
}

void TableSet::AddCsv(const std::string& table, std::string_view text, const std::string& file) {
  std::vector<std::string> columns;
  for (const Line& line : ContentLines(text)) {
    TableRow row{file + ":" + std::to_string(line.number)};
    baker.Attempt(row.origin, [&] {
      const std::vector<std::string> cells = CsvCells(line.text);
      if (columns.empty()) {
        columns = cells;
        return;
      }
      if (cells.size() != columns.size()) {
        throw ContentError(std::to_string(cells.size()) + " cells for " + std::to_string(columns.size()) + " columns");
      }
      for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].empty()) row.cells[columns[i]] = cells[i];
      }
      Add(table, row);
    });
  }
}

const std::vector<TableRow>& TableSet::Rows(const std::string& table) const {
  // Lets an unknown table be answered by reference without adding it to the map.
  static const std::vector<TableRow> kNoRows;
  const auto found = tables.find(table);
  return found == tables.end() ? kNoRows : found->second;
}

}  // namespace zorvane::bake
