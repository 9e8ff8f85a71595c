/*
 * Turns pairs of names and values into one form body, percent-encoding bytes outside the
 * unreserved set.
 */
#include "platform/Services/WebRequests.h"

namespace Gearvolt {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

void Encode(const std::string& text, std::string& out) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // Unsigned, so a byte above 127 shifts to an index of 0 to 15 instead of a negative one.
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += Hex[c >> 4];
      out += Hex[c & 15];
    }
  }
}

}  // namespace

std::string WebRequests::EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& field : fields) {
    // Even an empty first name leaves its '=' in `out`, so this test holds from the second field
    // on.
    if (!out.empty()) out += '&';
    Encode(field.first, out);
    out += '=';
    Encode(field.second, out);
  }
  return out;
}

}  // namespace Gearvolt
