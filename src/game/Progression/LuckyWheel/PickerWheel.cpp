/*
 * Awake takes a random source and lets the remote "LuckyWheel" value replace the designed amounts;
 * Start then derives the piece angles and running weights that Spin needs. Spin first chooses a
 * winner, then a resting angle inside that piece, and a tween drives the wheel there, so the
 * motion never decides the prize. OnTurn receives each tween step and turns the distance covered
 * into ticks. The winner is announced when the tween completes.
 */
#include "game/Progression/LuckyWheel/PickerWheel.h"

#include <cmath>

#include "game/Data/BalancingRecords.h"
#include "game/Feedback/Settings.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace SpinKit::PickerWheelUI {

using namespace Gearvolt;

void PickerWheel::Awake() {
  _rand = GetWorld().NewRandom();
  ReadAmounts();
}

void PickerWheel::ReadAmounts() {
  if (!Offers || !Offers->Values().HasKey("LuckyWheel")) return;
  const Outcome<std::string> text = Offers->Values().GetJson("LuckyWheel");
  PickerData data;
  if (!text || !FlatJson::ReadInto(text.Value(), data).empty()) return;  // the designed amounts stay
  // Amounts pair with pieces by position: surplus amounts are ignored, and pieces past the end of
  // the list keep their designed amount.
  for (std::size_t i = 0; i < data.Coins.size() && i < wheelPieces.size(); ++i) wheelPieces[i].Amount = data.Coins[i];
}

void PickerWheel::Start() {
  const int count = static_cast<int>(wheelPieces.size());
  if (count < piecesMin || count > piecesMax) {
    Log::Error("[ PickerWheelwheel ]  pieces length must be between {} and {}", piecesMin, piecesMax);
  }
  const int wholeDegrees = count > 0 ? 360 / count : 360;  // a piece spans whole degrees
  _pieceAngle = static_cast<float>(wholeDegrees);
  _halfPieceAngle = _pieceAngle * 0.5f;
  // With 8 pieces this is 22.5 * 0.75 = 16.875 degrees either side of the centre, so the pointer
  // can't stop on the line between two prizes.
  _halfPieceAngleWithPaddings = _halfPieceAngle * 0.75f;
  ComputeWeights();
  if (audioSource) {
    audioSource->SetClip(tickAudioClip);
    audioSource->SetVolume(volume);
    audioSource->SetPitch(pitch);
  }
}

void PickerWheel::ComputeWeights() {
  _accumulatedWeight = 0.0;
  _nonZeroChancesIndices.clear();
  for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
    WheelPiece& piece = wheelPieces[i];
    _accumulatedWeight += piece.Chance;
    piece._weight = _accumulatedWeight;
    piece.Index = static_cast<int>(i);
    if (piece.Chance > 0.0f) _nonZeroChancesIndices.push_back(static_cast<int>(i));
  }
  if (_nonZeroChancesIndices.empty()) Log::Error("You can't set all pieces chance to zero");
}

// Takes the first piece whose running sum reaches r times the total. Chances 1, 0, 3 give sums 1,
// 1, 4, so r = 0.5 aims at 2 and picks index 2. A piece of no chance shares the sum before it and
// is passed over, except a leading one when r is 0; the redraw for it is even, not weighted.
int PickerWheel::Choose(double r, Random& pick) const {
  const double target = r * _accumulatedWeight;
  int winner = 0;
  for (const WheelPiece& piece : wheelPieces) {
    if (piece._weight >= target) {
      winner = piece.Index;
      break;
    }
  }
  if (wheelPieces.empty()) return 0;
  if (wheelPieces[static_cast<std::size_t>(winner)].Chance <= 0.0f && !_nonZeroChancesIndices.empty()) {
    const int entry = pick.Range(0, static_cast<int>(_nonZeroChancesIndices.size()));
    winner = _nonZeroChancesIndices[static_cast<std::size_t>(entry)];
  }
  return winner;
}

float PickerWheel::LandingAngle(int winner, Random& pick) const {
  const float centre = -_pieceAngle * static_cast<float>(winner);
  return pick.Range(centre - _halfPieceAngleWithPaddings, centre + _halfPieceAngleWithPaddings);
}

void PickerWheel::Spin() {
  if (_isSpinning || wheelPieces.empty()) return;
  // Set before the event, so a listener that calls Spin again is turned away.
  _isSpinning = true;
  OnSpinBegin.Raise();
  const int winner = Choose(_rand.NextDouble(), _rand);
  const float landing = LandingAngle(winner, _rand);
  // Whole turns from where the wheel stands, so a later spin never turns it back.
  const float from = std::fmod(_angle, 360.0f);
  SetAngle(from);
  _previousAngle = _currentAngle = from;
  _onLine = false;
  // The sign flips because a winner's centre is a negative angle: winner 2 of 8 has its centre at
  // -90, and with a duration of 5 the wheel ends around 90 - 3600 = -3510, which shows as 90.
  const float to = -(landing + 720.0f * spinDuration);
  const std::size_t index = static_cast<std::size_t>(winner);
  Tweens::To<float>(
      *this, [this] { return _angle; }, [this](float angle) { OnTurn(angle); }, to, spinDuration)
      .SetEase(Ease::InOutQuart)
      .OnComplete([this, index] {
        // Cleared before the event, so a listener may start the next spin from it.
        _isSpinning = false;
        OnSpinEndAction.Raise(wheelPieces[index]);
      });
}

void PickerWheel::SetAngle(float angle) { _angle = angle; }

void PickerWheel::OnTurn(float angle) {
  SetAngle(angle);
  // Compares the angles of earlier steps, as _currentAngle is updated last. Every second half
  // piece sounds, which makes one tick per piece; a step longer than half a piece still counts
  // once.
  if (std::abs(_previousAngle - _currentAngle) >= _halfPieceAngle) {
    if (_onLine && audioSource && tickAudioClip) audioSource->PlayOneShot(tickAudioClip, Settings::SFX_Volume);
    _onLine = !_onLine;
    _previousAngle = _currentAngle;
  }
  _currentAngle = angle;
}

}  // namespace SpinKit::PickerWheelUI
