#pragma once
/// Boots the economy's managers over one saved store, as the game does, and restarts them as a
/// relaunch would; a kill keeps only what had been committed.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Data/Database.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "game/Data/Scriptable/Weapons/Melee/MeleeWeaponAssets.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"
#include "game/Feedback/Haptics.h"
#include "platform/Core/DateTime.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

class EconomyBoot : public ::testing::Test {
 protected:
  static constexpr float Frame = 1.0f / 60.0f;

  EconomyBoot() {
    Calendar::Set(*DateTime::FromParts(2026, 1, 20, 10, 0, 0));
    Haptics::SetOutput([this](HapticPulse pulse) { Pulses.push_back(pulse); });
    Open(std::make_unique<MemoryStoreBackend>());
  }
  ~EconomyBoot() override {
    _world.reset();
    Haptics::SetOutput(nullptr);
  }

  /// A new world with the data hub and its balancing tables; `build` adds the rest.
  World& Boot(const std::function<void(World&)>& build = {}) {
    _world.reset();
    _world = std::make_unique<World>();
    Store->Follow(*_world);
    _world->BuildWhole([&] {
      Hub = &_world->Create("Database").Add<Database>(*Store, [](int low, int) { return low; });
      FillHub(*Hub);
      if (build) build(*_world);
    });
    return *_world;
  }

  /// The process ends without another commit; the next run reads what reached the backend.
  void Kill() {
    _world.reset();
    std::vector<StoreChange> committed;
    for (const auto& [key, value] : _backend->Entries()) committed.push_back({key, value});
    Store.reset();  // what it commits now reaches the old file only, which nothing reads again
    auto backend = std::make_unique<MemoryStoreBackend>();
    backend->Commit(false, committed);
    Open(std::move(backend));
  }

  /// A new device: no saves at all.
  void Wipe() {
    _world.reset();
    Open(std::make_unique<MemoryStoreBackend>());
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += Frame) _world->Frame(Frame);
  }

  [[nodiscard]] World& GetWorld() { return *_world; }

  /// Tables of `levels` entries that rise with the level, on every part.
  void FillHub(Database& hub) {
    for (WeaponType weapon : {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Baseball,
                              WeaponType::MultipleMissiles, WeaponType::Boxer, WeaponType::Lightning}) {
      Data_Weapon record{weapon, {}, {}, {}, {}};
      for (int level = 1; level <= WeaponLevels; ++level) {
        record.Data_Damage.push_back(100 * level + static_cast<int>(weapon));
        record.Data_Ulti_Damage.push_back(1000 * level);
        record.Data_Ulti_Cooldown.push_back(20.0f - 0.5f * static_cast<float>(level));
        record.Data_Projectile_Cooldown.push_back(2.0f - 0.05f * static_cast<float>(level));
      }
      hub.Data_Weapons.push_back(record);
    }
    for (LowerBodyType body : {LowerBodyType::Armored, LowerBodyType::BigFoot, LowerBodyType::Mars,
                               LowerBodyType::Triangle, LowerBodyType::Matrix, LowerBodyType::Tachi}) {
      Data_LowerBody record{body, {}, {}, {}};
      for (int level = 1; level <= BodyLevels; ++level) {
        record.Data_Health.push_back(1000 + 50 * level);
        record.Data_Speed.push_back(5.0f + 0.1f * static_cast<float>(level));
        record.Data_Armor.push_back(static_cast<float>(level));
      }
      hub.Data_LowerBodies.push_back(record);
    }
    hub.Data_Head.Data_CriticalDamageIncrease = {10, 12, 14};
    hub.Data_Head.Data_DamageDodgeChance = {5, 6};
    hub.Data_Head.Data_CoinIncreasePercentage = {1, 2, 3, 4};
    hub.Data_Head.Data_UltiAttackIncreasePercentage = {7};
    hub.Data_Equipment.Data_Healer.Level_HealPercentage = {10, 20, 30, 40, 50};
    hub.Data_Equipment.Data_Dash.Level_Duration = {1.0f, 1.5f};
    hub.Data_Equipment.Data_Shield.Level_Duration = {2.0f, 2.5f, 3.0f};
    hub.Data_Equipment.Data_PowerUp.Level_DamageMultiplier = {1.2f};
    hub.Data_Equipment.Data_Miner.Level_Damage = {100, 150, 200, 250};
    hub.MinigunSO = &_minigun;
    hub.CannonSO = &_cannon;
    hub.MultipleMissilesSO = &_missile;
    hub.Lightning_SO = &_lightning;
    hub.BoxerSO = &_boxer;
    hub.BaseballSO = &_baseball;
    hub.PlayerCustomizeSO = &LoadoutAsset;
  }

  int WeaponLevels = 20;
  int BodyLevels = 20;
  std::unique_ptr<KeyValueStore> Store;
  Database* Hub = nullptr;
  PlayerCustomize_SO LoadoutAsset;
  std::vector<HapticPulse> Pulses;

 private:
  void Open(std::unique_ptr<MemoryStoreBackend> backend) {
    _backend = backend.get();
    Store = std::make_unique<KeyValueStore>(std::move(backend));
  }

  MemoryStoreBackend* _backend = nullptr;
  Minigun_SO _minigun;
  Cannon_SO _cannon;
  Missile_SO _missile;
  Lightning_SO _lightning;
  Boxer_SO _boxer;
  Baseball_SO _baseball;
  std::unique_ptr<World> _world;
};

}  // namespace Gearvolt
