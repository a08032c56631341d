/*
 * Gathers the CSV files below content/tables, types their cells by the game's table descriptions
 * and puts one JSON file for each table. BakeTables fills the table set first, then reads the enum
 * names from the game's headers, which RowWriter needs to turn names into numbers. Writing a row
 * also changes it, so later readers of the set, such as CheckVoices, find numbers where names
 * stood.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "bake/enum_names.h"
#include "bake/project.h"
#include "foundation/tables/table_list.h"

namespace zorvane::bake {
namespace {

constexpr std::string_view kStringNamePrefix = "Str::";

// Turns rows of text into JSON by the game's own description of a table.
class RowWriter {
 public:
  RowWriter(const TableInfo& table, const EnumNames& enums, const StringTable& strings)
      : table(table), enums(enums), strings(strings) {}

  // A cell that is at fault is dropped from the row, and a name in a number column is replaced by its number.
  std::string Json(TableRow& row, Baker& baker) const {
    std::string members;
    // The row is emptied first, and a cell is put back only once Value has returned, so one that
    // throws is missing from both the JSON and the row.
    for (auto& [column, cell] : std::exchange(row.cells, {})) {
      baker.Attempt(row.origin + ": " + column, [&] {
        const ValueType& type = ColumnType(column);
        const std::string value = Value(type, column, cell);
        members += (members.empty() ? "" : ",") + JsonString(column) + ":" + value;
        row.cells[column] = type.kind == ValueKind::Int ? value : cell;
      });
    }
    return "{" + members + "}";
  }

 private:
  const ValueType& ColumnType(const std::string& column) const {
    std::string known;
    for (const FieldInfo& field : table.row->fields) {
      if (field.name == column) return *field.type;
      (known += " ") += field.name;
    }
    throw ContentError("no such column; " + std::string(table.name) + " has" + known);
  }

  std::string Value(const ValueType& type, const std::string& column, const std::string& cell) const {
    switch (type.kind) {
      case ValueKind::Int:
        return std::to_string(Integer(column, cell));
      case ValueKind::Float:
      case ValueKind::Double:
        return Decimal(cell);
      case ValueKind::Bool:
        if (cell == "true" || cell == "1") return "true";
        if (cell == "false" || cell == "0") return "false";
        throw ContentError("\"" + cell + "\" is neither true nor false");
      case ValueKind::Text:
        return JsonString(cell);
      case ValueKind::List: {
        std::string list;
        // Each word is typed on its own, so a list of whole numbers may mix names and digits, and
        // a text in a list cannot hold a blank.
        for (const std::string& word : Words(cell))
          list += (list.empty() ? "" : ",") + Value(*type.element, column, word);
        return "[" + list + "]";
      }
      case ValueKind::Record:
        break;
    }
    throw ContentError("a cell cannot hold a record");
  }

  int Integer(const std::string& column, const std::string& cell) const {
    // Tested before the enum names, since this prefix starts with a letter too.
    if (cell.starts_with(kStringNamePrefix)) return strings.IdOf(cell.substr(kStringNamePrefix.size()));
    if (std::isalpha(static_cast<unsigned char>(cell[0]))) return enums.Value(std::string(table.name), column, cell);
    const long long value = ParseInteger(cell);
    // 3000000000 fits a long long but not an int and stops here; a number too long even for a long
    // long already fails in ParseInteger.
    if (!std::in_range<int>(value)) throw ContentError(cell + " is too large");
    return static_cast<int>(value);
  }

  // The shortest text that reads back as the same number: ".5" and "5." are not JSON.
  static std::string Decimal(const std::string& cell) {
    const double value = ParseNumber(cell);
    // ParseNumber accepts inf and nan, which JSON cannot write.
    if (!std::isfinite(value)) throw ContentError("\"" + cell + "\" is not a number");
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
  }

  const TableInfo& table;
  const EnumNames& enums;
  const StringTable& strings;
};

}  // namespace

void BakeTables(Project& project) {
  for (const fs::path& file : FilesBelow(project.root / "content/tables", ".csv")) {
    project.tables.AddCsv(file.stem().string(), ReadFile(file), project.Origin(file));
  }
  // Has to run before the tables are written: Add never leaves a table without rows, but the
  // lookup by name in the last loop can, and front needs a first row.
  for (const auto& [name, rows] : project.tables.All()) {
    if (!FindTable(name) || name == "StringData")
      project.baker.Report(rows.front().origin, "there is no table " + name);
  }

  EnumNames enums;
  enums.ReadHeader(ReadFile(project.root / "src/foundation/enums.h"));
  for (const fs::path& header : FilesBelow(project.root / "src/foundation/tables", ".h")) {
    enums.ReadHeader(ReadFile(header));
  }

  for (const TableInfo& table : AllTables()) {
    if (table.name == "StringData") continue;
    const RowWriter writer(table, enums, project.strings);
    std::vector<std::string> rows;
    // The lookup creates a table that has no rows, so it is still written, as an empty array.
    for (TableRow& row : project.tables.All()[std::string(table.name)]) rows.push_back(writer.Json(row, project.baker));
    project.baker.Put(table.Path() + ".json", JsonArray(rows));
  }
}

}  // namespace zorvane::bake
