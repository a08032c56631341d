/*
 * Reads, changes and compares values in the current user's records by path, and prepares
 * replacement tables. ExpectRecord reads through GetRecord, so both accept the same paths.
 * SetRecord and GetRecord share one lookup, which throws for a path that leads nowhere.
 * TableOverrides collects files in its temporary folder with each Add, and Mount then lays that
 * folder over the game's content.
 */
#include "record_commands.h"

#include <compare>
#include <stdexcept>

#include "engine/content/content.h"
#include "foundation/list_extras.h"
#include "foundation/save/save_blocks.h"
#include "foundation/tables/table_list.h"
#include "foundation/user_manager.h"
#include "platform/format.h"
#include "platform/record/record_json.h"

namespace zorvane::playtest {
namespace {

template <class... Args>
[[noreturn]] void Fail(std::string_view text, const Args&... args) {
  throw std::runtime_error(Format(text, args...));
}

ValueRef FindValue(std::string_view path) {
  const ValueRef value = AllRecords(User()).Find(path);
  if (!value) Fail("the records have no {0}", path);
  return value;
}

// JSON null is refused too, so no record can be set to null or compared with it. A text needs its
// JSON quotes.
Json ParseValue(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || json->IsNull()) Fail("{0} is not a JSON value", text);
  return *json;
}

// Texts compare character by character, so dates sort correctly only when written year first and
// with leading zeros. A number against a text throws.
std::partial_ordering Compare(const Json& left, const Json& right) {
  if (left.IsNumber() && right.IsNumber()) return left.AsDouble() <=> right.AsDouble();
  if (left.IsString() && right.IsString()) return left.AsString() <=> right.AsString();
  Fail("{0} and {1} have no order", left.Dump(), right.Dump());
}

bool Holds(const Json& actual, std::string_view op, const Json& wanted) {
  if (op == "==") return actual == wanted;
  if (op == "!=") return actual != wanted;
  if (op == "<") return Compare(actual, wanted) < 0;
  if (op == "<=") return Compare(actual, wanted) <= 0;
  if (op == ">") return Compare(actual, wanted) > 0;
  if (op == ">=") return Compare(actual, wanted) >= 0;
  if (op != "contains" && op != "lacks") Fail("unknown comparison {0}", op);
  if (!actual.IsArray()) Fail("{0} is not a list", actual.Dump());
  // For 3 in [1, 2], Contains is false: "contains" fails as false == true, and "lacks" holds as
  // false == false.
  return Contains(actual.Items(), wanted) == (op == "contains");
}

}  // namespace

Json GetRecord(std::string_view path) {
  constexpr std::string_view kLength = ".length";
  if (path.ends_with(kLength)) {
    const ValueRef list = FindValue(path.substr(0, path.size() - kLength.size()));
    // Anything but a list falls through to the whole path, so a field that is itself called length
    // can still be read.
    if (list.type->kind == ValueKind::List) return list.Count();
  }
  return ToJson(FindValue(path));
}

void SetRecord(std::string_view path, std::string_view json) {
  const ValueRef target = FindValue(path);
  // The JSON is applied to a copy, so a problem halfway through leaves the records untouched.
  const OwnedValue changed = OwnedValue::CopyOf(target);
  if (const auto problem = MapJson(ParseValue(json), changed.Ref())) Fail("{0}: {1}", path, *problem);
  target.Assign(changed.Ref());
}

Json ExpectRecord(std::string_view path, std::string_view op, std::string_view json) {
  Json actual = GetRecord(path);
  if (!Holds(actual, op, ParseValue(json))) Fail("expected {0} {1} {2}, but it is {3}", path, op, json, actual.Dump());
  return actual;
}

void TableOverrides::Add(std::string_view option) {
  const size_t equals = option.find('=');
  const TableInfo* table = FindTable(option.substr(0, equals));
  // This must come before equals + 1 is used: without an =, that sum would wrap round to 0.
  if (equals == std::string_view::npos || !table)
    Fail("--table {0}: expected the name of a table, = and a file", option);
  const std::optional<std::string> rows = ReadFile(std::string(option.substr(equals + 1)));
  if (!rows) Fail("--table {0}: the file cannot be read", option);
  const std::string path = folder.PathOf(table->Path() + ".json");
  if (!MakeFolders(ParentFolder(path)) || !WriteFileAtomically(path, *rows)) Fail("{0} cannot be written", path);
}

void TableOverrides::Mount() const {
  if (!content::Mount(folder.Path())) Fail("the replaced tables cannot be mounted");
}

}  // namespace zorvane::playtest
