#pragma once
/// The fire control a bot presses: the same finger operations as a player's fire button. Every
/// weapon offers it; a bot only ever presses, and each weapon lets go by itself.

namespace Gearvolt {

class AI_BaseWeapon {
 public:
  virtual ~AI_BaseWeapon() = default;
  virtual void OnFingerDown() = 0;
  virtual void OnFingerUp() = 0;
};

}  // namespace Gearvolt
