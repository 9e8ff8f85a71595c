#pragma once
/// The tesla ulti's beam: shown while the beam pose plays, a straight bolt from the coils that
/// stretches to whatever it meets, sparks there and, on the server, burns a damageable at most
/// once an interval. It hides itself when the ulti's time is up.

#include <vector>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/PhysicsLayers.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class IDamageable;
class LineRenderer;
class ParticleSystem;
class Ulti_Tesla;
struct RaycastHit;

struct TeslaUltiBeamDesign {
  /// Placed where the beam ends.
  Handle<SceneObject> HitEffect{};
  /// The hit effect's distance from the surface, along its normal.
  float HitOffset = 0.1f;
  /// The hit effect takes the beam's rotation instead of facing out of the surface.
  bool useLaserRotation = false;
  float MaxLength = 12.0f;
  /// Texture tiles per metre of beam.
  float MainTextureLength = 1.0f;
  float NoiseTextureLength = 1.0f;
  LayerMask _targetLayer = AllLayers;
};

class TeslaUltiBeam final : public NetworkBehaviour, public Designed<TeslaUltiBeamDesign> {
 public:
  /// Stops the beam for good: the line does not come back.
  void DisablePrepare();

  [[nodiscard]] float BeamLength() const { return _length; }
  [[nodiscard]] bool IsAttackAvailable() const { return _isAttackAvailable; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine HideAfter(float seconds);
  /// The nearest thing that stops the beam: a solid, or a damageable that is not the owner.
  [[nodiscard]] const RaycastHit* Stopper(const std::vector<RaycastHit>& hits) const;
  void Strike(IDamageable& target);
  void OnHit(const RaycastHit& hit);
  void OnMiss(Vector3 end);

  LineRenderer* _laser = nullptr;
  std::vector<ParticleSystem*> _effects;
  std::vector<ParticleSystem*> _hit;
  Ulti_Tesla* _ultiTesla = nullptr;
  Vector4 _tiling{1.0f};
  float _length = 0.0f;
  float _attackTimer = 0.0f;
  bool _isAttackAvailable = false;
  bool _laserSaver = false;
  bool _updateSaver = false;
};

}  // namespace Gearvolt
