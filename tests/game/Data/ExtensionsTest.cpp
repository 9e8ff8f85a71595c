/*
 * Pins down the text and list helpers: cutting a service suffix from a user name, and shuffling in
 * place with a caller-supplied draw. The shuffle tests replace chance with scripted draws, so each
 * resulting order can be worked out by hand.
 */
#include "game/Data/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Gearvolt {
namespace {

TEST(StringExtensions, DisplayNameDropsTheServiceSuffix) {
  struct Case {
    std::string Raw;
    std::string Shown;
  };
  // The cut is by length, not by looking for '#': "Robotnik10" loses its last five characters as
  // well, while "1234" is too short and stays whole.
  const Case cases[] = {
      {"Ayse#1234", "Ayse"},   {"#1234", ""},           {"1234", "1234"}, {"", ""},
      {"Robotnik10", "Robot"}, {"Çağrı#0042", "Çağrı"}, {"😀#0001", "😀"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::GetDisplayNameFromUsername(c.Raw), c.Shown) << c.Raw;
  EXPECT_EQ(StringExtensions::GetDisplayNameFromUsername(std::optional<std::string>()), "");
}

TEST(ListExtensions, ShortListsDrawNothing) {
  int draws = 0;
  auto draw = [&](int) { return ++draws, 0; };
  std::vector<int> empty;
  std::vector<int> one{7};
  ListExtensions::Shuffle(empty, draw);
  ListExtensions::Shuffle(one, draw);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListExtensions, ShuffleSwapsEachDrawWithTheShrinkingEnd) {
  // n = 4 draws k = 1: swap 1 and 3; n = 3 draws 0: swap 0 and 2; n = 2 draws 1: swap 1 with itself.
  std::vector<int> bounds;
  // Traced through: abcd becomes adcb, then cdab, and the last swap changes nothing.
  const std::vector<int> script{1, 0, 1};
  std::size_t next = 0;
  std::vector<char> list{'a', 'b', 'c', 'd'};
  ListExtensions::Shuffle(list, [&](int n) { return bounds.push_back(n), script[next++]; });
  EXPECT_EQ(bounds, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(list, (std::vector<char>{'c', 'd', 'a', 'b'}));
}

TEST(ListExtensions, EveryOrderIsReachable) {
  std::set<std::vector<int>> seen;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 2; ++b) {
      const int script[] = {a, b};
      int next = 0;
      std::vector<int> list{1, 2, 3};
      ListExtensions::Shuffle(list, [&](int) { return script[next++]; });
      seen.insert(list);
    }
  }
  // Three first draws times two second draws give six scripts, so six distinct orders mean that no
  // two scripts coincide.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace Gearvolt
