#pragma once
/// The hub of the bots: their deaths and their targets'.

#include <cstdint>

#include "platform/Core/Event.h"

namespace Gearvolt {

class IDamageable;

class AIEvents {
 public:
  AIEvents() = delete;
  static inline Event<std::uint64_t> OnAIDeath;
  static inline Event<IDamageable*> OnTargetEnemyDeath;
  static inline Event<std::uint64_t> OnHealthChanged;
};

}  // namespace Gearvolt
