#pragma once
/// The player's loadout: head, lower body, weapon, equipment and paint. The hangar robot may show
/// any part, owned or not, but only owned parts are equipped: saved, restored at start-up and
/// taken into a match. Also derives the robot's headline stats from a loadout.

#include <boost/describe/class.hpp>

#include <functional>

#include "game/Data/Database.h"
#include "game/Progression/Customize/CustomizeViewManager.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class PlayerDataManager;

/// The headline stats of a loadout.
struct Data_Player_Stats {
  int Health = 0;
  int Damage = 0;
  float AttackSpeed = 0.0f;
  float MoveSpeed = 0.0f;
  float Armor = 0.0f;
  int UltiDamage = 0;
  float UltiCooldown = 0.0f;

  bool operator==(const Data_Player_Stats&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Player_Stats, (), (Health, Damage, AttackSpeed, MoveSpeed, Armor, UltiDamage, UltiCooldown))

struct CustomizeDesign {
  /// The hangar robot's view; found by itself when not given.
  Handle<CustomizeViewManager> ViewManager;
};

class CustomizeManager final : public Component, public Designed<CustomizeDesign>, public Singleton<CustomizeManager> {
 public:
  static constexpr const char* KEY_DATA = "KEY_DATA";
  /// Whenever the derived stats are set.
  static inline Event<Data_Player_Stats> OnPlayerStatsChanged;

  CustomizeManager(Database& hub, KeyValueStore& store, CustomizeDesign design)
      : Designed<CustomizeDesign>{std::move(design)}, _hub(&hub), _store(store) {}

  /// Cyclops, Armored, Minigun, no equipment, the first paint: what a new player owns.
  static Data_Items FirstRun();

  /// The equipped loadout: owned parts only.
  [[nodiscard]] const Data_Items& DataItems() const { return _dataItems; }
  /// What the hangar robot shows, previews of parts not owned included.
  [[nodiscard]] const Data_Items& ShownItems() const { return _shownItems; }
  [[nodiscard]] bool Owns(Item item) const;

  /// The hangar robot shows a part: it is shown at once and equipped if owned; then saves.
  void RecordShown(const std::function<void(Data_Items&)>& change);
  /// Equips an owned paint and saves; a paint not owned is refused.
  bool ApplyPaint(Paint paint);
  /// Hands the equipped loadout to the match's asset, previews its paint, derives the stats of
  /// what is shown and saves.
  void SaveData();

  [[nodiscard]] const Data_Player_Stats& PlayerStats() const { return _playerStats; }
  void SetPlayerStats(const Data_Player_Stats& stats);
  /// The stats of any loadout, at the player's levels (1 without a level keeper); nothing for a
  /// loadout without a weapon.
  static std::optional<Data_Player_Stats> StatsFor(const Data_Items& loadout, Database& hub,
                                                   const PlayerDataManager* levels);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CheckData();
  /// The hangar robot's view, when the scene did not name it.
  [[nodiscard]] CustomizeViewManager* FindHangarView() const;
  /// Keeps each part of `loadout` that is owned, else that of `fallback`.
  [[nodiscard]] Data_Items OwnedOf(const Data_Items& loadout, const Data_Items& fallback) const;
  void OnPurchased();

  Handle<Database> _hub;
  KeyValueStore& _store;
  Data_Items _dataItems = FirstRun();
  Data_Items _shownItems = FirstRun();
  Data_Player_Stats _playerStats;
};

}  // namespace Gearvolt
