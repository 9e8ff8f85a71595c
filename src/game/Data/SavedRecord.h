#pragma once
/// How every saved JSON record is read: an absent key gives the first-run defaults, a text
/// gives the defaults for whatever it lacks, and a text that cannot be read is kept under
/// another key (logged) while the defaults stand in, so no save is lost or half read.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json/Json.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// A static class.
class SavedRecord {
 public:
  SavedRecord() = delete;

  /// Where an unreadable text under `key` is kept: the key with this ending.
  static constexpr std::string_view UnreadableSuffix = "_UNREADABLE";

  /// The record under `key` read over `defaults`; nothing when the key is absent or its text
  /// was unreadable and has been set aside. `Convention` is Json or FlatJson.
  template <class T, class Convention = Json>
  static std::optional<T> TryRead(KeyValueStore& store, std::string_view key, T defaults) {
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    const std::string error = Convention::ReadInto(text, defaults);
    if (error.empty()) return defaults;
    SetAside(store, key, text, error);
    return std::nullopt;
  }

  /// The record under `key` read over `defaults`, or `defaults` alone.
  template <class T, class Convention = Json>
  static T Read(KeyValueStore& store, std::string_view key, T defaults) {
    std::optional<T> read = TryRead<T, Convention>(store, key, defaults);
    return read ? std::move(*read) : std::move(defaults);
  }

  template <class T, class Convention = Json>
  static bool Write(KeyValueStore& store, std::string_view key, const T& value) {
    return store.SetString(key, Convention::Write(value));
  }

  /// Adds at the end each entry of `defaults` that `list` lacks; returns how many were added.
  template <class K, class V>
  static int AddMissing(Dictionary<K, V>& list, const Dictionary<K, V>& defaults) {
    int added = 0;
    for (const auto& [key, value] : defaults) added += list.Add(key, value) ? 1 : 0;
    return added;
  }

 private:
  static void SetAside(KeyValueStore& store, std::string_view key, const std::string& text, const std::string& error);
};

}  // namespace Gearvolt
