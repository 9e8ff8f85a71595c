/*
 * Appends records to an SQLite table, one insert per call. A failed opening leaves `_db` null, and
 * Append then returns false without touching SQLite.
 */
#include "devices/Store/SqliteRecordLog.h"

#include <sqlite3.h>

#include "platform/Core/Log.h"

namespace Gearvolt {

SqliteRecordLog::SqliteRecordLog(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (sqlite3_open(file.string().c_str(), &_db) != SQLITE_OK ||
      sqlite3_exec(_db,
                   "PRAGMA journal_mode=WAL;"
                   "CREATE TABLE IF NOT EXISTS records(kind TEXT NOT NULL, time REAL NOT NULL, json TEXT NOT NULL)",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is read before closing. SQLite usually hands back a
    // handle even when opening fails, and that one must be closed too.
    Log::Error("cannot keep records in {}: {}", file.string(), _db ? sqlite3_errmsg(_db) : "out of memory");
    sqlite3_close(_db);
    _db = nullptr;
  }
}

SqliteRecordLog::~SqliteRecordLog() { sqlite3_close(_db); }

bool SqliteRecordLog::Append(std::string_view kind, double time, std::string_view json) {
  sqlite3_stmt* insert = nullptr;
  // The chain stops at the first failing step, and only SQLITE_DONE counts as kept. Finalizing
  // afterwards is right on every path, since a null statement is a no-op.
  const bool kept =
      _db && sqlite3_prepare_v2(_db, "INSERT INTO records VALUES(?1, ?2, ?3)", -1, &insert, nullptr) == SQLITE_OK &&
      sqlite3_bind_text(insert, 1, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_bind_double(insert, 2, time) == SQLITE_OK &&
      sqlite3_bind_text(insert, 3, json.data(), static_cast<int>(json.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_step(insert) == SQLITE_DONE;
  sqlite3_finalize(insert);
  if (!kept && !_warned) {
    _warned = true;
    Log::Error("a record could not be kept: {}", _db ? sqlite3_errmsg(_db) : "no file");
  }
  return kept;
}

}  // namespace Gearvolt
