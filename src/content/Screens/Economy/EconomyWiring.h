#pragma once
/// Puts the economy's managers behind the screens that show them.

#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Economy/EconomyScreens.h"

namespace Gearvolt {

struct EconomyScreensBuilt {
  EconomyBar Bar;
  EnergyOfferParts Energy;
  ProfilePanelParts Profile;
};

/// A static class.
class EconomyWiring {
 public:
  EconomyWiring() = delete;

  /// The data hub and the wallet when the boot scene has not made them, the level keeper, the
  /// loadout and the paint preview.
  static void Managers(World& world, const GameServices& services);
  static void Energy(World& world, const GameServices& services, const EconomyScreensBuilt& screens);
  static void Profile(World& world, const GameServices& services, const EconomyScreensBuilt& screens);
};

}  // namespace Gearvolt
