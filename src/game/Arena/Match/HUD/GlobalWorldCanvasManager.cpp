/*
 * Turns damage and kills into short-lived world texts. The public methods choose template, colour
 * and wording, while Spawn places the copy and starts the tweens that move it, fade it and finally
 * destroy it. Coin texts come from the kill event and fade without rising.
 */
#include "game/Arena/Match/HUD/GlobalWorldCanvasManager.h"

#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void GlobalWorldCanvasManager::Awake() {
  TakeInstance();
  Listen(GameplayEvents::OnLocalPlayerKillSomeone, &GlobalWorldCanvasManager::OnLocalPlayerKillSomeone);
}

Label* GlobalWorldCanvasManager::SpawnTakenDamageTxt(int damage, Vector3 position) {
  Label* label = Spawn(_parts.TakenDamage, position, true);
  if (!label) return nullptr;
  // The limit itself is heavy: 249 takes the low colour, 250 the high one.
  label->Tint = damage < HeavyTakenDamage ? _parts.LowTakenDamage : _parts.HighTakenDamage;
  label->Text = std::to_string(damage);
  return label;
}

Label* GlobalWorldCanvasManager::SpawnGivenDamageTxt(int damage, Vector3 position, bool isCritical) {
  Label* label = Spawn(_parts.GivenDamage, position, true);
  if (label) {
    label->Tint = isCritical ? _parts.HighDamage : _parts.LowDamage;
    label->Text = (isCritical ? std::string(CriticalMark) : std::string()) + std::to_string(damage);
  }
  // Outside the label check, so the damage is counted even when no text could be made.
  if (_parts.AddDealtDamage) _parts.AddDealtDamage(damage);
  return label;
}

Label* GlobalWorldCanvasManager::SpawnCoinTxt(Vector3 position) {
  Label* label = Spawn(_parts.Coin, position, false);
  if (label) label->Text = "+" + std::to_string(GameEndPrizeManager::KillPrizeValue);
  return label;
}

void GlobalWorldCanvasManager::OnLocalPlayerKillSomeone(PlayerHealthHandler* dead) {
  if (!_parts.PositionOf) return;
  // No coin text appears when the dead robot's position can no longer be found.
  if (const std::optional<Vector3> at = _parts.PositionOf(dead)) SpawnCoinTxt(*at);
}

Label* GlobalWorldCanvasManager::Spawn(const Template& text, Vector3 position, bool rises) {
  if (!text) return nullptr;
  Random& chance = GetWorld().Chance();
  const float r = chance.Range(-1.0f, 1.0f);
  // The random sideways shift of up to one unit keeps texts from the same spot from covering each
  // other exactly.
  const Vector3 start = position + Vector3(r, 3.0f, 0.0f);
  SceneObject& copy = GetWorld().Instantiate(text, "WorldText", start, FromEuler({60.0f, 0.0f, 0.0f}), &GetTransform());
  Label* label = copy.GetInChildren<Label>();
  if (rises) {
    const int n = chance.Range(1, 4);
    Tweens::Move(copy.GetTransform(), start + Vector3(0.0f, static_cast<float>(n), 0.0f),
                 _parts.HitTextPositionChangeDuration)
        .SetEase(Ease::OutCubic);
  }
  if (!label) {
    // With no label there is no fade to end the copy's life, so it is destroyed after the same
    // total time, 0.8 seconds by default.
    GetWorld().Destroy(copy, 0.2f + _parts.HitTextLifeTime);
    return nullptr;
  }
  SceneObject* object = &copy;
  // The copy goes when the fade completes, so a rise longer than the delay plus the fade would be
  // cut short; by default it takes 0.5 of 0.8 seconds.
  Tweens::Fade(
      *label, [label] { return label->Tint.A; }, [label](float alpha) { label->Tint.A = alpha; }, 0.0f,
      _parts.HitTextLifeTime)
      .SetDelay(0.2f)
      .OnComplete([object] { object->GetWorld().Destroy(*object); });
  return label;
}

}  // namespace Gearvolt
