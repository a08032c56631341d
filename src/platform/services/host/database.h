// The service host's SQLite file. All work happens inside a Transaction, one at a time, and values reach SQL only as
// bound parameters. Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/json.h"

struct sqlite3;

namespace zorvane {

class Database {
 public:
  // Creates the file and its tables where they are missing.
  explicit Database(const std::string& path);

 private:
  friend class Transaction;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::mutex mutex;
};

// Commits when it goes out of scope, unless an exception is passing through: then nothing of it remains.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction() noexcept(false);

  // Parameters are texts or integers. Each row is an object keyed by column name.
  std::vector<Json> Run(const char* sql, std::initializer_list<Json> parameters = {});
  // The first row, or null.
  Json First(const char* sql, std::initializer_list<Json> parameters = {});

 private:
  const std::lock_guard<std::mutex> lock;
  sqlite3* const connection;
  const int exceptionsAtStart;
  const int64_t changesAtStart;
};

}  // namespace zorvane
