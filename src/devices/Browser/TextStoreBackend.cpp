/*
 * Keeps all entries as one JSON text in a slot, with a copy in memory. LoadAll fills the copy from
 * the slot, and Commit applies changes to a second map, writes it whole and adopts it only if the
 * write succeeds. LoadAll must come first: a Commit that does not delete everything builds on the
 * copy in memory, and on an empty one it would replace the stored entries with just its changes.
 */
#include "devices/Browser/TextStoreBackend.h"

#include <cmath>

#include "platform/Core/Log.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {
namespace {

// Written into every text and demanded by Decode, so raising it makes texts saved before count as
// unreadable.
constexpr std::int64_t Format = 1;

/// JSON has no infinity or NaN, so such a float is not written.
std::optional<JsonValue> ToJson(const StoreValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return JsonValue::Integer(*number);
  if (const auto* real = std::get_if<double>(&value)) {
    if (!std::isfinite(*real)) return std::nullopt;
    return JsonValue::Float(*real);
  }
  return JsonValue::String(std::get<std::string>(value));
}

// Null, booleans, arrays and objects have no StoreValue to match, so they give nothing and Decode
// then refuses the text.
std::optional<StoreValue> FromJson(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Integer:
      return StoreValue(value.AsInteger());
    case JsonValue::Kind::Float:
      return StoreValue(value.AsDouble());
    case JsonValue::Kind::String:
      return StoreValue(value.AsString());
    default:
      return std::nullopt;
  }
}

}  // namespace

TextStoreBackend::TextStoreBackend(std::unique_ptr<TextSlot> slot) : _slot(std::move(slot)) {}

std::string TextStoreBackend::Encode(const std::map<std::string, StoreValue, std::less<>>& entries) {
  JsonValue values = JsonValue::Object();
  for (const auto& [key, value] : entries) {
    // A value that JSON cannot hold is left out and the others are still written: with a = 1 and b
    // = NaN, only a is stored.
    if (std::optional<JsonValue> json = ToJson(value)) values.Add(key, std::move(*json));
  }
  JsonValue document = JsonValue::Object();
  document.Add("Format", JsonValue::Integer(Format));
  document.Add("Entries", std::move(values));
  return JsonText::Write(document);
}

std::optional<std::map<std::string, StoreValue, std::less<>>> TextStoreBackend::Decode(const std::string& text) {
  JsonValue document;
  std::string error;
  if (!JsonText::Parse(text, document, error)) return std::nullopt;
  const JsonValue* format = document.Find("Format");
  const JsonValue* values = document.Find("Entries");
  if (!format || format->GetKind() != JsonValue::Kind::Integer || format->AsInteger() != Format || !values ||
      values->GetKind() != JsonValue::Kind::Object) {
    return std::nullopt;
  }
  std::map<std::string, StoreValue, std::less<>> entries;
  for (const JsonMember& member : values->Members()) {
    std::optional<StoreValue> value = FromJson(member.Value);
    // One entry of a wrong kind refuses the whole text, so a partly read save is not mistaken for
    // a full one.
    if (!value) return std::nullopt;
    entries[member.Key] = std::move(*value);
  }
  return entries;
}

std::vector<std::pair<std::string, StoreValue>> TextStoreBackend::LoadAll() {
  // Cleared first, so a missing or unreadable text leaves an empty store and not the entries of an
  // earlier load.
  _entries.clear();
  const std::optional<std::string> text = _slot->Read(SlotName);
  if (text) {
    if (auto decoded = Decode(*text)) {
      _entries = std::move(*decoded);
    } else {
      // The next successful Commit overwrites SlotName, so the unreadable text is copied to its
      // own name now. That name holds one text: a later damaged save replaces it.
      const bool kept = _slot->Write(DamagedName, *text);
      Log::Warning(
          "saves: the stored save could not be read; {} and a fresh one begun",
          kept ? std::string("it was kept aside as ") + DamagedName : std::string("it could not be kept aside"));
    }
  }
  return {_entries.begin(), _entries.end()};
}

bool TextStoreBackend::Commit(bool deleteAllFirst, const std::vector<StoreChange>& changes) {
  std::map<std::string, StoreValue, std::less<>> next;
  if (!deleteAllFirst) next = _entries;
  // Changes apply in order and the last one for a key wins: setting a key and then giving it no
  // value leaves it erased. Erasing a key that is not there does nothing.
  for (const StoreChange& change : changes) {
    if (change.Value) {
      next[change.Key] = *change.Value;
    } else {
      next.erase(change.Key);
    }
  }
  // The slot is written before the copy changes, so after a failure _entries still matches the
  // last state that was loaded or committed.
  if (!_slot->Write(SlotName, Encode(next))) return false;
  _entries = std::move(next);
  return true;
}

}  // namespace Gearvolt
