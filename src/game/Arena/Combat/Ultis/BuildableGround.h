#pragma once
/// Marks ground that the minigun's ulti may put a turret on.

#include "game/Data/Interfaces.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class BuildableGround final : public Component, public IBuildable {};

}  // namespace Gearvolt
