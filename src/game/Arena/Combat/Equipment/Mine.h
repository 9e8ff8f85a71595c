#pragma once
/// A mine that the mine layer leaves at a robot's feet. The server lays it for every peer; it
/// fades to a faint look a second later, waits for a robot of another team to touch it, then
/// blasts every damageable of another team in its radius once and is gone. Game over clears
/// every mine without a blast.

#include <memory>

#include "game/Data/Interfaces.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Collider;
class Material;

struct MineDesign {
  float _explosionRadius = 3.0f;
  /// The damage when no level says otherwise.
  int _explosionDamage = 300;
  Template _explosionFX{};
  /// The mine's own material, whose alpha fades.
  std::shared_ptr<Material> _material{};
  /// Shown on the peer whose player laid it, and on every other.
  Handle<SceneObject> _ownLook{};
  Handle<SceneObject> _enemyLook{};
};

class Mine final : public NetworkBehaviour, public TriggerListener, public IExplodable, public Designed<MineDesign> {
 public:
  static constexpr float FadeDelay = 1.0f;
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float FadedAlpha = 0.33f;
  static constexpr float ExplosionLife = 4.0f;

  /// The layer's unique id, so that each peer tells its own mines from the others'.
  NetworkVariable<int> LayerIdSync{this, "LayerIdSync", 0};
  ClientRpc<> ExplodeClientRpc{this, "ExplodeClientRpc", &Mine::OnExplode};

  /// Server, before the spawn: the layer's team and unique id.
  void Initialize(Teams team, int hitterUniqueID) override;
  void SetExplosionDamage(int damage) { _explosionDamage = damage; }
  void Explode() override;
  /// Removes the mine without a blast.
  void Dispose();

  [[nodiscard]] int ExplosionDamage() const { return _explosionDamage; }
  [[nodiscard]] bool HasExploded() const { return _exploded; }

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;

 private:
  void OnExplode();
  void ShowBlast();
  Routine FadeOut();

  Teams _ownerTeam = Teams::TeamA;
  int _hitterUniqueID = 0;
  Collider* _collider = nullptr;
  bool _exploded = false;
};

}  // namespace Gearvolt
