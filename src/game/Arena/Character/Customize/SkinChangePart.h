#pragma once
/// One painted part of a robot model: it takes its paint's look whenever the model's skin
/// manager changes paint.

#include <map>
#include <memory>
#include <vector>

#include "game/Arena/Character/Customize/CustomizeSkinManager.h"
#include "platform/Graphics/MeshRenderer.h"

namespace Gearvolt {

class SkinChangePart final : public Component {
 public:
  /// `textureSkins` holds one look a paint, in paint order; entries past the tenth are ignored.
  SkinChangePart(std::vector<Handle<MeshRenderer>> renderers, std::vector<std::shared_ptr<Material>> textureSkins)
      : _renderers(std::move(renderers)), _textureSkins(std::move(textureSkins)) {}

  /// Gives every renderer the paint's look; a paint without one leaves them as they are.
  void ApplySkin(Paint skin);

 protected:
  void Awake() override;

 private:
  Handle<CustomizeSkinManager> _skinManager;
  std::vector<Handle<MeshRenderer>> _renderers;
  std::vector<std::shared_ptr<Material>> _textureSkins;
  std::map<Paint, std::shared_ptr<Material>> _skins;
};

}  // namespace Gearvolt
