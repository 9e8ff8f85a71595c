/*
 * Turns JSON text into JsonValue trees and back. For parsing, nlohmann's SAX events drive a
 * builder that keeps the open containers on a stack and moves each finished value into its parent.
 * Writing walks the tree recursively and appends to one string. Finite numbers keep their integer
 * or float kind on a round trip, while NaN and infinity come back as null.
 */
#include "platform/Json/JsonValue.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Gearvolt {
namespace {

/// Builds a JsonValue straight from the parser's events, refusing documents nested too deep.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  explicit Builder(JsonValue& root) : _root(root) {}

  bool null() override { return Put(JsonValue()); }
  bool boolean(bool value) override { return Put(JsonValue::Bool(value)); }
  bool number_integer(number_integer_t value) override { return Put(JsonValue::Integer(value)); }
  // The parser reports non-negative integers here and negative ones through number_integer. A
  // value above INT64_MAX does not fit the signed field, so 9223372036854775808 becomes a Float.
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(INT64_MAX)) return Put(JsonValue::Float(static_cast<double>(value)));
    return Put(JsonValue::Integer(static_cast<std::int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Put(JsonValue::Float(value)); }
  bool string(string_t& value) override { return Put(JsonValue::String(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
  bool key(string_t& value) override {
    _key = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    Error = error.what();
    return false;
  }

  std::string Error;

 private:
  struct Open_ {
    JsonValue Value;
    std::string Key;  // the key under which the value goes into its parent
  };

  // With nothing open the value is the root; in an object it takes the pending _key, and in an
  // array _key is ignored.
  bool Put(JsonValue value) {
    if (_stack.empty()) {
      _root = std::move(value);
    } else if (_stack.back().Value.GetKind() == JsonValue::Kind::Object) {
      _stack.back().Value.Add(std::move(_key), std::move(value));
    } else {
      _stack.back().Value.Append(std::move(value));
    }
    return true;
  }
  bool Open(JsonValue value) {
    // With MaxDepth at 64 the 64th nested container still opens and the 65th is refused. Returning
    // false stops the parser.
    if (_stack.size() >= JsonText::MaxDepth) {
      Error = fmt::format("nesting deeper than {}", JsonText::MaxDepth);
      return false;
    }
    // The container's own key is parked with it, because keys read inside it overwrite _key.
    _stack.push_back({std::move(value), std::move(_key)});
    return true;
  }
  // For {"a":[1]}, closing the array pops it, puts "a" back into _key and adds the array to the
  // object. The pop must come before Put, which adds to whatever is on top of the stack.
  bool Close() {
    Open_ done = std::move(_stack.back());
    _stack.pop_back();
    _key = std::move(done.Key);
    return Put(std::move(done.Value));
  }

  JsonValue& _root;
  std::vector<Open_> _stack;
  std::string _key;
};

/// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when there is none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Bytes 0x80 to 0xBF cannot start a sequence and 0xC0 and 0xC1 could only start overlong ones,
  // so these give 0.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The size test must come before any later byte is read; a sequence cut off by the end of the
  // text counts as malformed.
  if (lead > 0xF4 || length == 0 || at + length > text.size()) return 0;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  // The surrogate ED A0 80 fails because A0 is above 9F. WriteString then advances one byte at a
  // time and writes three U+FFFD.
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void WriteEscaped(std::string& out, char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    default:
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
  }
}

/// Text that is not well-formed UTF-8 (a peer's, a player's) is written with each bad byte
/// replaced by U+FFFD, so that what is written always reads back as JSON.
void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') {
        WriteEscaped(out, text[at]);
      } else {
        out += text[at];
      }
      ++at;
    } else if (const std::size_t length = Utf8Length(text, at)) {
      out.append(text, at, length);
      at += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++at;
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, const JsonValue& value) {
  const double number = value.AsDouble();
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  // Singles are narrowed back first, since 0.1f held as a double would print as
  // 0.10000000149011612.
  std::string text = value.IsSingle() ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
  // Without the ".0" a Float of 3 would be written as 3 and parsed back as an Integer.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  out += text;
}

void WriteValue(std::string& out, const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      out += "null";
      return;
    case JsonValue::Kind::Bool:
      out += value.AsBool() ? "true" : "false";
      return;
    case JsonValue::Kind::Integer:
      // Formatted as an integer rather than through AsDouble, which would round values beyond
      // 2^53.
      out += fmt::format("{}", value.AsInteger());
      return;
    case JsonValue::Kind::Float:
      WriteNumber(out, value);
      return;
    case JsonValue::Kind::String:
      WriteString(out, value.AsString());
      return;
    case JsonValue::Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (i > 0) out += ',';
        WriteValue(out, value.Items()[i]);
      }
      out += ']';
      return;
    case JsonValue::Kind::Object:
      out += '{';
      for (std::size_t i = 0; i < value.Members().size(); ++i) {
        if (i > 0) out += ',';
        WriteString(out, value.Members()[i].Key);
        out += ':';
        WriteValue(out, value.Members()[i].Value);
      }
      out += '}';
      return;
  }
}

}  // namespace

// The factories start from a Null value and set only what their kind needs, so an accessor of
// another kind returns a default: AsString on a Bool gives an empty string.
JsonValue JsonValue::Bool(bool value) {
  JsonValue json;
  json._kind = Kind::Bool;
  json._bool = value;
  return json;
}

JsonValue JsonValue::Integer(std::int64_t value) {
  JsonValue json;
  json._kind = Kind::Integer;
  json._integer = value;
  return json;
}

JsonValue JsonValue::Float(double value, bool single) {
  JsonValue json;
  json._kind = Kind::Float;
  json._float = value;
  json._single = single;
  return json;
}

JsonValue JsonValue::String(std::string value) {
  JsonValue json;
  json._kind = Kind::String;
  json._string = std::move(value);
  return json;
}

JsonValue JsonValue::Array() {
  JsonValue json;
  json._kind = Kind::Array;
  return json;
}

JsonValue JsonValue::Object() {
  JsonValue json;
  json._kind = Kind::Object;
  return json;
}

// Meant for an Array value. The kind is not changed here, so items appended to a Null value are
// held but still written as null.
void JsonValue::Append(JsonValue item) { _items.push_back(std::move(item)); }

void JsonValue::Add(std::string key, JsonValue value) { _members.push_back({std::move(key), std::move(value)}); }

// A linear scan, so with {"a":1,"a":2} it finds 1. The pointer refers into _members, and a later
// Add may invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const JsonMember& member : _members) {
    if (member.Key == key) return &member.Value;
  }
  return nullptr;
}

std::string JsonText::Write(const JsonValue& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

// The tree is built in a local root and moved out only on success, so a failed parse leaves `out`
// untouched. The last two arguments make trailing text and comments errors.
bool JsonText::Parse(std::string_view text, JsonValue& out, std::string& error) {
  JsonValue root;
  Builder builder(root);
  const bool ok =
      nlohmann::ordered_json::sax_parse(text, &builder, nlohmann::ordered_json::input_format_t::json, true, false);
  if (!ok) {
    error = builder.Error.empty() ? "not JSON" : builder.Error;
    return false;
  }
  out = std::move(root);
  return true;
}

}  // namespace Gearvolt
