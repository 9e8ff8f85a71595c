#pragma once
/// Names of animator states and parameters as stable integers, the same in every build and on
/// every peer, so a state can be named in a network call by its hash.

#include <cstdint>
#include <string_view>

namespace Gearvolt {

/// 32-bit FNV-1a of the name's bytes.
constexpr int AnimationHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Gearvolt
