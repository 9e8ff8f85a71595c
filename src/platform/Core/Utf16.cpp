/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and between UTF-8 and
 * little-endian bytes by way of UTF-16 units. Malformed text never stops a conversion: the bad
 * part becomes the replacement character and reading goes on. Only an odd byte count is refused
 * outright.
 */
#include "platform/Core/Utf16.h"

namespace Gearvolt {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Reads one code point at `at`, advancing it; malformed input yields the replacement character.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // The caller must ensure that `at` is inside the text. At least one byte is consumed whatever it
  // holds, so the loop in FromUtf8 always ends.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t point = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, point = lead & 0x07, minimum = 0x10000;
  } else {
    return Replacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks a sequence is not consumed and is read next as a lead of its own: E2 82
    // 41 gives one replacement character and then "A", so valid text after a cut sequence
    // survives.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return Replacement;
    point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  // Refuses values written in more bytes than they need (C0 80 for zero), values past the Unicode
  // range, and surrogates, which are not characters by themselves.
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return Replacement;
  return point;
}

// Does not check `point`; callers pass only code points up to 0x10FFFF that are not surrogates.
// For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (point >> 6)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t point = NextCodePoint(utf8, at);
    if (point >= 0x10000) {
      // The 20 bits left after the subtraction are split in two halves of 10: 0x1F600 leaves
      // 0xF600, which gives the pair D83D DE00.
      const char32_t offset = point - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
  }
  return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t at = 0; at < utf16.size(); ++at) {
    const char16_t unit = utf16[at];
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 &&
        utf16[at + 1] <= 0xDFFF) {
      // Puts the two halves of a pair back together; the extra step of `at` below keeps the low
      // half from being read again as a lone surrogate.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[at + 1] - 0xDC00));
      ++at;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, Replacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::vector<std::uint8_t> Utf16::EncodeLittleEndian(std::string_view utf8) {
  const std::u16string units = FromUtf8(utf8);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

std::optional<std::string> Utf16::DecodeLittleEndian(const std::uint8_t* bytes, std::size_t count) {
  // Zero bytes are valid and give an empty string, unlike an odd count, which gives no value. A
  // byte-order mark is not stripped but comes through as U+FEFF.
  if (count % 2 != 0) return std::nullopt;
  std::u16string units(count / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return ToUtf8(units);
}

}  // namespace Gearvolt
