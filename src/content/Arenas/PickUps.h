#pragma once
/// The arenas' power-up pick-ups: a blazing fire orb and a spinning ice crystal that float over
/// their pads, glow, and burst when a robot drives through them.
///
///   PickUps::Place(arenaRoot, DepoLayout::PickUpPlaces());  // fire, ice, fire, ... in turn

#include <vector>

#include "game/Data/Enums.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class PickUps {
 public:
  PickUps() = delete;

  /// How far from its centre a robot takes a pick-up.
  static constexpr float Reach = 1.1f;
  /// The physics layer of pick-ups and mines, named "PickUp", which shots are kept from.
  static constexpr int PickUpLayer = 14;  // beside the shots (12) and the detectors (13)

  /// A pick-up at each place under `arena`, named PickUp1, PickUp2, ... so that every peer
  /// matches the same ones.
  static void Place(SceneObject& arena, const std::vector<Vector3>& places);
  static SceneObject& Build(SceneObject& parent, const std::string& name, Vector3 at, PowerUpType type);
  /// Puts `object` on the pick-up layer, naming the layer in its world's physics first.
  static void OnPickUpLayer(SceneObject& object);
};

}  // namespace Gearvolt
