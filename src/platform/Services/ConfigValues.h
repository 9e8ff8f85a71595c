#pragma once
/// One configuration: a JSON object from key to value, records written as plain nested JSON.
/// Reads by key give the fallback for an absent key and an error that names the key for a value
/// of the wrong kind.

#include <string>
#include <string_view>

#include "platform/Core/Outcome.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

class ConfigValues {
 public:
  ConfigValues() : _root(JsonValue::Object()) {}
  /// The document must be one object; `source` names it in the error.
  static Outcome<ConfigValues> Parse(std::string_view text, std::string_view source);

  [[nodiscard]] bool HasKey(std::string_view key) const { return _root.Find(key) != nullptr; }
  [[nodiscard]] Outcome<int> GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] Outcome<float> GetFloat(std::string_view key, float fallback = 0.0f) const;
  /// An object or list as compact JSON text; a text value is taken to be JSON text already.
  [[nodiscard]] Outcome<std::string> GetJson(std::string_view key, std::string_view fallback = "{}") const;
  /// A text as it is; a number, flag or record as its JSON text.
  [[nodiscard]] Outcome<std::string> GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] std::size_t Count() const { return _root.Members().size(); }
  /// The whole configuration, one object.
  [[nodiscard]] const JsonValue& Root() const { return _root; }

 private:
  explicit ConfigValues(JsonValue root) : _root(std::move(root)) {}
  JsonValue _root;
};

}  // namespace Gearvolt
