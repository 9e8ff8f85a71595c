/*
 * Plays one ad clip as a canvas laid over a separate stage object. Show builds both, then adds an
 * AdPlayback to the canvas root, which holds the pending answer and handles to the stage, the
 * countdown and the close key. The playback ages each frame, rewrites the countdown and ends
 * through Finish, called from its own Update or by the close key. Finish destroys the canvas root,
 * and OnDestroy then takes the stage down, so the two objects share one lifetime.
 */
#include "content/Screens/Ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "content/Screens/Ads/AdStage.h"
#include "content/Screens/Style.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

// A private-use character, so the label that shows it must switch to FontFace::Icons, as CloseKey
// does.
constexpr const char* CloseGlyph = "\uF156";

/// Counts the clip down and closes it: completed at the end, early from the close key. An ad
/// torn down any other way still answers, so nothing waits on it for ever.
class AdPlayback final : public Component {
 public:
  AdPlayback(float seconds, Pending<AdClosed> closed, Handle<SceneObject> stage, Handle<Label> countdown,
             Handle<Button> close)
      : _seconds(seconds), _closed(std::move(closed)), _stage(stage), _countdown(countdown), _close(close) {}

 protected:
  void Awake() override {
    if (Button* close = _close.Get()) Listen(close->Clicked, &AdPlayback::OnCloseClicked);
  }
  void Update() override {
    // Unscaled time keeps the clip running when the game's time scale is slowed or zero.
    _age += GetWorld().Time().UnscaledDeltaTime;
    if (Label* countdown = _countdown.Get()) {
      // Rounds up, so with 0.8 s left it reads 1 and shows 0 once the time is used up. The max
      // stops a last frame that overshoots from giving a negative number.
      countdown->Text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, _seconds - _age))));
    }
    if (_age >= _seconds) Finish(true);
  }
  void OnDestroy() override {
    // After Finish this is a second answer, so the design rests on the first one standing.
    _closed.Resolve({.Completed = false});
    if (SceneObject* stage = _stage.Get()) GetWorld().Destroy(*stage);
  }

 private:
  // A press that lands once the full length has passed still counts as completed.
  void OnCloseClicked() { Finish(_age >= _seconds); }
  void Finish(bool completed) {
    // The answer must go out before the destroy, because OnDestroy answers with false.
    _closed.Resolve({.Completed = completed});
    GetWorld().Destroy(Object());
  }

  float _seconds;
  float _age = 0.0f;
  Pending<AdClosed> _closed;
  Handle<SceneObject> _stage;
  Handle<Label> _countdown;
  Handle<Button> _close;
};

Label& Countdown(SceneObject& root) {
  Image& badge = UiBuild::Add<Image>(root, "AdBadge", Style::Panel(Style::Navy.WithAlpha(0.9f)));
  badge.Box().Anchor({0.0f, 0.0f}).Place({24.0f, 24.0f}, {190.0f, 76.0f});
  Label& tag = Style::Text(badge.Object(), "AdTag", "AD", 26.0f);
  tag.Box().Anchor({0.0f, 0.5f}).Place({16.0f, 0.0f}, {60.0f, 40.0f});
  tag.Tint = Style::Yellow;
  Image& ring = UiBuild::Add<Image>(badge.Object(), "AdRing", Plate{Style::Yellow, 28.0f});
  ring.Box().Anchor({1.0f, 0.5f}).Place({-38.0f, 0.0f}, {56.0f, 56.0f});
  Label& seconds = Style::Text(ring.Object(), "AdCountdown", "", 32.0f);
  seconds.Tint = Style::Navy;
  seconds.OutlineWidth = 0.0f;
  seconds.DropShadow = {0.0f, 0.0f};
  return seconds;
}

Button& CloseKey(SceneObject& root) {
  Button& close = UiBuild::Add<Button>(root, "AdCloseButton", Style::Key(Style::NavyLight));
  close.Box().Anchor({1.0f, 0.0f}).Place({-24.0f, 24.0f}, {84.0f, 84.0f});
  close.Box().Pivot = {1.0f, 0.0f};
  Label& cross = Style::Text(close.Object(), "Cross", CloseGlyph, 48.0f);
  cross.Face = FontFace::Icons;
  cross.Box().Position.y = -4.0f;
  return close;
}

/// A navy backdrop that holds every touch, and the studio's picture over it.
void Screen(SceneObject& root) {
  Image& backdrop = UiBuild::Add<Image>(root, "AdBackdrop", Plate{Style::Navy});
  backdrop.Box().Stretch();
  backdrop.Box().IgnoreSafeArea = true;
  Image& picture = UiBuild::Add<Image>(root, "AdPicture");
  picture.Box().Place({0.0f, 0.0f}, {AdStage::PictureWidth, AdStage::PictureHeight});
  picture.Box().IgnoreSafeArea = true;
  // The same id the studio camera's render texture carries; this is the one link between picture
  // and stage.
  picture.Texture = {TextureRef::Kind::Image, AdStage::PictureId};
  picture.Look.Face = Color::White();
  picture.Touchable = false;
}

void Caption(SceneObject& root, std::string text) {
  Image& plate = UiBuild::Add<Image>(root, "AdCaptionPlate", Style::Panel(Style::Navy.WithAlpha(0.85f)));
  plate.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -28.0f}, {860.0f, 150.0f});
  plate.Box().Pivot = {0.5f, 1.0f};
  Label& caption = Style::Text(plate.Object(), "AdCaption", std::move(text), 46.0f);
  caption.Box().Stretch(12.0f);
  caption.AutoShrink = true;
}

}  // namespace

SceneObject& AdScreen::Show(World& world, const AdClip& clip, Pending<AdClosed> closed) {
  SceneObject& root = world.Create("AdScreen");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 90;  // over every screen, under the banner
  world.KeepAcrossLoads(root);
  SceneObject& stage = world.Create("AdStage");
  world.KeepAcrossLoads(stage);
  // Goes first, so that the caption, the countdown and the close key lie above the backdrop and
  // the picture.
  Screen(root);
  Caption(root, AdStage::Build(world, stage, clip.Id));
  Label& countdown = Countdown(root);
  Button& close = CloseKey(root);
  root.Add<AdPlayback>(clip.Seconds, std::move(closed), &stage, &countdown, &close);
  return root;
}

AdPresenter AdScreen::Presenter(World& world) {
  // Captures the world by reference, so the presenter must not be called after the world is gone.
  return [&world](const AdClip& clip, Pending<AdClosed> closed) { Show(world, clip, std::move(closed)); };
}

}  // namespace Gearvolt
