#pragma once
/// The ten two-colour paint schemes and the fixed colours every robot part shares.

#include <memory>

#include "game/Data/Enums.h"
#include "platform/Graphics/Material.h"

namespace Gearvolt {

/// Which material a piece of a robot part takes: the paint's main or trim colour, or its own
/// colours whatever the paint (joints, tyres, lenses).
enum class PaintSlot : std::uint8_t { Main, Trim, Fixed };

struct PaintScheme {
  Color Main;
  Color Trim;
};

/// A static class.
class RobotPaints {
 public:
  RobotPaints() = delete;

  static constexpr int Count = static_cast<int>(Paint::None);
  /// The scheme of a paint; None gives the first.
  static PaintScheme Scheme(Paint paint);
  /// The material shared by every part in `slot` of that paint; Fixed ignores the paint.
  static const std::shared_ptr<Material>& MaterialOf(Paint paint, PaintSlot slot);

  /// The tread plates' material, striped across the track so that a scroll of its texture
  /// runs the tracks; shared by every tracked robot.
  static const std::shared_ptr<Material>& TreadMaterial();

  // Colours that no paint changes.
  static constexpr Color Joint = Color::Hex(0x33384A);
  static constexpr Color Steel = Color::Hex(0x8E99AD);
  static constexpr Color Rubber = Color::Hex(0x24262E);
  static constexpr Color Lens = Color::Hex(0x2FD8F0);
  static constexpr Color Ember = Color::Hex(0xFFB347);
  static constexpr Color Hazard = Color::Hex(0xFFC933);
};

}  // namespace Gearvolt
