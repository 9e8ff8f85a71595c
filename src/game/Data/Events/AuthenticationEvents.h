#pragma once
/// The hub of sign-in.

#include "platform/Core/Event.h"

namespace Gearvolt {

class AuthenticationEvents {
 public:
  AuthenticationEvents() = delete;
  static inline Event<> OnInitializeGameServices;
};

}  // namespace Gearvolt
