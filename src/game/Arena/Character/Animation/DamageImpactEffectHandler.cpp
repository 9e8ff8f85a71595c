#include "game/Arena/Character/Animation/DamageImpactEffectHandler.h"

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void DamageImpactEffectHandler::Awake() {
  for (const Handle<MeshRenderer>& renderer : _impactMeshes) {
    if (MeshRenderer* found = renderer.Get(); found && found->SharedMaterial()) {
      _impactMaterials.push_back({found, found->SharedMaterial()->GetColor(_impactProperty)});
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
    // Each renderer's own copy, taken at the flash: a repaint since creation replaced the last.
    for (const Flashing& flashing : _impactMaterials) {
      if (MeshRenderer* renderer = flashing.Renderer.Get()) {
        renderer->OwnMaterial().SetColor(_impactProperty, Color::Lerp(flashing.Rest, _impactColor, toward));
      }
    }
  };
  Tweens::To<float>(
      *this, [this] { return _flash; }, set, 2.0f, 2.0f * _colorChangeDuration)
      .SetEase(Ease::Linear);
}

}  // namespace Gearvolt
