#include "platform/Services/ConfigValues.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

namespace Gearvolt {
namespace {

template <class T>
Outcome<T> Unreadable(std::string_view key, std::string_view wanted) {
  return Outcome<T>::Failure(fmt::format("configuration value \"{}\" is not {}", key, wanted));
}

bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Outcome<ConfigValues> ConfigValues::Parse(std::string_view text, std::string_view source) {
  JsonValue root;
  std::string error;
  if (!JsonText::Parse(text, root, error)) {
    return Outcome<ConfigValues>::Failure(fmt::format("{}: {}", source, error));
  }
  if (root.GetKind() != JsonValue::Kind::Object) {
    return Outcome<ConfigValues>::Failure(fmt::format("{}: not an object from key to value", source));
  }
  return Outcome<ConfigValues>::Success(ConfigValues(std::move(root)));
}

Outcome<int> ConfigValues::GetInt(std::string_view key, int fallback) const {
  const JsonValue* value = _root.Find(key);
  if (!value) return Outcome<int>::Success(fallback);
  const double number = value->AsDouble();
  if (!value->IsNumber() || std::trunc(number) != number || !FitsInt(number)) {
    return Unreadable<int>(key, "an integer");
  }
  return Outcome<int>::Success(static_cast<int>(number));
}

Outcome<float> ConfigValues::GetFloat(std::string_view key, float fallback) const {
  const JsonValue* value = _root.Find(key);
  if (!value) return Outcome<float>::Success(fallback);
  const double number = value->AsDouble();
  if (!value->IsNumber() || std::abs(number) > std::numeric_limits<float>::max()) {
    return Unreadable<float>(key, "a number");
  }
  return Outcome<float>::Success(static_cast<float>(number));
}

Outcome<std::string> ConfigValues::GetJson(std::string_view key, std::string_view fallback) const {
  const JsonValue* value = _root.Find(key);
  if (!value) return Outcome<std::string>::Success(std::string(fallback));
  switch (value->GetKind()) {
    case JsonValue::Kind::Object:
    case JsonValue::Kind::Array:
      return Outcome<std::string>::Success(JsonText::Write(*value));
    case JsonValue::Kind::String: {
      JsonValue parsed;
      std::string error;
      if (!JsonText::Parse(value->AsString(), parsed, error)) return Unreadable<std::string>(key, "JSON text");
      return Outcome<std::string>::Success(value->AsString());
    }
    default:
      return Unreadable<std::string>(key, "a record or a list");
  }
}

Outcome<std::string> ConfigValues::GetString(std::string_view key, std::string_view fallback) const {
  const JsonValue* value = _root.Find(key);
  if (!value) return Outcome<std::string>::Success(std::string(fallback));
  if (value->GetKind() == JsonValue::Kind::String) return Outcome<std::string>::Success(value->AsString());
  if (value->IsNull()) return Unreadable<std::string>(key, "a value");
  return Outcome<std::string>::Success(JsonText::Write(*value));
}

}  // namespace Gearvolt
