/*
 * Parses one fixture document and reads it through the typed getters, covering values that fit,
 * absent keys and values of the wrong kind. An absent key is no error and gives the fallback,
 * while a wrong kind gives a failure whose text names the key. Parse failures name the source
 * passed in beside the text. The last test covers the form encoding of WebRequests.
 */
#include "platform/Services/ConfigValues.h"

#include <gtest/gtest.h>

#include "platform/Services/WebRequests.h"

namespace Gearvolt {
namespace {

ConfigValues Fixture() {
  auto parsed = ConfigValues::Parse(R"({"DefaultCoin": 250, "AppVersion": 1.5, "Whole": 3.0, "Big": 1e12,
    "Prize": {"Coins": [10, 20]}, "Quoted": "{\"A\":1}", "Word": "hello", "Broken": "{oops", "Flag": true,
    "CoinMultiplier": 2.5})",
                                    "balancing.json");
  // An ASSERT would not compile here, because it returns without a value and this function has to
  // return one.
  EXPECT_TRUE(parsed) << parsed.Error();
  return parsed.Value();
}

TEST(ConfigValues, ReadsByKindWithFallbacksForAbsentKeys) {
  const ConfigValues values = Fixture();
  EXPECT_EQ(values.GetInt("DefaultCoin").Value(), 250);
  // 3.0 is written as a fraction but has a whole value, so it reads as an integer.
  EXPECT_EQ(values.GetInt("Whole").Value(), 3);
  EXPECT_EQ(values.GetInt("Missing", 7).Value(), 7);
  EXPECT_FLOAT_EQ(values.GetFloat("AppVersion").Value(), 1.5f);
  EXPECT_FLOAT_EQ(values.GetFloat("DefaultCoin").Value(), 250.0f);
  EXPECT_FLOAT_EQ(values.GetFloat("Missing", 0.25f).Value(), 0.25f);
  // The value comes back as compact JSON text, without the space the document has after the comma.
  EXPECT_EQ(values.GetJson("Prize").Value(), R"({"Coins":[10,20]})");
  // A string that itself holds JSON is unwrapped, so nested and quoted documents read alike.
  EXPECT_EQ(values.GetJson("Quoted").Value(), R"({"A":1})");
  EXPECT_EQ(values.GetJson("Missing").Value(), "{}");
  EXPECT_EQ(values.GetString("Word").Value(), "hello");
  EXPECT_EQ(values.GetString("CoinMultiplier").Value(), "2.5");
  EXPECT_EQ(values.GetString("Missing", "none").Value(), "none");
}

TEST(ConfigValues, AValueOfTheWrongKindNamesItsKey) {
  const ConfigValues values = Fixture();
  struct Case {
    const char* Key;
    Outcome<Nothing> (*Read)(const ConfigValues&, const char*);
  };
  // The getters return different types. These lambdas reduce them to success or error text, and as
  // they capture nothing they convert to the plain function pointer in Case.
  auto asInt = [](const ConfigValues& v, const char* key) {
    auto read = v.GetInt(key);
    return read ? Outcome<Nothing>::Success() : Outcome<Nothing>::Failure(read.Error());
  };
  auto asFloat = [](const ConfigValues& v, const char* key) {
    auto read = v.GetFloat(key);
    return read ? Outcome<Nothing>::Success() : Outcome<Nothing>::Failure(read.Error());
  };
  auto asJson = [](const ConfigValues& v, const char* key) {
    auto read = v.GetJson(key);
    return read ? Outcome<Nothing>::Success() : Outcome<Nothing>::Failure(read.Error());
  };
  // 1.5 has a fraction and 1e12 is whole but far too large for a 32-bit int. "{oops" is a string,
  // yet not valid JSON inside.
  const Case cases[] = {{"AppVersion", asInt}, {"Big", asInt},   {"Word", asInt},    {"Prize", asFloat},
                        {"Flag", asFloat},     {"Word", asJson}, {"Broken", asJson}, {"DefaultCoin", asJson}};
  for (const Case& c : cases) {
    const auto read = c.Read(values, c.Key);
    ASSERT_FALSE(read) << c.Key;
    EXPECT_NE(read.Error().find(std::string("\"") + c.Key + "\""), std::string::npos) << read.Error();
  }
}

TEST(ConfigValues, ADocumentMustBeOneObjectAndItsErrorNamesTheSource) {
  // An array, a document cut short and a bare number: the first and last are valid JSON but not an
  // object.
  for (const char* text : {"[1, 2]", "{\"A\": ", "42"}) {
    const auto parsed = ConfigValues::Parse(text, "offers.json");
    ASSERT_FALSE(parsed) << text;
    EXPECT_NE(parsed.Error().find("offers.json"), std::string::npos) << parsed.Error();
  }
}

TEST(FormEncoding, EscapesEverythingButUnreservedCharactersInOrder) {
  const FormFields fields = {{"entry.1", "Ace Büro"}, {"entry.2", "a&b=c"}, {"x", "~-._"}};
  // A space becomes %20 rather than a plus sign, and "ü" becomes two escapes, one for each of its
  // UTF-8 bytes.
  EXPECT_EQ(WebRequests::EncodeForm(fields), "entry.1=Ace%20B%C3%BCro&entry.2=a%26b%3Dc&x=~-._");
  EXPECT_EQ(WebRequests::EncodeForm({}), "");
}

}  // namespace
}  // namespace Gearvolt
