#include "devices/Renderer/Renderer.h"

namespace Gearvolt {

void Renderer::DrawEffects(const Camera&, const Matrix4&) {}

}  // namespace Gearvolt
