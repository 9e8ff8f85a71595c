#pragma once
/// Named collision layers and the matrix that says which layers touch each other.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Gearvolt {

/// One bit per layer; bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = 0xffffffffu;
inline constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

class LayerTable {
 public:
  static constexpr int Count = 32;

  LayerTable();

  void SetName(int layer, std::string name);
  [[nodiscard]] const std::string& Name(int layer) const;
  /// The layer with that name, or -1.
  [[nodiscard]] int IndexOf(std::string_view name) const;
  /// The mask of the named layers; an unknown name adds nothing.
  [[nodiscard]] LayerMask Mask(std::initializer_list<std::string_view> names) const;

  /// Whether colliders on `a` and on `b` touch; the matrix is symmetric.
  [[nodiscard]] bool Collides(int a, int b) const { return (_matrix[Index(a)] & LayerBit(b)) != 0; }
  void SetCollides(int a, int b, bool collides);
  /// The layers that `layer` touches.
  [[nodiscard]] LayerMask CollisionMask(int layer) const { return _matrix[Index(layer)]; }
  /// Raised whenever the matrix changes, so pairs that were made can be checked again.
  [[nodiscard]] std::uint32_t Revision() const { return _revision; }

 private:
  static std::size_t Index(int layer) { return static_cast<std::size_t>(layer) % Count; }

  std::array<std::string, Count> _names;
  std::array<LayerMask, Count> _matrix;
  std::uint32_t _revision = 0;
};

}  // namespace Gearvolt
