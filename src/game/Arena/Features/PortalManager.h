#pragma once
/// One end of a portal: a robot that drives into it comes out at the exit. Only the peer that
/// moves the robot (its owner: the player's own peer, or the server for a bot) carries it
/// across, and the move reaches the others as a snap; every peer shows the flash.

#include "platform/Core/EventList.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct PortalDesign {
  /// Where a robot comes out: beside the other end, never inside its trigger.
  Vector3 _teleportPoint{0.0f};
  /// A robot that came out of a portal ignores portals for this long.
  float _rearmSeconds = 1.0f;
};

class PortalManager final : public Component, public TriggerListener, public Designed<PortalDesign> {
 public:
  /// On every peer, when a robot goes in here: the portal's flash and hum.
  EventList<> OnUsed;

  void OnTriggerEnter(Collider& other) override;

 private:
  /// Whether this peer moves that object, and so carries it across.
  [[nodiscard]] static bool MovesHere(const SceneObject& object);
};

/// Marks a robot that just came out of a portal, so the exit does not send it straight back.
class PortalCooldown final : public Component {
 public:
  double Until = 0.0;
};

}  // namespace Gearvolt
