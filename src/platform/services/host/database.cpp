/*
 * Opens the SQLite file, creates its tables and runs statements in transactions on a single
 * connection. A Transaction takes the mutex, then the file's write lock, and its destructor
 * commits or rolls back before the mutex is released. A thread must therefore not open a second
 * Transaction on the same Database while it holds one. Storage failures, and commits that changed
 * something, are reported through NoteStorageWrite.
 */
#include "platform/services/host/database.h"

#include <sqlite3.h>

#include <exception>
#include <stdexcept>

#include "platform/files.h"
#include "platform/format.h"

namespace zorvane {
namespace {

// This wait concerns other connections to the file, such as another process; threads that share a
// Database queue at its mutex.
constexpr int kBusyMilliseconds = 3000;

// A commit reaches the write-ahead log before it returns, so what was acknowledged survives a kill.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN;
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY, provider TEXT NOT NULL, name TEXT NOT NULL COLLATE NOCASE,
  salt TEXT NOT NULL, passwordHash TEXT NOT NULL, userId TEXT,
  UNIQUE (provider, name), UNIQUE (userId, provider));
CREATE TABLE IF NOT EXISTS idTokens (
  tokenHash TEXT PRIMARY KEY, accountId INTEGER NOT NULL, nonce TEXT NOT NULL, expiresAt INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (tokenHash TEXT PRIMARY KEY, userId TEXT NOT NULL, provedAt INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS documents (userId TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY, receivedAt INTEGER NOT NULL, deviceId TEXT NOT NULL, name TEXT NOT NULL,
  parameters TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS pushDevices (id INTEGER PRIMARY KEY, tokenHash TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS subscriptions (
  deviceId INTEGER NOT NULL, topic TEXT NOT NULL, lastMessageId INTEGER NOT NULL, PRIMARY KEY (deviceId, topic));
CREATE TABLE IF NOT EXISTS messages (
  id INTEGER PRIMARY KEY, topic TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, data TEXT NOT NULL);
COMMIT;
)sql";

// A database that cannot be written for want of room or of the right to is the player's business too.
bool IsStorageTrouble(int result) {
  // Extended codes keep the primary one in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  const int primary = result & 0xff;
  return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

// The message is that of the connection's latest call, so check a result before making another
// call.
void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (IsStorageTrouble(result)) NoteStorageWrite(false);
  throw std::runtime_error(Format("The service database failed: {0}", sqlite3_errmsg(connection)));
}

int Execute(sqlite3* connection, const char* sql) { return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr); }

// SQLITE_STATIC means that SQLite does not copy the text, so the parameters must live until the
// statement is finalized. Whatever is not an integer is bound as text, even null, so a NULL has to
// be written in the SQL itself, as DeleteUser does.
int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.AsInt64());
  const std::string& text = value.AsString();
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, index);
  // The text is fetched before its byte count, because the fetch may convert the value and change
  // its length.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return std::string(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
  MakeFolders(ParentFolder(path));
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
  // it gets closed when Check throws.
  connection.reset(opened);
  Check(opened, result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // Runs at each start, and leaves existing tables alone. The journal mode is set ahead of BEGIN
  // because SQLite cannot switch to WAL inside a transaction.
  Check(opened, Execute(opened, kSchema));
}

Transaction::Transaction(Database& database)
    : lock(database.mutex),
      connection(database.connection.get()),
      exceptionsAtStart(std::uncaught_exceptions()),
      changesAtStart(sqlite3_total_changes64(connection)) {
  // IMMEDIATE takes the write lock at once, so a transaction that reads first cannot fail later
  // when it starts to write. If this throws, the destructor does not run, but the mutex is still
  // released.
  Check(connection, Execute(connection, "BEGIN IMMEDIATE"));
}

Transaction::~Transaction() noexcept(false) {
  // The count is compared with the one at the start, so a Transaction opened during unwinding can
  // still commit: from 1 to 1 it commits, from 1 to 2 it rolls back.
  const bool abandoned = std::uncaught_exceptions() > exceptionsAtStart;
  if (!abandoned) {
    const int result = Execute(connection, "COMMIT");
    if (result == SQLITE_OK) {
      // Only a write shows that writing works again.
      if (sqlite3_total_changes64(connection) != changesAtStart) NoteStorageWrite(true);
      return;
    }
    if (IsStorageTrouble(result)) NoteStorageWrite(false);
  }
  Execute(connection, "ROLLBACK");
  // Throws only when no new exception is in flight, since a second one would end the program. A
  // handler's answer is built before the commit, and this throw discards it, so no success is
  // reported for lost work.
  if (!abandoned) throw std::runtime_error("The service database could not commit");
}

std::vector<Json> Transaction::Run(const char* sql, std::initializer_list<Json> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  // Finalizes the statement on every way out, including a throw, and so before the transaction
  // ends.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const Json& parameter : parameters) Check(connection, Bind(statement, ++index, parameter));

  std::vector<Json> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.Set(sqlite3_column_name(statement, column), Column(statement, column));
    }
  }
  // The loop ends on SQLITE_DONE or on an error; an error throws and drops the rows read so far.
  Check(connection, result);
  return rows;
}

Json Transaction::First(const char* sql, std::initializer_list<Json> parameters) {
  std::vector<Json> rows = Run(sql, parameters);
  return rows.empty() ? Json() : std::move(rows.front());
}

}  // namespace zorvane
