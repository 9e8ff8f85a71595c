/*
 * Reads are answered from `_entries`, a copy in memory that is filled from the backend at
 * construction. A write changes that copy and also notes itself in `_pending`, where a later
 * change to the same key replaces the earlier one. Commit hands the notes and the delete-all flag
 * to the backend as one batch and clears them once the backend accepts it.
 */
#include "platform/Store/KeyValueStore.h"

#include <cmath>
#include <limits>

#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

std::vector<std::pair<std::string, StoreValue>> MemoryStoreBackend::LoadAll() {
  return {_entries.begin(), _entries.end()};
}

bool MemoryStoreBackend::Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) {
  // Clearing comes first so that values set after a delete-all survive the same batch.
  if (deleteAllFirst) _entries.clear();
  for (const StoreChange& change : changes) {
    if (change.Value) {
      _entries.insert_or_assign(change.Key, *change.Value);
    } else {
      _entries.erase(change.Key);
    }
  }
  ++_transactions;
  return true;
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : _backend(std::move(backend)) {
  for (auto& [key, value] : _backend->LoadAll()) _entries.insert_or_assign(std::move(key), std::move(value));
}

KeyValueStore::~KeyValueStore() { Commit(); }

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  return std::make_unique<KeyValueStore>(std::make_unique<MemoryStoreBackend>());
}

const StoreValue* KeyValueStore::Lookup(std::string_view key) const {
  const auto at = _entries.find(key);
  return at == _entries.end() ? nullptr : &at->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const StoreValue* value = Lookup(key);
  // Kinds are not converted: a key written with SetInt gives GetFloat its fallback.
  const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
  return number ? static_cast<int>(*number) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const StoreValue* value = Lookup(key);
  const auto* number = value ? std::get_if<double>(value) : nullptr;
  // Written as a negated comparison so that NaN, which fails every comparison, also gives the
  // fallback, as does a double too large for a float.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return fallback;
  return static_cast<float>(*number);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const StoreValue* value = Lookup(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

bool KeyValueStore::SetInt(std::string_view key, int value) { return Set(key, std::int64_t{value}); }

bool KeyValueStore::SetFloat(std::string_view key, float value) { return Set(key, double{value}); }

bool KeyValueStore::SetString(std::string_view key, std::string value) { return Set(key, std::move(value)); }

bool KeyValueStore::Set(std::string_view key, StoreValue value) {
  _entries.insert_or_assign(std::string(key), value);
  _pending.insert_or_assign(std::string(key), std::move(value));
  return Writable() || ReportUnwritable(key);
}

bool KeyValueStore::DeleteKey(std::string_view key) {
  if (const auto at = _entries.find(key); at != _entries.end()) _entries.erase(at);
  // Recorded even when memory has no such key; the empty value also replaces a set still waiting
  // in this batch.
  _pending.insert_or_assign(std::string(key), std::nullopt);
  return Writable() || ReportUnwritable(key);
}

bool KeyValueStore::DeleteAll() {
  _entries.clear();
  // Earlier changes would be wiped anyway. Setting a, deleting everything and setting b commits as
  // the flag plus b alone.
  _pending.clear();
  _deleteAll = true;
  return Writable() || ReportUnwritable("every key");
}

// Writes nothing itself, so a flush between two related changes cannot split their transaction.
bool KeyValueStore::Flush() { return Writable(); }

// One failed commit makes the store count as unwritable until a later commit succeeds.
bool KeyValueStore::Writable() const { return !_failing && _backend->Writable(); }

// The constant false lets setters return it straight from their `||`; a successful commit arms the
// log line again.
bool KeyValueStore::ReportUnwritable(std::string_view key) {
  if (!_reported) Log::Error("Saves cannot be written; {} and later changes are kept for this run only.", key);
  _reported = true;
  return false;
}

bool KeyValueStore::Commit() {
  if (!HasPendingChanges()) return true;
  std::vector<StoreChange> changes;
  changes.reserve(_pending.size());
  // Batches run in key order, not in the order of the writes, which is harmless because a key
  // occurs once.
  for (const auto& [key, value] : _pending) changes.push_back({key, value});
  if (!_backend->Commit(_deleteAll, changes)) {
    if (!_failing) Log::Error("Saving failed; {} changes wait for the next try.", changes.size());
    _failing = true;
    return false;
  }
  if (_failing) Log::Info("Saving works again.");
  _failing = false;
  _reported = false;
  _pending.clear();
  _deleteAll = false;
  return true;
}

// The system holds a plain `this`, so remove it before the store goes if the world runs on.
int KeyValueStore::Follow(World& world) {
  return world.AddSystem(Stage::Commit, [this](float) { Commit(); });
}

}  // namespace Gearvolt
