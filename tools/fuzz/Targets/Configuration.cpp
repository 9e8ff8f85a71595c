// The configuration that the services hand out, as the game reads it at start-up: the first
// input byte picks the file (balancing or offers), the rest is its text, beside the shipped
// other one. What the folder reader accepts, the game must start on: the data hub, the wallet,
// the levels and the loadout are made and run a few frames.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backend/Configuration/ConfigFolder.h"
#include "content/Screens/Economy/EconomyWiring.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const auto made = std::filesystem::temp_directory_path() / ("gearvolt-fuzz-config-" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

void Write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Copy(const char* name) {
  std::filesystem::copy_file(std::filesystem::path(ConfigFolder::DefaultPath()) / name, Folder() / name,
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool offers = (data[0] & 1) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Copy(offers ? "balancing.json" : "offers.json");
  Write(Folder() / (offers ? "offers.json" : "balancing.json"), text);

  auto store = KeyValueStore::InMemory();
  BalancingAssets assets;
  World world;
  world.SetSeed(1);
  store->Follow(world);
  std::unique_ptr<EmbeddedServices> services = ServedArena::Configure(world, *store, assets, Folder().string(), 1);
  if (!services) return 0;  // refused with a line naming the fault, as the programs refuse it
  GameServices game;
  game.Store = store.get();
  EconomyWiring::Managers(world, game);
  for (int frame = 0; frame < 5; ++frame) world.Frame(0.02f);
  return 0;
}
