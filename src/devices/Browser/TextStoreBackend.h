#pragma once
/// Saves kept whole as one text in a single slot, such as a browser's local storage: every
/// commit rewrites the slot in one write, so a frame's changes land together or not at all.
/// A slot whose text cannot be read is copied aside, never overwritten, and a fresh save begun.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// Where the save text lives: one named item that is read and written whole.
class TextSlot {
 public:
  virtual ~TextSlot() = default;
  /// The item's text, or nothing when it was never written.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  /// False when the text could not be stored (no room, storage refused).
  virtual bool Write(const std::string& name, const std::string& text) = 0;
  [[nodiscard]] virtual bool Available() const = 0;
};

class TextStoreBackend final : public StoreBackend {
 public:
  static constexpr const char* SlotName = "gearvolt.saves";
  /// Where unreadable save text is kept for a person to look at.
  static constexpr const char* DamagedName = "gearvolt.saves.damaged";

  explicit TextStoreBackend(std::unique_ptr<TextSlot> slot);

  std::vector<std::pair<std::string, StoreValue>> LoadAll() override;
  bool Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) override;
  [[nodiscard]] bool Writable() const override { return _slot->Available(); }

  /// The save text of `entries`: one JSON object, integers, floats and texts told apart.
  static std::string Encode(const std::map<std::string, StoreValue, std::less<>>& entries);
  /// The entries of a save text, or nothing when it is not one.
  static std::optional<std::map<std::string, StoreValue, std::less<>>> Decode(const std::string& text);

 private:
  std::unique_ptr<TextSlot> _slot;
  std::map<std::string, StoreValue, std::less<>> _entries;
};

}  // namespace Gearvolt
