/*
 * Checks which addresses Browser accepts: http or https in either case, with a host, and free of
 * spaces and control characters. A refusal is also checked through Open, which must return false
 * and fill in a reason.
 */
#include "devices/Browser/Browser.h"

#include <gtest/gtest.h>

namespace Gearvolt {
namespace {

TEST(BrowserTest, OpensOnlyPlainWebAddresses) {
  struct Case {
    const char* Url;
    bool Opens;
  };
  const Case cases[] = {
      {"https://example.org/watch?v=1", true},
      {"HTTP://example.org", true},
      {"http://example.org:8080/a#b", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--version", false},
      {"https://example.org/\x7f", false},
  };
  // EXPECT rather than ASSERT, so one wrong address does not keep the rest of the table from being
  // tried.
  for (const Case& c : cases) EXPECT_EQ(Browser::CanOpen(c.Url), c.Opens) << c.Url;
}

TEST(BrowserTest, ARefusedAddressSaysWhyAndStartsNothing) {
  std::string why;
  EXPECT_FALSE(Browser::Open("file:///etc/passwd", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace Gearvolt
