#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Networking/Server/PlayerTable.h"
#include "game/Data/Extensions.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

// A kill feed that reads "Rusty wrecked Rusty" tells nobody anything: the bots of one match take
// different names while the list has names left, and then repeat them evenly.
TEST(BotNames, TheBotsOfAMatchShareNoNameUntilTheListRunsOut) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    World world;
    world.SetSeed(seed);
    PlayerSpawnDesign design;
    design.BotNames = {"Rusty", "Sprocket", "Widget"};
    PlayerSpawnManager& spawner = world.Create("Spawner").Add<PlayerSpawnManager>(design);
    PlayerTable table;
    PlayerData human;
    human.UniqueId = 1;
    human.DisplayName = "Widget#0042";  // a player may carry a bot's name: no bot then takes it
    table.Set(human);
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
      const PlayerData bot = spawner.MakeBot(table);
      table.Set(bot);
      names.push_back(StringExtensions::GetDisplayNameFromUsername(bot.DisplayName));
    }
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 2), (std::set<std::string>{"Rusty", "Sprocket"}));
    std::map<std::string, int> counts;
    for (const PlayerData& record : table.Records())
      ++counts[StringExtensions::GetDisplayNameFromUsername(record.DisplayName)];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Rusty", 2}, {"Sprocket", 2}, {"Widget", 2}})) << "then evenly";
  }
}

}  // namespace
}  // namespace Gearvolt
