#pragma once
/// Rows of a record log in an SQLite file (table `records(kind, time, json)`, WAL mode).

#include <filesystem>

#include "platform/Store/RecordLog.h"

struct sqlite3;

namespace Gearvolt {

class SqliteRecordLog final : public RecordLog {
 public:
  /// Opens or begins the file, creating its folder; a log that cannot be opened keeps nothing
  /// and says so once.
  explicit SqliteRecordLog(const std::filesystem::path& file);
  ~SqliteRecordLog() override;
  SqliteRecordLog(const SqliteRecordLog&) = delete;
  SqliteRecordLog& operator=(const SqliteRecordLog&) = delete;

  bool Append(std::string_view kind, double time, std::string_view json) override;
  [[nodiscard]] bool IsOpen() const { return _db != nullptr; }

 private:
  sqlite3* _db = nullptr;
  bool _warned = false;
};

}  // namespace Gearvolt
