/*
 * Lists the enabled scene lights and hands out the settings of the last one added.
 */
#include "platform/Graphics/Lighting.h"

#include "platform/Graphics/EnabledList.h"

namespace Gearvolt {

const Lighting& SceneLighting::Active() {
  static const Lighting defaults;
  const auto& all = EnabledList<SceneLighting>::Items();
  // The reference points into the component, so don't keep it beyond that component's life.
  return all.empty() ? defaults : all.back()->Settings;
}

void SceneLighting::OnEnable() { EnabledList<SceneLighting>::Add(this); }
void SceneLighting::OnDisable() { EnabledList<SceneLighting>::Remove(this); }

}  // namespace Gearvolt
