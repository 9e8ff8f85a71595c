#pragma once
/// The paint of one robot model: a preview repaints it for a look, an applied paint stays, and
/// the paint cloud bursts in the applied paint's colour.

#include "game/Data/Enums.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {

/// The colours a paint cloud can take.
struct PaintCloudColors {
  Color _gri, _yesil, _kirmizi, _mavi, _pembe, _sari, _turuncu;
};

class CustomizeSkinManager final : public Component {
 public:
  CustomizeSkinManager() = default;
  CustomizeSkinManager(Handle<ParticleSystem> paintVFX, Handle<ParticleSystem> cloudVFX, PaintCloudColors colors)
      : _paintVFX(std::move(paintVFX)), _cloudVFX(std::move(cloudVFX)), _colors(colors) {}

  /// Raised for every preview and every applied paint.
  Event<Paint> OnSkinChanged;

  /// Repaints the model without keeping the paint.
  void PreviewSkin(Paint skin) { OnSkinChanged.Raise(skin); }
  void ApplyPaint(Paint skin);
  [[nodiscard]] Paint SelectedSkin() const { return _selectedSkin; }
  /// The paint cloud, at the end of this frame, in the applied paint's colour.
  void PlayVFX();
  /// The cloud's colour for a paint.
  [[nodiscard]] Color CloudColorOf(Paint skin) const;

 private:
  Routine BurstAtEndOfFrame();

  Paint _selectedSkin = Paint::None;
  Handle<ParticleSystem> _paintVFX;
  Handle<ParticleSystem> _cloudVFX;
  PaintCloudColors _colors{};
};

}  // namespace Gearvolt
