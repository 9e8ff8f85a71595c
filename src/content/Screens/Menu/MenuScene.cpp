/*
 * Puts the menu together from its parts and gives other screens their way to the wallet and to
 * objects by name.
 */
#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Menu/MenuParts.h"
#include "game/Progression/Market/UserWalletManager.h"

namespace Gearvolt {

// The order matters: the showroom needs the camera and the touch surface, and the lobby needs the
// finished screen.
void SceneParts::AddMenu(World& world, const GameServices& services) {
  Camera& camera = MenuParts::BuildStage(world);
  const MenuScreenParts screen = MenuParts::BuildScreen(world, services);
  MenuParts::BuildShowroom(world, camera, *screen.Touches, services);
  MenuParts::BuildLobby(world, screen);
}

// Each call looks for the manager afresh, so the link may be made before the wallet exists. Until
// then balances read 0 and SetCoin does nothing.
WalletLink MenuParts::Wallet() {
  return {.Coin = [] { return UserWalletManager::HasInstance() ? UserWalletManager::Instance->Coin() : 0; },
          .Gem = [] { return UserWalletManager::HasInstance() ? UserWalletManager::Instance->Gem() : 0; },
          .SetCoin =
              [](int coins) {
                if (UserWalletManager::HasInstance()) UserWalletManager::Instance->SetCoin(coins);
              },
          .CoinChanged = &UserWalletManager::OnUserCoinChanged,
          .GemChanged = &UserWalletManager::OnUserGemChanged};
}

// Walks the objects and returns the first match, passing over those being destroyed.
Handle<SceneObject> MenuParts::Named(const World& world, std::string_view name) {
  for (const auto& object : world.Objects()) {
    if (!object->IsBeingDestroyed() && object->Name == name) return object.get();
  }
  return nullptr;
}

}  // namespace Gearvolt
