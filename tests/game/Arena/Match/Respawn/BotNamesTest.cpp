// Bots are shown by name alone, so each in a match must carry a name of its own.
#include <gtest/gtest.h>

#include <set>

#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Networking/Server/PlayerTable.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Cuts the tag off: "Ada#0001" gives "Ada". A name without '#' stays whole, since find then
// returns npos, and a missing name gives an empty string.
std::string Shown(const PlayerData& record) {
  const std::string name = record.DisplayName.value_or("");
  return name.substr(0, name.find('#'));
}

TEST(BotNamesTest, EveryBotOfAMatchHasAFreshNameUntilTheNamesRunOut) {
  // Five names for five bots must all differ. Two names for four bots must both be used, which
  // leaves 2 distinct ones.
  const struct {
    std::vector<std::string> Names;
    int Bots;
    std::size_t Distinct;
  } cases[] = {{{"Rusty", "Bolt", "Cog", "Flux", "Nova"}, 5, 5}, {{"Rusty", "Bolt"}, 4, 2}};
  for (const auto& c : cases) {
    // One seed could give distinct names by luck, so twenty are tried.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      World world;
      world.SetSeed(seed);
      PlayerSpawnDesign design;
      design.BotNames = c.Names;
      auto& spawner = world.Create("Spawner").Add<PlayerSpawnManager>(design);
      PlayerTable table;
      PlayerData human;
      human.UniqueId = 1;
      human.DisplayName = "Ada#0001";
      table.Set(human);
      std::set<std::string> names;
      for (int i = 0; i < c.Bots; ++i) {
        const PlayerData bot = spawner.MakeBot(table);
        names.insert(Shown(bot));
        // Each bot enters the table before the next is made, so MakeBot can see which names are
        // already taken.
        table.Set(bot);
      }
      EXPECT_EQ(names.size(), c.Distinct);
    }
  }
}

}  // namespace
}  // namespace Gearvolt
