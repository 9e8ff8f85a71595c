#pragma once
/// Carries the heading of a robot's turning body to the other peers: the owner sends it about
/// three times a second, and every other peer turns the body to each new value.

#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class SceneObject;

struct UpperBodySyncDesign {
  Handle<SceneObject> _lowerBodyTransform;
  float _dataSyncInterval = 0.3f;
};

class UpperBodySync final : public NetworkBehaviour, public Designed<UpperBodySyncDesign> {
 public:
  static constexpr float TurnSeconds = 0.3f;

  struct PlayerRotation {
    float Y = 0.0f;
    void NetworkSerialize(BufferSerializer& serializer) { serializer.Serialize(Y); }
    bool operator==(const PlayerRotation&) const = default;
  };

  NetworkVariable<PlayerRotation> BodyRotationSync{this, "BodyRotationSync", PlayerRotation{},
                                                   NetworkPermission::Everyone, NetworkPermission::Owner};

 protected:
  void OnNetworkSpawn() override;

 private:
  Routine SendRoutine();
  void FetchRotation(PlayerRotation previous, PlayerRotation current);

  PlayerRotation _playerRotation;
};

}  // namespace Gearvolt
