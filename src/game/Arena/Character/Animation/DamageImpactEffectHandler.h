#pragma once
/// Flashes a robot's parts when it is hit, on every peer.

#include <string>
#include <vector>

#include "platform/Graphics/Color.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Material;
class MeshRenderer;

struct DamageImpactDesign {
  std::vector<Handle<MeshRenderer>> _impactMeshes;
  float _colorChangeDuration = 0.5f;
  Color _impactColor = Color::White();
  /// The colour that flashes: the glow by default, so a flash brightens whatever the paint.
  std::string _impactProperty = "_EmissionColor";
};

class DamageImpactEffectHandler final : public NetworkBehaviour, public Designed<DamageImpactDesign> {
 public:
  void PlayImpactEffect(int clientID, int health);

 protected:
  void Awake() override;

 private:
  struct Flashing {
    Handle<MeshRenderer> Renderer;
    Color Rest;
  };
  std::vector<Flashing> _impactMaterials;
  float _flash = 0.0f;
};

}  // namespace Gearvolt
