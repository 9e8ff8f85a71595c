#pragma once
/// The saves on disk: `saves.db` in the data folder, one table `entries(key, value)`, in WAL
/// mode. A file that is not a sound database is set aside under another name, never deleted,
/// and a fresh one is begun.

#include <filesystem>
#include <memory>

#include "platform/Store/KeyValueStore.h"

struct sqlite3;

namespace Gearvolt {

class SqliteStoreBackend final : public StoreBackend {
 public:
  static constexpr const char* FileName = "saves.db";

  /// Opens or begins the saves in `folder`, creating the folder. When no file can be opened
  /// the backend still answers, with no entries and every commit failing.
  explicit SqliteStoreBackend(const std::filesystem::path& folder);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  /// A store over the saves in `folder`.
  static std::unique_ptr<KeyValueStore> OpenStore(const std::filesystem::path& folder);

  std::vector<std::pair<std::string, StoreValue>> LoadAll() override;
  bool Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) override;
  [[nodiscard]] bool Writable() const override;

  /// Where a damaged file was moved, or empty.
  [[nodiscard]] const std::filesystem::path& SetAside() const { return _setAside; }

 private:
  /// Opens the file and reads every entry; false when it cannot, with _damaged telling why.
  bool TryOpen();
  /// Whether the open file passes a quick check; sets _damaged when it plainly does not.
  bool IsSound();
  void MoveDamagedAside();
  void Close();
  bool Execute(const char* sql);
  bool ApplyChanges(bool deleteAllFirst, const std::vector<StoreChange>& changes);

  std::filesystem::path _path;
  std::filesystem::path _setAside;
  sqlite3* _db = nullptr;
  bool _damaged = false;  // the last open found a file that is no sound database
  std::vector<std::pair<std::string, StoreValue>> _loaded;
};

}  // namespace Gearvolt
