#pragma once
/// Numbers that float up in the world: damage taken, damage dealt (critical hits marked) and the
/// coins a kill earns. Each copy rises, fades and clears itself away.

#include <functional>
#include <optional>

#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

class PlayerHealthHandler;

/// The text templates (each a world canvas with a label) and their timing and colours.
struct WorldTextParts {
  Template GivenDamage{}, TakenDamage{}, Coin{};
  /// Seconds of the final fade.
  float HitTextLifeTime = 0.6f;
  /// Seconds of a damage number's rise.
  float HitTextPositionChangeDuration = 0.5f;
  Color LowDamage{}, HighDamage{};
  Color LowTakenDamage{}, HighTakenDamage{};
  /// Adds damage dealt by the local player to its lifetime statistics.
  std::function<void(int damage)> AddDealtDamage{};
  /// Where a killed robot stands, if it still does.
  std::function<std::optional<Vector3>(PlayerHealthHandler*)> PositionOf{};
};

class GlobalWorldCanvasManager final : public Component, public Singleton<GlobalWorldCanvasManager> {
 public:
  /// Damage taken from this much on shows in the heavy colour.
  static constexpr int HeavyTakenDamage = 250;
  static constexpr const char* CriticalMark = "<color=#ff0000>!! </color>";

  explicit GlobalWorldCanvasManager(WorldTextParts parts) : _parts(std::move(parts)) {}

  /// Each returns the label of the new text.
  Label* SpawnTakenDamageTxt(int damage, Vector3 position);
  Label* SpawnGivenDamageTxt(int damage, Vector3 position, bool isCritical);
  Label* SpawnCoinTxt(Vector3 position);

 protected:
  void Awake() override;

 private:
  void OnLocalPlayerKillSomeone(PlayerHealthHandler* dead);
  /// Places a copy near `position`, starts its fade and, for damage, its rise.
  Label* Spawn(const Template& text, Vector3 position, bool rises);

  WorldTextParts _parts;
};

}  // namespace Gearvolt
