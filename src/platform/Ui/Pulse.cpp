/*
 * Runs a scale and alpha animation from one clock. Show() resets the age and sets the running
 * flag, Update() advances the age and derives both values from it, and Apply() writes them to the
 * transform and the canvas group.
 */
#include "platform/Ui/Pulse.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene/World.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/RichText.h"

namespace Gearvolt {

void Pulse::Awake() {
  if (!Get<CanvasGroup>()) Object().Add<CanvasGroup>();
  Apply(1.0f, 0.0f);
}

void Pulse::Show(std::string message) {
  // Has to happen before the next line, which may move the string into the label.
  _message = RichText::Strip(message);
  if (auto* label = Object().GetInChildren<Label>(true)) label->Text = std::move(message);
  _age = 0.0f;
  _running = true;
  Apply(0.6f, 1.0f);
}

void Pulse::Update() {
  if (!_running) return;
  _age += GetWorld().Time().UnscaledDeltaTime;
  const float pop = std::clamp(_age / PopSeconds, 0.0f, 1.0f);
  // Up past full size, then settle: a quick pulse that draws the eye.
  const float scale = pop < 0.6f ? 0.6f + (Overshoot - 0.6f) * std::sin(pop / 0.6f * 1.5707964f)
                                 : Overshoot + (1.0f - Overshoot) * ((pop - 0.6f) / 0.4f);
  // Negative until pop and hold are over: with the defaults the fade starts at 1.95 s and ends at
  // 2.35 s.
  const float fading = _age - PopSeconds - HoldSeconds;
  const float alpha = fading <= 0.0f ? 1.0f : 1.0f - std::clamp(fading / FadeSeconds, 0.0f, 1.0f);
  Apply(scale, alpha);
  if (alpha <= 0.0f) _running = false;
}

void Pulse::Apply(float scale, float alpha) {
  GetTransform().SetLocalScale({scale, scale, 1.0f});
  if (auto* group = Get<CanvasGroup>()) group->Alpha = alpha;
}

}  // namespace Gearvolt
