/*
 * Passes reads and writes of saved text straight to the page's storage, and OpenStore wraps such a
 * slot in a backend and a store, each owning the next.
 */
#include "devices/Browser/Page/LocalStorageSlot.h"

#include "devices/Browser/Page/PageShell.h"

namespace Gearvolt {

std::optional<std::string> LocalStorageSlot::Read(const std::string& name) { return PageShell::ReadStorage(name); }

bool LocalStorageSlot::Write(const std::string& name, const std::string& text) {
  return PageShell::WriteStorage(name, text);
}

// Asked once here; Available repeats this answer for the slot's whole life.
LocalStorageSlot::LocalStorageSlot() : _available(PageShell::StorageAvailable()) {}

bool LocalStorageSlot::Available() const { return _available; }

std::unique_ptr<KeyValueStore> LocalStorageSlot::OpenStore() {
  return std::make_unique<KeyValueStore>(std::make_unique<TextStoreBackend>(std::make_unique<LocalStorageSlot>()));
}

}  // namespace Gearvolt
