#pragma once
/// One segment of a closing zone. It stays open until the zone signal names its id; then the
/// server marks it released and, a second later, its walls rise on every peer. A peer that joins
/// later sees a released segment closed at once. Nothing in the game signals zones yet.

#include <vector>

#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class BoxCollider;

struct ZoneDesign {
  /// The segment's walls, switched off while it is held.
  std::vector<Handle<BoxCollider>> _colliders{};
  int _zoneId = 0;
  float _closeDelay = 1.0f;
};

class ZoneController final : public NetworkBehaviour, public Designed<ZoneDesign> {
 public:
  NetworkVariable<bool> IsZoneReleased{this, "IsZoneReleased", false};

  void SetActiveZone(int zoneIndex);
  /// The released look: the walls' objects shown.
  void PlayZoneSmokeEffect();

 protected:
  void OnEnable() override;
  void OnNetworkSpawn() override;

 private:
  Routine CloseLater();
  void OnReleasedChanged(bool previous, bool current);
  void Close();
};

/// Marks the colliders that hurt robots inside a closed zone.
class ZoneHitBox final : public Component {};

}  // namespace Gearvolt
