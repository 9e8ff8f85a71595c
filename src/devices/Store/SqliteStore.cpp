/*
 * Keeps key-value entries in an SQLite file, reading them all at opening and writing changes in
 * transactions. The constructor tries to open the file, and only when that attempt finds damage
 * does it move the file aside and try once more. TryOpen fills `_loaded`, which LoadAll hands
 * over. Commit wraps ApplyChanges so that a batch lands whole or not at all.
 */
#include "devices/Store/SqliteStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

/// A prepared statement that finalizes itself.
class Statement {
 public:
  // A failed prepare leaves the pointer null, so callers test the object before stepping it.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] sqlite3_stmt* Get() const { return _statement; }
  explicit operator bool() const { return _statement != nullptr; }

 private:
  sqlite3_stmt* _statement = nullptr;
};

bool BindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *number) == SQLITE_OK;
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real) == SQLITE_OK;
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::optional<StoreValue> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return StoreValue(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
      return StoreValue(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
      return std::nullopt;
    default: {
      // The text is fetched before its byte count, because fetching may convert the value and
      // change its length. Blobs come this way too; an empty one gives a null pointer, hence the
      // fallback.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return StoreValue(
          std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    }
  }
}

bool StepChange(sqlite3_stmt* upsert, sqlite3_stmt* remove, const StoreChange& change) {
  sqlite3_stmt* statement = change.Value ? upsert : remove;
  // A statement that has been stepped must be reset before it can be bound again. Both statements
  // are reused for the whole batch, and clearing keeps the last change's values out of this one.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  const auto& key = change.Key;
  bool ok = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  if (change.Value) ok = ok && BindValue(statement, 2, *change.Value);
  return ok && sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder) : _path(folder / FileName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (TryOpen()) return;
  // A file that is merely locked or out of reach stays where it is; only one found damaged is
  // replaced.
  if (!_damaged) {
    Log::Error("Saves cannot be opened at {}; nothing will be saved this run.", _path.string());
    Close();
    return;
  }
  MoveDamagedAside();
  if (!TryOpen()) {
    Log::Error("A fresh save file could not be begun at {}; nothing will be saved this run.", _path.string());
    Close();
  }
}

SqliteStoreBackend::~SqliteStoreBackend() { Close(); }

std::unique_ptr<KeyValueStore> SqliteStoreBackend::OpenStore(const std::filesystem::path& folder) {
  return std::make_unique<KeyValueStore>(std::make_unique<SqliteStoreBackend>(folder));
}

void SqliteStoreBackend::Close() {
  // SQLite refuses to close a handle with unfinalized statements, so every Statement must be gone
  // by now. Closing null does nothing, so repeated calls are harmless.
  sqlite3_close(_db);
  _db = nullptr;
}

bool SqliteStoreBackend::Execute(const char* sql) {
  return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStoreBackend::IsSound() {
  Statement check(_db, "PRAGMA quick_check");
  const int step = check ? sqlite3_step(check.Get()) : SQLITE_ERROR;
  // A row means the check ran, and any text but "ok" in it is damage. Without a row, only the two
  // codes for a corrupt file or one that is no database count. A busy file gives neither, so it
  // fails to open but is not moved aside.
  const bool answered = step == SQLITE_ROW;
  const bool sound =
      answered && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0))) == "ok";
  const int code = sqlite3_errcode(_db);
  _damaged = !sound && (answered || code == SQLITE_NOTADB || code == SQLITE_CORRUPT);
  return sound;
}

bool SqliteStoreBackend::TryOpen() {
  _loaded.clear();
  _damaged = false;
  if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  // Waits up to two seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(_db, 2000);
  if (!IsSound()) return false;
  // SQLite may open a write-protected file for reading only. Its entries are still loaded then,
  // but the set-up, which would write, is skipped.
  if (Writable() && (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL") ||
                     !Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)"))) {
    return false;
  }
  Statement select(_db, "SELECT key, value FROM entries");
  if (!select) return false;
  int row = SQLITE_ROW;
  while ((row = sqlite3_step(select.Get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
    auto value = ColumnValue(select.Get(), 1);
    // Rows with a null key or value are left out.
    if (key && value) _loaded.emplace_back(key, std::move(*value));
  }
  // The loop also ends on an error, so only SQLITE_DONE proves that every row was read.
  return row == SQLITE_DONE;
}

void SqliteStoreBackend::MoveDamagedAside() {
  Close();
  std::error_code error;
  std::filesystem::path aside;
  // Takes the first free name: `saves.db.damaged-1`, then `saves.db.damaged-2` if that exists.
  for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n) {
    aside = _path;
    aside += ".damaged-" + std::to_string(n);
  }
  std::filesystem::rename(_path, aside, error);
  // The companions move under matching names; a write-ahead log left behind would sit beside the
  // fresh database under the name SQLite looks for.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = _path, to = aside;
    from += companion;
    to += companion;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
  }
  _setAside = aside;
  Log::Error("The save file was damaged; it is kept as {} and a fresh one is begun.", aside.filename().string());
}

// Moves the entries out, so a second call returns none.
std::vector<std::pair<std::string, StoreValue>> SqliteStoreBackend::LoadAll() { return std::move(_loaded); }

bool SqliteStoreBackend::Writable() const { return _db != nullptr && sqlite3_db_readonly(_db, "main") == 0; }

bool SqliteStoreBackend::Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) {
  // IMMEDIATE takes the write lock at the start, so a rival writer makes this fail before anything
  // has changed.
  if (!Writable() || !Execute("BEGIN IMMEDIATE")) return false;
  if (ApplyChanges(deleteAllFirst, changes) && Execute("COMMIT")) return true;
  // Also undoes the DELETE of deleteAllFirst, so a failed batch leaves the old entries in place.
  Execute("ROLLBACK");
  return false;
}

bool SqliteStoreBackend::ApplyChanges(bool deleteAllFirst, const std::vector<StoreChange>& changes) {
  if (deleteAllFirst && !Execute("DELETE FROM entries")) return false;
  Statement upsert(_db, "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  Statement remove(_db, "DELETE FROM entries WHERE key = ?1");
  if (!upsert || !remove) return false;
  // Changes apply in order, so the last one for a key wins. Removing an absent key still counts as
  // success.
  for (const StoreChange& change : changes) {
    if (!StepChange(upsert.Get(), remove.Get(), change)) return false;
  }
  return true;
}

}  // namespace Gearvolt
