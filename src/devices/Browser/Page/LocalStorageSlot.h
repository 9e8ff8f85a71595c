#pragma once
/// The page's local storage as the one slot of the saves.

#include "devices/Browser/TextStoreBackend.h"

namespace Gearvolt {

class LocalStorageSlot final : public TextSlot {
 public:
  LocalStorageSlot();
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& text) override;
  [[nodiscard]] bool Available() const override;

  /// The saves of this page's address.
  static std::unique_ptr<KeyValueStore> OpenStore();

 private:
  bool _available;  // a private window may refuse storage altogether
};

}  // namespace Gearvolt
