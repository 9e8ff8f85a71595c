/*
 * Sets up the burst of coins that flies to the coin counter. It adds a full-canvas layer with an
 * origin point, fills in a design with the forces, timings, target and sound, and gives that to a
 * CoinSplashManager on the layer.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "game/Progression/Market/CoinSplashManager.h"
#include "platform/Audio/Synth/StockVoices.h"

namespace Gearvolt {

void EconomyScreens::CoinSplash(SceneObject& canvas, RectTransform& counter, Label& coinLabel) {
  RectTransform& layer = UiBuild::Node(canvas, "CoinSplash");
  layer.Stretch();
  RectTransform& origin = UiBuild::Node(layer.Object(), "CoinBurst");
  origin.Anchor({0.5f, 0.55f}).Place({0.0f, 0.0f}, {10.0f, 10.0f});
  CoinSplashDesign design;
  design._spawnableCoinCount = 12;
  // A maker, not a coin: each call builds a new one under the parent it is given.
  design._coinObject = [](SceneObject& parent) -> RectTransform& { return Coin(parent, "FlyingCoin", 56.0f).Box(); };
  design._minForce = -230.0f;
  design._maxForce = 230.0f;
  design._claimMinDelay = 0.05f;
  design._claimMaxDelay = 0.45f;
  design._coinTransforms = origin;
  design._explosionDuration = 0.55f;
  design._explosionDurationMin = 0.3f;
  design._explosionDurationMax = 0.5f;
  design._explosionEase = Ease::OutCubic;
  design._claimEase = Ease::InCubic;
  design._coinTargetTransform = counter;
  design._targetCoinScaleDuration = 0.07f;
  design._txtCoinValue = coinLabel;
  design._claimClip = StockVoices::Clip("Coin");
  design._interactInterval = 0.08f;
  // Four sources that stay silent until told to play.
  for (int i = 0; i < 4; ++i) {
    AudioSourceDesign quiet;
    quiet._playOnAwake = false;
    design._audioSources.emplace_back(&layer.Object().Add<AudioSource>(quiet));
  }
  // The design must be complete by this line, as it is handed over here.
  layer.Object().Add<CoinSplashManager>(design);
}

}  // namespace Gearvolt
