/*
 * Turns tagged UTF-8 text into styled runs in one scan from left to right. Parse() finds candidate
 * tags, ReadTag() checks their form, and Apply() pushes or pops a style on a stack whose bottom
 * entry is the base style. Text collected between tags takes the style on top of the stack and is
 * decoded to code points when it is written to a run. Strip() parses in the same way and encodes
 * the runs back to UTF-8.
 */
#include "platform/Ui/RichText.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace Gearvolt {
namespace {

// Name and Value are views into the parsed text, so a tag must not outlive it.
struct Tag {
  std::string_view Name;
  std::string_view Value;
  bool Closing = false;
};

std::optional<Tag> ReadTag(std::string_view body) {
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.Closing = true;
    body.remove_prefix(1);
  }
  const auto equals = body.find('=');
  tag.Name = body.substr(0, equals);
  if (equals != std::string_view::npos) tag.Value = body.substr(equals + 1);
  if (tag.Name != "b" && tag.Name != "color" && tag.Name != "size") return std::nullopt;
  const bool wantsValue = !tag.Closing && tag.Name != "b";
  // One test covers both mistakes: an opening color or size without a value, and a value on b or
  // on a closing tag.
  if (wantsValue == tag.Value.empty()) return std::nullopt;
  return tag;
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value.front() != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const auto result = std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16);
  // from_chars stops quietly at the first character that is not a hex digit, so the end pointer is
  // checked too; otherwise #12345G would pass as 12345.
  if (result.ec != std::errc() || result.ptr != value.data() + value.size()) return std::nullopt;
  if (value.size() == 7) return Color::Hex(bits);
  // With eight digits the low byte is alpha: #FFC93380 gives colour FFC933 and alpha 128/255,
  // about 0.5.
  return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}

std::optional<float> ParseSize(std::string_view value, float current, float unitScale) {
  const bool percent = !value.empty() && value.back() == '%';
  if (percent) value.remove_suffix(1);
  int number = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  if (result.ec != std::errc() || result.ptr != value.data() + value.size() || number <= 0) return std::nullopt;
  // A percentage scales the size in force, so nesting multiplies: 150% within 150% of 32 gives 72.
  // A plain number replaces it: 30 at a unitScale of 2 gives 60 pixels.
  return percent ? current * static_cast<float>(number) / 100.0f : static_cast<float>(number) * unitScale;
}

/// Applies a tag to the style stack; false when the tag does not fit where it stands.
bool Apply(const Tag& tag, std::vector<TextStyle>& stack, std::vector<std::string_view>& open, float unitScale) {
  if (tag.Closing) {
    // Only the innermost open tag may close. This keeps both stacks in step, with the style stack
    // one entry longer for the base.
    if (open.empty() || open.back() != tag.Name) return false;
    open.pop_back();
    stack.pop_back();
    return true;
  }
  TextStyle next = stack.back();
  if (tag.Name == "b") {
    next.Bold = true;
  } else if (tag.Name == "color") {
    auto color = ParseColor(tag.Value);
    if (!color) return false;
    next.Tint = *color;
  } else if (auto size = ParseSize(tag.Value, next.Size, unitScale)) {
    next.Size = *size;
  } else {
    return false;
  }
  stack.push_back(next);
  open.push_back(tag.Name);
  return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, float unitScale) {
  std::vector<TextRun> runs;
  std::vector<TextStyle> stack{base};
  std::vector<std::string_view> open;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().Style == stack.back()) {
      runs.back().Text += Decode(pending);  // a tag that changed nothing does not split a run
    } else {
      runs.push_back({Decode(pending), stack.back()});
    }
    pending.clear();
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    if (close != std::string_view::npos) {
      auto tag = ReadTag(text.substr(at + 1, close - at - 1));
      std::vector<TextStyle> before = stack;
      if (tag) {
        // The text so far belongs to the style before this tag, so it is written out before
        // Apply() can change the stack. If the tag is refused, flush later joins the following
        // text to the same run.
        flush();
        if (Apply(*tag, stack, open, unitScale)) {
          at = close + 1;
          continue;
        }
        stack = std::move(before);
      }
    }
    // A refused tag gives up only its first character to the text; the scan resumes right behind
    // it and can still find a valid tag further on.
    pending += text[at++];
  }
  flush();
  return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
  if (text.empty()) return {};
  return {TextRun{Decode(text), base}};
}

std::string RichText::Strip(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text, TextStyle{})) plain += Encode(run.Text);
  return plain;
}

std::u32string RichText::Decode(std::string_view utf8) {
  std::u32string out;
  // Each code point uses up at least one byte, so the byte count is an upper bound.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte's high bits tell how many bytes follow, or -1 if it cannot start a sequence.
    // For E2 82 AC, two follow: the code goes 2, then 130, then 8364, which is U+20AC.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // Checked before the loop below, which would otherwise read past the end of a sequence that
    // was cut short.
    bool valid = extra >= 0 && at + static_cast<std::size_t>(extra) < utf8.size() + (extra == 0 ? 1 : 0);
    for (int i = 1; valid && i <= extra; ++i) {
      const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]);
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    out += valid ? code : U'\uFFFD';
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // decoded.
    at += valid ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

std::string RichText::Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace Gearvolt
