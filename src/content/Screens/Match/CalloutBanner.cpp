/*
 * Shows a headline and byline that start large, settle, hold and fade, using the Transform and
 * CanvasGroup of its own object; Awake keeps it invisible until the first Show.
 */
#include "content/Screens/Match/CalloutBanner.h"

#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void CalloutBanner::Awake() {
  if (CanvasGroup* group = Get<CanvasGroup>()) group->Alpha = 0.0f;
}

// Only these exact counts have words; 4, 6, 8 and anything from 10 up give an empty string.
const char* CalloutBanner::StreakWords(int streak) {
  switch (streak) {
    case 2:
      return "DOUBLE KILL";
    case 3:
      return "TRIPLE KILL";
    case 5:
      return "RAMPAGE";
    case 7:
      return "UNSTOPPABLE";
    case 9:
      return "SCRAP LORD";
    default:
      return "";
  }
}

void CalloutBanner::Show(const std::string& headline, const std::string& byline, Color tint) {
  CanvasGroup* group = Get<CanvasGroup>();
  if (!group) return;
  if (Label* label = _headline.Get()) {
    label->Text = headline;
    label->Tint = tint;
  }
  if (Label* label = _byline.Get()) label->Text = byline;
  Transform& transform = GetTransform();
  Tweens::Kill(transform, true);
  // Without this, the previous callout's fade would go on dimming the new one.
  Tweens::Kill(*group);
  transform.SetLocalScale(Vector3(1.6f));
  Tweens::Scale(transform, 1.0f, 0.22f).SetEase(Ease::OutBack);
  group->Alpha = 1.0f;
  const auto get = [group] { return group->Alpha; };
  const auto set = [group](float alpha) { group->Alpha = alpha; };
  // Full strength lasts 1.3 seconds, and the banner is gone after 1.7.
  Tweens::Fade(*group, get, set, 0.0f, 0.4f).SetDelay(1.3f);
}

}  // namespace Gearvolt
