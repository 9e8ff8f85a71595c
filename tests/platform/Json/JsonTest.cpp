/*
 * Writes and reads one sample type through two JSON conventions and checks the exact text, the
 * round trip and the handling of bad input. Json writes a missing optional as null and accepts
 * enum names, whereas FlatJson writes an empty string and takes enum numbers only. Reading reports
 * trouble through an error text instead of an exception, and a failed read leaves its target as it
 * was.
 */
#include "platform/Json/Json.h"

#include <gtest/gtest.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace Gearvolt {
namespace {

enum class Colour { Red, Green, Blue };
BOOST_DESCRIBE_ENUM(Colour, Red, Green, Blue)

struct Inner {
  int Count = 0;
  std::vector<float> Steps;
  bool operator==(const Inner&) const = default;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (Count, Steps))

/// One field of each kind the two conventions treat differently.
struct Sample {
  std::optional<std::string> Name;
  Colour Favourite = Colour::Red;
  float Ratio = 0.0f;
  Dictionary<Colour, int> Scores;
  Inner Nested;
  DateTime When;
  TimeSpan Wait;
  bool operator==(const Sample&) const = default;
};
// A new field must be listed here as well. The defaulted comparison covers it automatically, but a
// description holds only the members it is given.
BOOST_DESCRIBE_STRUCT(Sample, (), (Name, Favourite, Ratio, Scores, Nested, When, Wait))

Sample Filled() {
  Sample sample;
  // The quotes and the line break are there to force escaping when written.
  sample.Name = "Tek \"Tork\"\n";
  sample.Favourite = Colour::Blue;
  sample.Ratio = 0.1f;
  // Green goes in before Red, although Red has the lower value, so the expected text shows that a
  // dictionary keeps its insertion order.
  sample.Scores[Colour::Green] = 3;
  sample.Scores[Colour::Red] = 1;
  sample.Nested = {2, {5.0f, 0.25f}};
  // The last argument is an offset in minutes, so 60 is written as +01:00.
  sample.When = *DateTime::FromParts(2026, 1, 20, 10, 0, 0, 60);
  sample.Wait = TimeSpan(1, 30, 0);
  return sample;
}

TEST(Json, GeneralConventionWritesNamesForKeysNumbersForValuesAndTextForTimes) {
  EXPECT_EQ(Json::Write(Filled()),
            R"({"Name":"Tek \"Tork\"\n","Favourite":2,"Ratio":0.1,"Scores":{"Green":3,"Red":1},)"
            R"("Nested":{"Count":2,"Steps":[5.0,0.25]},"When":"2026-01-20T10:00:00.0000000+01:00","Wait":"01:30:00"})");
  EXPECT_EQ(Json::Write(Sample{}).substr(0, 12), R"({"Name":null)");
  for (const Sample& sample : {Filled(), Sample{}}) EXPECT_EQ(*Json::Read<Sample>(Json::Write(sample)), sample);
}

TEST(Json, FlatConventionNeverWritesNull) {
  const std::string flat = FlatJson::Write(Sample{});
  EXPECT_EQ(flat.substr(0, 10), R"({"Name":"")");
  EXPECT_EQ(flat.find("null"), std::string::npos);
  // The flat convention never writes null but still reads it, giving an absent value.
  EXPECT_EQ(FlatJson::Read<Sample>(R"({"Name":null})")->Name, std::nullopt);
}

TEST(Json, ReadingIgnoresUnknownKeysAndKeepsMissingOnes) {
  // "1.02:00:00" is one day and two hours, hence the 26 hours expected below.
  const auto read = Json::Read<Sample>(R"({"Wait":"1.02:00:00","Other":[{"x":null}],"Favourite":"Green"})");
  ASSERT_TRUE(read) << read.Error;
  Sample expected;
  expected.Wait = TimeSpan(26, 0, 0);
  expected.Favourite = Colour::Green;  // the general convention reads names as well
  EXPECT_EQ(*read, expected);
  EXPECT_FALSE(FlatJson::Read<Sample>(R"({"Favourite":"Green"})"));  // the flat one takes numbers only
}

