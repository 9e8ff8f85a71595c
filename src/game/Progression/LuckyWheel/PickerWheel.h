#pragma once
/// The prize wheel: pieces with weighted chances, a spin that turns the wheel so that the chosen
/// piece stops under the pointer, a tick for every piece that passes it, and the start and end
/// of every spin announced.

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Core/Event.h"
#include "platform/Core/Random.h"
#include "platform/Graphics/DrawList2D.h"
#include "platform/Scene/Component.h"
#include "platform/Services/RemoteConfig.h"

namespace SpinKit::PickerWheelUI {

using Gearvolt::Handle;

struct WheelPiece {
  Gearvolt::TextureRef Icon;
  /// The prize's name, shown after the amount.
  std::string Label;
  int Amount = 0;
  /// The relative weight; 0 is never chosen on its own.
  float Chance = 1.0f;
  int Index = 0;
  /// The running sum of the chances up to and including this piece.
  double _weight = 0.0;
};

struct PickerWheelDesign {
  std::vector<WheelPiece> wheelPieces;
  float spinDuration = 8.0f;
  Handle<Gearvolt::AudioSource> audioSource;
  std::shared_ptr<Gearvolt::AudioClip> tickAudioClip;
  float volume = 0.5f;
  float pitch = 1.0f;
  /// The offers platform, whose "LuckyWheel" value gives the pieces' amounts.
  Gearvolt::OffersPlatform* Offers = nullptr;
};

class PickerWheel final : public Gearvolt::Component, public Gearvolt::Designed<PickerWheelDesign> {
 public:
  static constexpr int piecesMin = 2;
  static constexpr int piecesMax = 12;

  static inline Gearvolt::Event<> OnSpinBegin;
  static inline Gearvolt::Event<const WheelPiece&> OnSpinEndAction;

  /// Starts a spin; does nothing while one runs.
  void Spin();
  [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
  /// How far the wheel has turned, in degrees anticlockwise; piece i sits pieceAngle * i clockwise
  /// of the wheel's own top.
  [[nodiscard]] float Angle() const { return _angle; }
  [[nodiscard]] float PieceAngle() const { return _pieceAngle; }
  [[nodiscard]] const std::vector<WheelPiece>& Pieces() const { return wheelPieces; }
  /// The piece a uniform draw `r` in [0, 1) chooses, with `pick` choosing among the non-zero
  /// pieces when a piece of no chance comes up.
  [[nodiscard]] int Choose(double r, Gearvolt::Random& pick) const;
  /// Where the wheel comes to rest for a winner, before the whole turns: within the piece, clear
  /// of its outer eighths.
  [[nodiscard]] float LandingAngle(int winner, Gearvolt::Random& pick) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ReadAmounts();
  void ComputeWeights();
  void OnTurn(float angle);
  void SetAngle(float angle);

  Gearvolt::Random _rand;
  float _angle = 0.0f;
  float _pieceAngle = 0.0f, _halfPieceAngle = 0.0f, _halfPieceAngleWithPaddings = 0.0f;
  double _accumulatedWeight = 0.0;
  std::vector<int> _nonZeroChancesIndices;
  bool _isSpinning = false;
  float _previousAngle = 0.0f, _currentAngle = 0.0f;
  bool _onLine = false;
};

}  // namespace SpinKit::PickerWheelUI
