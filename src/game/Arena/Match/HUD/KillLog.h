#pragma once
/// The kill feed: one short-lived line per kill, each name coloured by how that robot stands to
/// the local player. The kill accounting makes the lines where deaths are decided.

#include <string>

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct KillLogEntry;

/// One entry of the feed. An empty killer name is a death that nobody caused.
struct Data_KillLog {
  KillRelationShip KillerRelationShip = KillRelationShip::LocalPlayer;
  KillRelationShip DeadRelationShip = KillRelationShip::LocalPlayer;
  std::string KillerName{};
  std::string DeadName{};
};

/// The parts and timing of one line, set on its template.
struct KillLogDesign {
  Handle<Label> _txtKillerName{};
  Handle<Label> _txtDeadName{};
  /// What stands for the killer (its name and the weapon mark between): hidden for a death
  /// without a killer, so the line reads as the victim alone going down.
  Handle<SceneObject> _killerPart{};
  float _openingTime = 0.4f;
  Vector3 _punchScale{0.2f};
  float _lifeTime = 3.5f;
  float _fadeDuration = 0.25f;
  Color _colorLocalPlayer{};
  Color _colorTeammate{};
  Color _colorEnemy{};
};

/// One line: punches in, waits, fades out and destroys itself.
class KillLog final : public Component, public Designed<KillLogDesign> {
 public:
  void Initialize(const Data_KillLog& dataKillLog);
  [[nodiscard]] Color ColorOf(KillRelationShip relation) const;

 protected:
  void Awake() override;

 private:
  Vector3 _defaultLocalScale{1.0f};
  Handle<CanvasGroup> _canvasGroup;
};

/// Makes the lines under its anchor, whose layout stacks them, for every kill the match counts.
class KillLogManager final : public Component, public Singleton<KillLogManager> {
 public:
  KillLogManager(SceneObject& spawnAnchor, Template killLog)
      : _killLogSpawnTransform(spawnAnchor), _killLog(std::move(killLog)) {}

  /// The new line, or null when the anchor is gone.
  KillLog* SpawnKillLog(const Data_KillLog& dataKillLog);

 protected:
  void Awake() override;

 private:
  void OnKillLogged(const KillLogEntry& entry);

  Handle<SceneObject> _killLogSpawnTransform;
  Template _killLog;
};

}  // namespace Gearvolt
