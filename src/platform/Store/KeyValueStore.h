#pragma once
/// The saves: integers, floats and texts by key. Reads come from memory; the writes of a frame
/// wait and reach the backend together as one transaction in the frame's Commit stage, so a
/// purchase (coins down, item owned) is never half saved.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Gearvolt {

class World;

using StoreValue = std::variant<std::int64_t, double, std::string>;

/// One change of a batch: a value to set or, with no value, a key to delete.
struct StoreChange {
  std::string Key;
  std::optional<StoreValue> Value;
};

/// Where a store keeps its entries; the devices implement it over a real file.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  /// Every entry, read once when the store opens.
  virtual std::vector<std::pair<std::string, StoreValue>> LoadAll() = 0;
  /// Applies the batch whole or not at all; `deleteAllFirst` empties the store before it.
  virtual bool Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) = 0;
  /// Whether writes can succeed at all (false for a read-only file).
  [[nodiscard]] virtual bool Writable() const = 0;
};

/// Keeps entries in memory only: for tests, the server and the first frames of a program.
class MemoryStoreBackend final : public StoreBackend {
 public:
  std::vector<std::pair<std::string, StoreValue>> LoadAll() override;
  bool Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) override;
  [[nodiscard]] bool Writable() const override { return true; }

  /// How many batches have been committed.
  [[nodiscard]] int Transactions() const { return _transactions; }
  [[nodiscard]] const std::map<std::string, StoreValue, std::less<>>& Entries() const { return _entries; }

 private:
  std::map<std::string, StoreValue, std::less<>> _entries;
  int _transactions = 0;
};

class KeyValueStore {
 public:
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);
  /// Commits whatever is still pending.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// A store over a MemoryStoreBackend.
  static std::unique_ptr<KeyValueStore> InMemory();

  [[nodiscard]] bool HasKey(std::string_view key) const;
  /// The value under `key`, or `fallback` when it is absent or of another kind.
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// The value is seen by reads at once and saved at the next commit. False (and a log line)
  /// when the store cannot be written, so the value will not outlive the run.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();
  /// Asks for what was written to reach the disk; it does at this frame's commit. False when
  /// the store cannot be written.
  bool Flush();

  /// Writes every pending change as one transaction. On failure the changes stay pending for
  /// the next commit and the failure is logged once until a commit succeeds again.
  bool Commit();
  /// Commits in every frame's Commit stage; the returned id removes the system again.
  int Follow(World& world);

  [[nodiscard]] bool Writable() const;
  [[nodiscard]] bool HasPendingChanges() const { return _deleteAll || !_pending.empty(); }

 private:
  bool Set(std::string_view key, StoreValue value);
  const StoreValue* Lookup(std::string_view key) const;
  bool ReportUnwritable(std::string_view key);

  std::unique_ptr<StoreBackend> _backend;
  std::map<std::string, StoreValue, std::less<>> _entries;
  std::map<std::string, std::optional<StoreValue>, std::less<>> _pending;
  bool _deleteAll = false;
  bool _failing = false;   // the last commit failed
  bool _reported = false;  // the unwritable store has been logged
};

}  // namespace Gearvolt
