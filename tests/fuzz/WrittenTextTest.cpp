// Finds of the fuzz targets, kept as tests. A text that is not well-formed UTF-8 (here as a key
// the backend names in its error answer) was written into JSON as it stood, so the answer was
// no JSON at all, and a save holding such a text would not read back.
#include <gtest/gtest.h>

#include <string>

#include "backend/Http/BackendRoutes.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {
namespace {

struct TextCase {
  const char* Name;
  std::string Written;
  std::string ReadBack;
};

TEST(WrittenText, EveryStringWrittenReadsBackAsJson) {
  const std::string replacement = "\xEF\xBF\xBD";
  const TextCase cases[] = {
      {"plain", "Robo#0042", "Robo#0042"},
      {"two-byte", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"four-byte", "\xF0\x9F\xA4\x96", "\xF0\x9F\xA4\x96"},
      {"controls", "a\tb\x01", "a\tb\x01"},
      {"stray continuation",
       "Custom\x85"
       "Data",
       "Custom" + replacement + "Data"},
      {"cut short", "x\xE2\x82", "x" + replacement + replacement},
      {"overlong", "\xC0\xAF", replacement + replacement},
      {"surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
      {"past the last code point", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
  };
  for (const TextCase& c : cases) {
    JsonValue root = JsonValue::Object();
    root.Add("text", JsonValue::String(c.Written));
    const std::string text = JsonText::Write(root);
    JsonValue read;
    std::string error;
    ASSERT_TRUE(JsonText::Parse(text, read, error)) << c.Name << ": " << error;
    ASSERT_NE(read.Find("text"), nullptr) << c.Name;
    EXPECT_EQ(read.Find("text")->AsString(), c.ReadBack) << c.Name;
  }
}

TEST(WrittenText, TheBackendsErrorAnswerIsJsonWhateverItNames) {
  const HttpResponse answer = BackendRoutes::Error(400,
                                                   "unknown key 'Custom\x85"
                                                   "Data'");
  JsonValue read;
  std::string error;
  EXPECT_TRUE(JsonText::Parse(answer.Body, read, error)) << error;
}

}  // namespace
}  // namespace Gearvolt
