/*
 * Builds the modal that offers energy for a watched ad and returns handles to its root, its watch
 * button and its reward label. EconomyWiring::Energy attaches the ad behaviour through those
 * handles. The modal is hidden before it is returned, and the energy button on the bar shows it.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Style.h"

namespace Gearvolt {
namespace {

const Color Bolt = Color::Hex(0xB8FF3D);

void BigBolt(SceneObject& panel, EnergyOfferParts& parts) {
  Image& halo = UiBuild::Add<Image>(panel, "EnergyHalo", Plate{Bolt.WithAlpha(0.16f), 92.0f});
  halo.Box().Anchor({0.5f, 0.0f}).Place({-60.0f, 76.0f}, {190.0f, 190.0f});
  halo.Touchable = false;
  // A child of the halo, so it moves with it; 150 centred in 190 leaves a rim of 20 on each side.
  Image& glow = UiBuild::Add<Image>(halo.Object(), "EnergyGlow",
                                    Plate{Color::Hex(0x2E7D1F), 73.0f, {}, 0.0f, {}, {}, 0.0f, Bolt, 6.0f});
  glow.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {150.0f, 150.0f});
  glow.Touchable = false;
  EconomyScreens::Icon(glow.Object(), "EnergyBolt", "\uF241", Bolt, 120.0f);
  Label& reward = Style::Text(panel, "EnergyReward", "+3", 84.0f);
  reward.Box().Anchor({0.5f, 0.0f}).Place({90.0f, 116.0f}, {150.0f, 110.0f});
  reward.Tint = Bolt;
  reward.Horizontal = HorizontalAlign::Left;
  parts.Reward = reward;
}

}  // namespace

EnergyOfferParts EconomyScreens::EnergyOffer(SceneObject& canvas) {
  EnergyOfferParts parts;
  SceneObject& panel = Modal(canvas, "EnergyOfferPanel", {620.0f, 484.0f});
  // Modal returns the plate, but the handle must hold the plate's parent, the root, so that
  // showing and hiding take the backdrop along.
  parts.Panel = &panel.GetTransform().Parent()->Object();
  Label& title = Style::Text(panel, "EnergyTitle", "NEED ENERGY?", 48.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 24.0f}, {520.0f, 60.0f});
  title.Tint = Style::Yellow;
  BigBolt(panel, parts);
  Label& pitch = Style::Text(panel, "EnergyPitch", "Watch a short video and jump straight back into the arena!", 26.0f);
  pitch.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 262.0f}, {500.0f, 76.0f});
  pitch.Tint = Color::Hex(0xD6DCF0);
  Button& watch = Style::KeyButton(panel, "WatchAdButton", "", Style::Green, 380.0f);
  watch.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 352.0f}, {380.0f, 96.0f});
  // The key is made with an empty caption, which is then fetched by the child name "Label"; that
  // name has to match the one Style::KeyButton gives.
  Label& caption = *watch.Object().GetTransform().Find("Label")->Object().Get<Label>();
  caption.Text = "WATCH";
  caption.FontSize = 38.0f;
  caption.Box().Position.x = 26.0f;
  Icon(watch.Object(), "PlayIcon", "\uF40C", Color::White(), 52.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({70.0f, -4.0f}, {60.0f, 60.0f});
  parts.WatchAd = watch;
  parts.Panel->SetActive(false);
  return parts;
}

}  // namespace Gearvolt
