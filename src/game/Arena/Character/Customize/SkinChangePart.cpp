/*
 * Maps paints to materials once on waking, then swaps the renderers' shared material on each paint
 * event.
 */
#include "game/Arena/Character/Customize/SkinChangePart.h"

#include <algorithm>

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void SkinChangePart::Awake() {
  _skinManager = Object().GetInParent<CustomizeSkinManager>();
  if (CustomizeSkinManager* manager = _skinManager.Get()) Listen(manager->OnSkinChanged, &SkinChangePart::ApplySkin);
  // Paint::None serves as the count of real paints: the list index becomes the Paint value, so
  // entries at or beyond None get no key.
  const std::size_t paints = std::min<std::size_t>(_textureSkins.size(), static_cast<std::size_t>(Paint::None));
  for (std::size_t i = 0; i < paints; ++i) _skins[static_cast<Paint>(i)] = _textureSkins[i];
}

void SkinChangePart::ApplySkin(Paint skin) {
  const auto look = _skins.find(skin);
  if (look == _skins.end() || !look->second) return;
  for (const Handle<MeshRenderer>& renderer : _renderers) {
    if (MeshRenderer* drawn = renderer.Get()) drawn->SetSharedMaterial(look->second);
  }
}

}  // namespace Gearvolt
