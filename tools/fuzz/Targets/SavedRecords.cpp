// Whatever a save holds, as the game's start-up reads it: the data hub, the wallet, the levels,
// the loadout and the paint read their keys from a store filled by the input, then a few frames
// run. The hub must still know every item. The same values then go through the file store and
// must come back as they went in.
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <map>

#include "backend/Configuration/ConfigFolder.h"
#include "content/Screens/Economy/EconomyWiring.h"
#include "devices/Store/SqliteStore.h"
#include "game/Data/Database.h"
#include "tools/fuzz/Kit/FuzzTarget.h"
#include "tools/fuzz/Kit/SaveScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

void StartOver(const std::vector<StoreChange>& changes) {
  auto backend = std::make_unique<MemoryStoreBackend>();
  backend->Commit(false, changes);
  KeyValueStore store(std::move(backend));
  BalancingAssets assets;
  World world;
  world.SetSeed(1);
  store.Follow(world);
  std::unique_ptr<EmbeddedServices> services =
      ServedArena::Configure(world, store, assets, ConfigFolder::DefaultPath(), 1);
  FuzzTarget::Require(services != nullptr, "the shipped configuration does not load");
  GameServices game;
  game.Store = &store;
  EconomyWiring::Managers(world, game);
  for (int frame = 0; frame < 5; ++frame) world.Frame(0.02f);
  Database* hub = Database::Instance.Get();
  FuzzTarget::Require(hub != nullptr, "the data hub is gone");
  for (int item = 0; item <= static_cast<int>(Item::None); ++item) {
    FuzzTarget::Require(hub->Data_Items().Contains(static_cast<Item>(item)), "the data hub lost an item");
  }
}

bool Same(const StoreValue& a, const StoreValue& b) {
  const auto* x = std::get_if<double>(&a);
  const auto* y = std::get_if<double>(&b);
  if (x && y && std::isnan(*x)) return std::isnan(*y);
  return a == b;
}

void ThroughTheFile(const std::vector<StoreChange>& changes) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gearvolt-fuzz-saves-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::map<std::string, StoreValue> expected;
  {
    SqliteStoreBackend file(folder);
    file.Commit(true, changes);
    for (const StoreChange& change : changes) expected.insert_or_assign(change.Key, *change.Value);
  }
  SqliteStoreBackend again(folder);
  const auto loaded = again.LoadAll();
  FuzzTarget::Require(loaded.size() == expected.size(), "the file store lost or gained an entry");
  for (const auto& [key, value] : loaded) {
    const auto found = expected.find(key);
    FuzzTarget::Require(found != expected.end() && Same(found->second, value), "the file store changed a value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<StoreChange> changes = SaveScript::Read({data, size});
  StartOver(changes);
  ThroughTheFile(changes);
  return 0;
}