TEST(Json, ReadingOverDefaultsKeepsWhatTheTextLacks) {
  Sample sample = Filled();
  // Entries merge into the existing dictionary: Blue is appended, Green and Red stay, and Purple
  // is dropped because no such enum value exists.
  EXPECT_EQ(Json::ReadInto(R"({"Scores":{"Blue":7,"Purple":1},"Ratio":2})", sample), "");
  EXPECT_EQ(sample.Scores, (Dictionary<Colour, int>{{Colour::Green, 3}, {Colour::Red, 1}, {Colour::Blue, 7}}));
  EXPECT_EQ(sample.Ratio, 2.0f);
  EXPECT_EQ(sample.Name, Filled().Name);
  const Sample before = sample;
  // Ratio is valid and comes before the faulty Count, so a reader that stored values as it went
  // would leave Ratio at 1 instead of 2.
  EXPECT_NE(Json::ReadInto(R"({"Ratio":1,"Nested":{"Count":"x"}})", sample), "");
  EXPECT_EQ(sample, before);  // a failed read changes nothing
}

TEST(Json, BadTextGivesAnErrorAndNeverThrows) {
  // Brackets that match but nest 200 levels deep, which must also come back as an error.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // Covers broken syntax, wrong types, an enum number outside 0 to 2, an impossible month,
  // trailing text, half of a surrogate pair, numbers too large for int or float, and a byte that
  // is not valid UTF-8.
  const std::vector<std::string> bad{
      "",
      "{",
      "nul",
      "{\"Name\":}",
      "{\"Favourite\":7}",
      "{\"Favourite\":1.5}",
      "{\"Nested\":[]}",
      "{\"When\":\"2026-13-01T00:00:00\"}",
      "{\"Wait\":\"1:2\"}",
      "{} extra",
      "\"\\ud800\"",
      deep,
      "{\"Nested\":{\"Count\":99999999999}}",
      "{\"Ratio\":1e300}",
      std::string("{\"Name\":\"\xff\"}"),
  };
  for (const std::string& text : bad) {
    JsonResult<Sample> read;
    EXPECT_NO_THROW(read = Json::Read<Sample>(text)) << text;
    EXPECT_FALSE(read) << text;
    EXPECT_FALSE(read.Error.empty()) << text;
  }
}

TEST(Json, EveryCutAndDamagedCopyOfAGoodTextReadsOrFailsCleanly) {
  const std::string good = Json::Write(Filled());
  int failures = 0;
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string damaged = good;
    // The mask is not zero, so the byte always changes, and its top bit stays as it was, so ASCII
    // remains ASCII. A quote, 0x22, becomes 0x7d, a closing brace.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5f);
    for (const std::string& text : {good.substr(0, at), damaged}) {
      JsonResult<Sample> read;
      ASSERT_NO_THROW(read = Json::Read<Sample>(text)) << text;
      failures += read ? 0 : 1;
    }
  }
  // Each position adds one cut text, which lacks at least the final brace. Damaged copies may
  // still read, for instance when only a letter inside the name changed, so they are not required
  // to fail.
  EXPECT_GE(failures, static_cast<int>(good.size()));  // every cut fails, at least
}

TEST(Json, TextsKeepEveryCharacter) {
  Sample sample;
  // Mixes control characters, both slashes, and UTF-8 sequences of two and four bytes.
  sample.Name = "tab\tnul\x01 \\ / \xc3\xa7 \xf0\x9f\x98\x80";
  const std::string text = Json::Write(sample);
  EXPECT_NE(text.find("\\u0001"), std::string::npos);
  EXPECT_EQ(Json::Read<Sample>(text)->Name, sample.Name);
  // The last two escapes are a surrogate pair and must join into a single four-byte character.
  EXPECT_EQ(Json::Read<Sample>(R"({"Name":"\u00e7\ud83d\ude00"})")->Name, "\xc3\xa7\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace Gearvolt
