/*
 * Compile-time colours with no state behind them, shared by the code that builds the yard's
 * meshes. A builder reads an entry as a fixed paint and derives darker tones with Scaled, as the
 * warehouse ribs do with Cladding at 0.88. Containers and Barrels hold alternative paints for one
 * kind of object, and the container stacks pick theirs by index.
 */
#pragma once
/// The Depo yard's colours: calm, slightly greyed floors and walls, so that robots, shots and
/// pick-ups stand out against them.

#include <array>

#include "platform/Graphics/Color.h"

namespace Gearvolt {

/// A static class.
class DepoPalette {
 public:
  // Deleted, so the colours are reached through the class name and no object can be made.
  DepoPalette() = delete;

  static constexpr Color Concrete = Color::Hex(0xC7C1B4);
  static constexpr Color Slab = Color::Hex(0x8F8C86);
  static constexpr Color SlabLight = Color::Hex(0x98948C);
  static constexpr Color Joint = Color::Hex(0x6E6B66);
  static constexpr Color Asphalt = Color::Hex(0x5D6166);
  static constexpr Color Marking = Color::Hex(0xD9B445);
  static constexpr Color Paint = Color::Hex(0xD6D9D6);
  static constexpr Color Ink = Color::Hex(0x2F3238);
  static constexpr Color Metal = Color::Hex(0x3B414C);
  static constexpr Color Steel = Color::Hex(0x8A93A0);
  static constexpr Color Wire = Color::Hex(0x6F7782);
  static constexpr Color Blade = Color::Hex(0xCBD3DC);
  static constexpr Color Danger = Color::Hex(0xE8453C);
  static constexpr Color Wood = Color::Hex(0xCC9458);
  static constexpr Color DarkWood = Color::Hex(0x8E5C31);
  static constexpr Color Paper = Color::Hex(0xE9E4D4);
  static constexpr Color Leaf = Color::Hex(0x5E9448);
  static constexpr Color DarkLeaf = Color::Hex(0x477A3A);
  static constexpr Color PadGlow = Color::Hex(0x7CF0FF);
  static constexpr Color PortalBlue = Color::Hex(0x3FA9FF);
  static constexpr Color PortalOrange = Color::Hex(0xFF9A3F);
  static constexpr Color Lamp = Color::Hex(0xFFF1C9);
  static constexpr Color Brick = Color::Hex(0x9C6B5A);
  static constexpr Color Cladding = Color::Hex(0x8FA0AE);
  static constexpr Color Roof = Color::Hex(0x5A636E);
  static constexpr Color Window = Color::Hex(0xB9DDF2);
  // ContainerYard picks from these with a running counter modulo a literal 4, so the length and
  // that 4 must change together: a shorter array would be read past its end, and a fifth colour
  // would never be chosen there.
  static constexpr std::array<Color, 4> Containers{Color::Hex(0x3F74A8), Color::Hex(0xB8553E), Color::Hex(0x4E8B6A),
                                                   Color::Hex(0xC99A3A)};
  static constexpr std::array<Color, 3> Barrels{Color::Hex(0xD9483B), Color::Hex(0x3F7FC4), Color::Hex(0xE0A63A)};
};

}  // namespace Gearvolt
