/*
 * Clears a key whose text failed to parse, so the next TryRead finds it absent.
 */
#include "game/Data/SavedRecord.h"

#include "platform/Core/Log.h"

namespace Gearvolt {

void SavedRecord::SetAside(KeyValueStore& store, std::string_view key, const std::string& text,
                           const std::string& error) {
  const std::string aside = std::string(key) + std::string(UnreadableSuffix);
  // Stored before the delete, so the text is never without a key.
  store.SetString(aside, text);
  store.DeleteKey(key);
  Log::Error("Saved {} could not be read ({}); kept as {}, defaults stand in.", key, error, aside);
}

}  // namespace Gearvolt
