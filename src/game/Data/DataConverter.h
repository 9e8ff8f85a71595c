#pragma once
/// Holds the loader's set of balancing assets and the names of the designed records.

#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class DataConverter final : public Component {
 public:
  using ScriptableData = Gearvolt::ScriptableData;

  static constexpr const char* k_DefaultCharacter = "DefaultCharacter";
  static constexpr const char* k_Barrel = "Barrel";
  static constexpr const char* k_GameManager = "GameManager";
  static constexpr const char* k_Burn = "Burn";
  static constexpr const char* k_Frozen = "Frozen";
  static constexpr const char* k_SpeedBoost = "SpeedBoost";
  static constexpr const char* k_Cannon = "Cannon";
  static constexpr const char* k_Lightning = "Lightning";
  static constexpr const char* k_Minigun = "Minigun";
  static constexpr const char* k_MultipleMissiles = "MultipleMissiles";

  explicit DataConverter(ScriptableData scriptableData) : _scriptableData(scriptableData) {}

  [[nodiscard]] const ScriptableData& Assets() const { return _scriptableData; }
  /// Does nothing: the configuration loader copies the records into the assets.
  void InitData() {}

 private:
  ScriptableData _scriptableData;
};

}  // namespace Gearvolt
