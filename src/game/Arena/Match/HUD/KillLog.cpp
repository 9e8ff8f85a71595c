/*
 * Shows each logged kill as a line that removes itself. KillLogManager copies the template under
 * its anchor and hands the entry to KillLog, which fills in names and colours and starts the
 * tweens that end in its destruction.
 */
#include "game/Arena/Match/HUD/KillLog.h"

#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void KillLog::Awake() {
  // Remembered before any punch, as the size each Initialize returns to.
  _defaultLocalScale = GetTransform().LocalScale();
  _canvasGroup = Get<CanvasGroup>();
}

Color KillLog::ColorOf(KillRelationShip relation) const {
  switch (relation) {
    case KillRelationShip::Enemy:
      return _colorEnemy;
    case KillRelationShip::Teammate:
      return _colorTeammate;
    case KillRelationShip::LocalPlayer:
      break;
  }
  return _colorLocalPlayer;
}

void KillLog::Initialize(const Data_KillLog& dataKillLog) {
  const bool hasKiller = !dataKillLog.KillerName.empty();
  if (SceneObject* killer = _killerPart.Get()) killer->SetActive(hasKiller);
  if (Label* killer = _txtKillerName.Get()) {
    killer->Text = dataKillLog.KillerName;
    killer->Tint = ColorOf(dataKillLog.KillerRelationShip);
  }
  if (Label* dead = _txtDeadName.Get()) {
    dead->Text = dataKillLog.DeadName;
    dead->Tint = ColorOf(dataKillLog.DeadRelationShip);
  }
  Transform& transform = GetTransform();
  // Stopping the old punch and restoring the scale keeps a repeated call from starting at a
  // half-punched size.
  Tweens::Kill(transform);
  transform.SetLocalScale(_defaultLocalScale);
  Tweens::PunchScale(transform, _punchScale, _openingTime, 10, 1.0f).SetDelay(0.1f);
  CanvasGroup* group = _canvasGroup.Get();
  if (!group) {
    // Without a canvas group nothing can fade, so the line is destroyed at the time the fade would
    // have ended, 3.75 seconds by default.
    GetWorld().Destroy(Object(), _lifeTime + _fadeDuration);
    return;
  }
  const auto alpha = [group] { return group->Alpha; };
  const auto setAlpha = [group](float value) { group->Alpha = value; };
  Tweens::Kill(*group);
  group->Alpha = 0.0f;
  Tweens::Fade(*group, alpha, setAlpha, 1.0f, _fadeDuration);
  SceneObject* line = &Object();
  // The delay runs from now and includes the fade-in: by default the line starts to fade at 3.5
  // seconds and goes at 3.75.
  Tweens::Fade(*group, alpha, setAlpha, 0.0f, _fadeDuration).SetDelay(_lifeTime).OnComplete([line] {
    line->GetWorld().Destroy(*line);
  });
}

void KillLogManager::Awake() {
  // Only the instance that is kept listens; a second listener would write every kill twice.
  if (KeepFirstInstance()) Listen(ServerGameplayData::OnKillLogged, &KillLogManager::OnKillLogged);
}

void KillLogManager::OnKillLogged(const KillLogEntry& entry) {
  // Both relations come before both names, as in Data_KillLog; swapping killer and dead would
  // still compile.
  SpawnKillLog({entry.KillerRelationship, entry.DeadRelationship, entry.KillerName, entry.DeadName});
}

KillLog* KillLogManager::SpawnKillLog(const Data_KillLog& dataKillLog) {
  SceneObject* anchor = _killLogSpawnTransform.Get();
  if (!anchor) return nullptr;
  SceneObject& line = GetWorld().Instantiate(_killLog, "KillLog", &anchor->GetTransform());
  KillLog* log = line.Get<KillLog>();
  if (log) log->Initialize(dataKillLog);
  return log;
}

}  // namespace Gearvolt
