// The commands get, set and expect, and the option --table. A path is made of the cloud document's keys:
// "userInfo.foEnergy", "findObjectInfo.getQuests[0].questID". For get and expect, ".length" may follow a list.
// Everything here throws std::runtime_error, with the text of the answer, when it fails.
#pragma once

#include <string_view>

#include "platform/files.h"
#include "platform/json.h"

namespace zorvane::playtest {

Json GetRecord(std::string_view path);

// An object changes only the fields that it names. Nothing is saved or announced.
void SetRecord(std::string_view path, std::string_view json);

// `op` is ==, !=, <, <=, >, >= (numbers, or texts such as dates), contains or lacks (an entry of a list).
// Returns the value.
Json ExpectRecord(std::string_view path, std::string_view op, std::string_view json);

class TableOverrides {
 public:
  // "NAME=FILE", where the file holds a JSON array of rows.
  void Add(std::string_view option);
  // Call after the game's content is mounted, so that these tables hide its own.
  void Mount() const;

 private:
  TemporaryFolder folder;
};

}  // namespace zorvane::playtest
