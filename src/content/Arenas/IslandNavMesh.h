#pragma once
/// Island's navigation mesh, baked from its colliders while the game is built.

#include <cstdint>
#include <span>

namespace Gearvolt {

std::span<const std::uint8_t> IslandNavMeshBytes();

}  // namespace Gearvolt
