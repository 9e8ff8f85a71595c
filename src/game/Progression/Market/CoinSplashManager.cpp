/*
 * Splits a gain over several coin images and moves each through a chain of tweens: Burst scatters
 * it, FlyToCounter sends it to the counter, and Land raises OnClaimCoin with its amount. The
 * tweens remember a coin by its index in _flying, so entries stay in place until the last coin of
 * all running splashes has landed. Landing feedback is throttled separately by a timer that Update
 * advances, so a coin may be credited silently.
 */
#include "game/Progression/Market/CoinSplashManager.h"

#include <algorithm>

#include "game/Feedback/HapticManager.h"
#include "game/Feedback/Settings.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

// The lambdas hold the box by reference, so it must outlive the tween. The box is also the tween's
// target, which lets Burst stop an earlier move with Tweens::Kill.
Tween MoveTo(RectTransform& box, Vector2 to, float duration) {
  return Tweens::To<Vector2>(
      box, [&box] { return box.Position; }, [&box](Vector2 at) { box.Position = at; }, to, duration);
}

}  // namespace

void CoinSplashManager::Awake() {
  SetCoin(0);
  if (HasInstance() && Instance.Get() != this) {
    GetWorld().Destroy(*this);
    return;
  }
  TakeInstance();
}

void CoinSplashManager::SetCoin(int value) {
  _coin = value;
  if (_txtCoinValue) _txtCoinValue->Text = std::to_string(value);
}

void CoinSplashManager::SpawnCoin(int rewardValue) {
  _onCoinSpawnBegin.Invoke();
  const int count = std::max(1, _spawnableCoinCount);
  // A gain of 25 over 10 coins gives shares of 2 and a remainder of 5, so nine coins pay 2 and the
  // last pays 7. A gain of 7 gives shares of 0, and the last coin carries it all.
  const int share = rewardValue / count;
  const int remainder = rewardValue % count;
  if (!_coinTransforms || !_coinObject) {  // nothing to show: credit the whole rise at once
    OnClaimCoin.Raise(rewardValue);
    return;
  }
  const std::size_t first = _flying.size();
  for (int i = 0; i < count; ++i) {
    RectTransform& image = _coinObject(_coinTransforms->Object());
    _flying.push_back({image, share, i == count - 1 ? remainder : 0});
  }
  // Bursts start only after the list has stopped growing, because push_back may move the entries
  // that Burst takes by reference. Counting from first leaves the coins of earlier splashes alone.
  for (std::size_t i = first; i < _flying.size(); ++i) Burst(_flying[i], i);
}

void CoinSplashManager::Burst(FlyingCoin& coin, std::size_t index) {
  RectTransform& image = *coin.Image;
  image.Anchor({0.5f, 0.5f});
  image.Position = {0.0f, 0.0f};
  Tweens::Kill(image);
  Random& chance = GetWorld().Chance();
  const Vector2 to{chance.Range(_minForce, _maxForce), chance.Range(_minForce, _maxForce)};
  MoveTo(image, to, chance.Range(_explosionDurationMin, _explosionDurationMax))
      .SetEase(_explosionEase)
      .OnComplete([this, index] { FlyToCounter(index); });
}

void CoinSplashManager::FlyToCounter(std::size_t index) {
  if (index >= _flying.size()) return;
  RectTransform* image = _flying[index].Image.Get();
  // A coin whose image is gone never lands, but it still counts in CoinsInFlight and is paid by
  // OnDestroy.
  if (!image) return;
  MoveTo(*image, CounterPosition(), _explosionDuration)
      .SetDelay(GetWorld().Chance().Range(_claimMinDelay, _claimMaxDelay))
      .SetEase(_claimEase)
      .OnComplete([this, index] { Land(index); });
}

Vector2 CoinSplashManager::CounterPosition() const {
  if (!_coinTargetTransform) return {0.0f, 0.0f};
  const RectTransform& origin = *_coinTransforms;
  const float unit = std::max(origin.UnitScale(), 1e-3f);
  return (_coinTargetTransform->LayoutRect().Center() - origin.LayoutRect().Center()) / unit;
}

void CoinSplashManager::Land(std::size_t index) {
  if (index >= _flying.size()) return;
  FlyingCoin& coin = _flying[index];
  if (coin.Landed) return;
  // Marked before the events, so a listener that reads CoinsInFlight no longer finds this coin in
  // the total.
  coin.Landed = true;
  // Copied first: a listener may start another splash, which grows the list.
  const FlyingCoin landed = coin;
  if (landed.Remainder > 0) OnClaimCoin.Raise(landed.Remainder);
  OnClaimCoin.Raise(landed.Share);
  if (landed.Image) GetWorld().Destroy(landed.Image->Object());
  OnCoinInteracted();
  const bool allLanded = std::all_of(_flying.begin(), _flying.end(), [](const FlyingCoin& c) { return c.Landed; });
  if (allLanded) _flying.clear();
}

int CoinSplashManager::CoinsInFlight() const {
  int total = 0;
  for (const FlyingCoin& coin : _flying) total += coin.Landed ? 0 : coin.Share + coin.Remainder;
  return total;
}

void CoinSplashManager::OnCoinInteracted() {
  if (!_interactAvailable) return;
  PlayChime();
  _interactTimer = 0.0f;
  _interactAvailable = false;
  if (_coinTargetTransform) {
    Transform& counter = _coinTargetTransform->GetTransform();
    // A punch cut off halfway would leave the counter enlarged, so the old tween is stopped and
    // the scale reset before the new one goes up and back.
    Tweens::Kill(counter);
    counter.SetLocalScale(Vector3(1.0f));
    Tweens::Scale(counter, 1.25f, _targetCoinScaleDuration).SetLoops(2, LoopType::Yoyo);
  }
  HapticManager::MediumFeedback();
}

// Uses the first idle source; when all are busy the chime is dropped rather than cutting one off.
void CoinSplashManager::PlayChime() {
  if (!_claimClip) return;
  for (const Handle<AudioSource>& source : _audioSources) {
    if (!source || source->IsPlaying()) continue;
    source->SetClip(_claimClip);
    source->SetVolume(Settings::SFX_Volume);
    source->Play();
    return;
  }
}

void CoinSplashManager::Update() {
  _interactTimer += GetWorld().Time().DeltaTime;
  if (!_interactAvailable && _interactTimer >= _interactInterval) {
    _interactTimer = 0.0f;
    _interactAvailable = true;
  }
}

void CoinSplashManager::OnDestroy() {
  const int unlanded = CoinsInFlight();
  // Summed first and cleared before the event, so the amount is paid once and listeners see
  // nothing in flight.
  _flying.clear();
  if (unlanded > 0) OnClaimCoin.Raise(unlanded);
}

}  // namespace Gearvolt
