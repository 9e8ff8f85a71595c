#pragma once
/// The coin splash of the main menu: a burst of coin images flies to the coin counter, and each
/// coin credits its share of the gain as it lands, with a chime, a punch of the counter and a
/// pulse. Coins that have not landed when the splash goes away are credited at once.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/EventList.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Tween/Ease.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct CoinSplashDesign {
  /// Coins per splash; at least 1.
  int _spawnableCoinCount = 10;
  /// Makes one coin image under the given parent.
  std::function<RectTransform&(SceneObject& parent)> _coinObject;
  /// Range of the burst offset on each screen axis, canvas units.
  float _minForce = -120.0f;
  float _maxForce = 120.0f;
  float _claimMinDelay = 0.0f;
  float _claimMaxDelay = 0.3f;
  /// The burst origin and the parent of the coin images.
  Handle<RectTransform> _coinTransforms;
  /// Seconds of the flight to the counter.
  float _explosionDuration = 0.5f;
  float _explosionDurationMin = 0.25f;
  float _explosionDurationMax = 0.45f;
  Ease _explosionEase = Ease::OutQuad;
  Ease _claimEase = Ease::InQuad;
  /// The counter icon that the coins fly to and that is punched.
  Handle<RectTransform> _coinTargetTransform;
  float _targetCoinScaleDuration = 0.08f;
  Handle<Label> _txtCoinValue;
  std::vector<Handle<AudioSource>> _audioSources;
  std::shared_ptr<AudioClip> _claimClip;
  /// Least time between two landing feedbacks.
  float _interactInterval = 0.1f;
};

class CoinSplashManager final : public Component,
                                public Designed<CoinSplashDesign>,
                                public Singleton<CoinSplashManager> {
 public:
  /// A landed coin's amount.
  static inline Event<int> OnClaimCoin;

  /// Invoked when a splash starts.
  EventList<> _onCoinSpawnBegin;

  [[nodiscard]] int Coin() const { return _coin; }
  void SetCoin(int value);
  /// Starts a splash that credits exactly `rewardValue` in as many steps as there are coins.
  void SpawnCoin(int rewardValue);
  /// The landing feedback: chime, punch and pulse, at most once per interval.
  void OnCoinInteracted();
  /// Coins of every running splash that have not landed yet.
  [[nodiscard]] int CoinsInFlight() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct FlyingCoin {
    Handle<RectTransform> Image;
    int Share = 0;
    /// The last coin of a splash also carries what the even shares leave over.
    int Remainder = 0;
    bool Landed = false;
  };

  void Burst(FlyingCoin& coin, std::size_t index);

  void FlyToCounter(std::size_t index);
  void Land(std::size_t index);
  [[nodiscard]] Vector2 CounterPosition() const;
  void PlayChime();

  std::vector<FlyingCoin> _flying;
  int _coin = 0;
  float _interactTimer = 0.0f;
  bool _interactAvailable = true;
};

}  // namespace Gearvolt
