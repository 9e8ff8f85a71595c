#pragma once
/// The props of the Depo yard, each built from the modelling kit with its base on y = 0.
/// Every model is made once per process, and only when first drawn.

#include <memory>

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A static class.
class DepoModels {
 public:
  DepoModels() = delete;

  /// Long side along Z; `variant` picks its paint.
  static std::shared_ptr<MeshAsset> Container(int variant);
  static std::shared_ptr<MeshAsset> ContainerStack();
  static std::shared_ptr<MeshAsset> Crate();
  /// A waist-high concrete barrier, long side along X.
  static std::shared_ptr<MeshAsset> Barrier();
  static std::shared_ptr<MeshAsset> Barrel(int variant);
  /// The saw's housing; its blade turns on its own.
  static std::shared_ptr<MeshAsset> SawHousing();
  static std::shared_ptr<MeshAsset> SawBlade();
  /// A fence section `length` long along X; the low kind keeps the camera's side open.
  static std::shared_ptr<MeshAsset> Fence(float length, bool low);
  static std::shared_ptr<MeshAsset> Bush(int variant);
  static std::shared_ptr<MeshAsset> PickUpPad();
  static std::shared_ptr<MeshAsset> PortalBase(int variant);
  static std::shared_ptr<MeshAsset> LampPost();
};

}  // namespace Gearvolt
