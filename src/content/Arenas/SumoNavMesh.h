#pragma once
/// The Sumo ring's navigation mesh, baked from its colliders while the game is built.

#include <cstdint>
#include <span>

namespace Gearvolt {

std::span<const std::uint8_t> SumoNavMeshBytes();

}  // namespace Gearvolt
