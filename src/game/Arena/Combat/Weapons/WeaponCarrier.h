#pragma once
/// What a weapon asks of the robot that carries it. The robot's identity answers for a match;
/// tests answer with a stand-in.

#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/NetworkRecords.h"

namespace Gearvolt {

class BaseWeapon;
class Collider;

class IWeaponCarrier {
 public:
  virtual ~IWeaponCarrier() = default;
  /// The robot's match record: unique id, bot flag, team, mode and levels.
  [[nodiscard]] virtual const PlayerData& Record() const = 0;
  /// This peer plays this robot: false on a server that is no client.
  [[nodiscard]] virtual bool IsLocalPlayer() const = 0;
  /// Takes the collected power-up and empties the slot (only the server's emptying counts).
  virtual PowerUpType GetPowerUp() = 0;
  /// The robot's own colliders, which its shots fly through.
  [[nodiscard]] virtual std::vector<Collider*> OwnColliders() const = 0;
  /// A bot's brain takes up the weapon, with its reach as the detection radius.
  virtual void ArmBot(BaseWeapon& weapon, float reach) = 0;
  /// The shooter's camera kick.
  virtual void PlayHitShake() = 0;

  [[nodiscard]] int UniqueId() const { return Record().UniqueId; }
  [[nodiscard]] bool IsAI() const { return Record().IsAI; }
};

}  // namespace Gearvolt
