#include "game/Arena/Character/Animation/DamageImpactEffectHandler.h"

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Events/MatchEvents.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void DamageImpactEffectHandler::Awake() {
  for (const Handle<MeshRenderer>& renderer : _impactMeshes) {
    if (MeshRenderer* found = renderer.Get()) {
      Material& own = found->OwnMaterial();
      _impactMaterials.push_back({&own, own.GetColor(_impactProperty)});
    }
  }
  ListenWhileEnabled(GameplayEvents::OnPlayerTakeDamage, &DamageImpactEffectHandler::PlayImpactEffect);
}

void DamageImpactEffectHandler::PlayImpactEffect(int clientID, int /*health*/) {
  const PlayerIdentity* identity = Object().GetInParent<PlayerIdentity>();
  if (!identity || identity->GetUniqueID() != clientID) return;
  Tweens::Kill(*this);
  // One tween runs the whole flash: to the impact colour and back, in two equal halves.
  _flash = 0.0f;
  auto set = [this](float t) {
    _flash = t;
    const float toward = t <= 1.0f ? t : 2.0f - t;
    for (const Flashing& flashing : _impactMaterials) {
      flashing.Surface->SetColor(_impactProperty, Color::Lerp(flashing.Rest, _impactColor, toward));
    }
  };
  Tweens::To<float>(
      *this, [this] { return _flash; }, set, 2.0f, 2.0f * _colorChangeDuration)
      .SetEase(Ease::Linear);
}

}  // namespace Gearvolt
