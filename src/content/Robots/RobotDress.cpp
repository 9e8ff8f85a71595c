// The robot's behaviour as the template wires it, and the parts it puts on once its record has
// arrived: the model of the record, a turret that turns head, gun and backpack together, the
// running tracks, the trembling chassis and the hit flash.

#include "content/Arenas/BotBrain.h"
#include "content/Robots/RobotMarkers.h"
#include "content/Robots/RobotModel.h"
#include "content/Robots/RobotTemplate.h"
#include "content/Robots/RobotVoices.h"
#include "content/Screens/Style.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Character/Animation/DamageImpactEffectHandler.h"
#include "game/Arena/Character/Animation/MaterialOffsetController.h"
#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/DriveKit/UICanvasControllerInput.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/Movement/UpperBodySync.h"
#include "game/Arena/Character/Movement/VibrationEffectHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/Database.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

// Null when the name is not found. Most callers store that null as it is, but the "Model" lookups
// are dereferenced at once, so the template has to contain that object before AddBehaviour or
// Dress runs.
SceneObject* Find(SceneObject& root, const char* name) {
  Transform* found = root.GetTransform().Find(name);
  return found ? &found->Object() : nullptr;
}

// Null both when the object is absent and when it lacks the component; the caller cannot tell
// which.
template <class T>
T* FindPart(SceneObject& root, const char* name) {
  SceneObject* object = Find(root, name);
  return object ? object->Get<T>() : nullptr;
}

/// Moves head, weapon and backpack onto a pivot over the chassis, so that they aim as one.
SceneObject& MakeTurret(SceneObject& body) {
  // Dereferenced without a test, like the sockets in the loop below, so the body must carry all
  // three. Each lower body of RobotParts does, through its shared socket list.
  Transform& weapon = *body.GetTransform().Find(RobotPoints::WeaponSocket);
  SceneObject& turret = body.GetWorld().Create("Turret", &body.GetTransform());
  // The pivot takes only the weapon's height and stays on the chassis axis. A weapon socket at z
  // 0.05 therefore circles that axis as the turret turns, instead of spinning on its own spot.
  turret.GetTransform().SetLocalPosition({0.0f, weapon.LocalPosition().y, 0.0f});
  for (const char* socket : {RobotPoints::HeadSocket, RobotPoints::WeaponSocket, RobotPoints::BackpackSocket}) {
    // The sockets themselves move, taking along whatever already hangs on them. From here on they
    // are children of the turret, which is why Dress looks for the weapon socket there.
    body.GetTransform().Find(socket)->SetParent(&turret.GetTransform(), true);
  }
  return turret;
}

void RunTracks(SceneObject& model, NetworkMovementSync& sync) {
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
    // Treads are recognised by the identity of their one shared material, not by name. A tread
    // drawn with a copy of that material would get no scroller and stand still; a body without
    // treads simply matches nothing.
    if (renderer->SharedMaterial() != RobotPaints::TreadMaterial()) continue;
    auto& scroll = renderer->Object().Add<MaterialOffsetController>(MaterialOffsetDesign{._offsetSpeed = 0.55f});
    sync._onMovementBegin.Add(scroll, &MaterialOffsetController::OnBeginMove);
    sync._onMovementEnd.Add(scroll, &MaterialOffsetController::OnEndMove);
  }
}

// Gathers the renderers present at this moment, so it has to come after the model is built. Dress
// calls it last, when the weapon mount is already under the turret and any meshes on it can be
// gathered too.
void AddFlash(SceneObject& model) {
  DamageImpactDesign flash;
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) flash._impactMeshes.emplace_back(renderer);
  flash._colorChangeDuration = 0.09f;
  flash._impactColor = Color::Hex(0xFFE9D6);
  model.Add<DamageImpactEffectHandler>(flash);
}

}  // namespace

// Runs through the identity's Show callback, after AddBehaviour: it fills in fields of components
// added there and dereferences UpperBodySync and CharacterUpperBodyController without a test. The
// model comes first, then the turret made from its sockets, then everything that has to point at
// the turret.
void RobotTemplate::Dress(SceneObject& root, const PlayerData& record) {
  SceneObject& holder = *Find(root, "Model");
  // The weapons hang on their own mount, which goes onto the turret's socket.
  const RobotLook look{record.Upperbody, record.Lowerbody, WeaponType::None, record.Equipment, record.Paint};
  SceneObject& model = RobotModel::Spawn(root.GetWorld(), &holder.GetTransform(), look);
  // The first child is the lower body, because Spawn creates it directly under its root and hangs
  // the other parts on the body's sockets.
  SceneObject& body = model.GetTransform().Child(0)->Object();
  SceneObject& turret = MakeTurret(body);
  if (SceneObject* mount = Find(root, "WeaponMount")) {
    mount->GetTransform().SetParent(turret.GetTransform().Find(RobotPoints::WeaponSocket), false);
    // Clears whatever pose the mount had in the template, so that it sits exactly on the socket
    // and turns with the turret.
    mount->GetTransform().SetLocalPosition(Vector3(0.0f));
    mount->GetTransform().SetLocalRotation(IdentityRotation);
  }
  // The synchronised aim, the local aim and the bot's trigger all get the same turret, so
  // whichever of them drives the robot turns head, gun and backpack together.
  root.Get<UpperBodySync>()->_lowerBodyTransform = &turret;
  root.Get<CharacterUpperBodyController>()->_upperBodyTransforms = &turret;
  if (auto* trigger = root.Get<AI_WeaponController>()) trigger->_upperBody = &turret;
  if (NetworkMovementSync* sync = root.Get<NetworkMovementSync>()) RunTracks(model, *sync);
  VibrationDesign shake;
  shake._tankPalet = &body;
  model.Add<VibrationEffectHandler>(shake);
  AddFlash(model);
}

// Adds the components while the robot still has no model; what depends on the model waits for
// Dress. A WeaponHandler must already be on the root by now, since it is looked up here only once.
void RobotTemplate::AddBehaviour(SceneObject& root, const RobotTemplateSetup& setup) {
  auto& inputs = root.Add<DriveKit::DriveKitInputs>();
  // Starts disabled, like the drive controller and the upper body controller below. RobotControls
  // tests the latter for being enabled before it aims, so until then the stick turns nothing
  // through it.
  inputs.SetEnabled(false);
  root.Add<DriveKit::UICanvasControllerInput>().driveKitInputs = &inputs;
  DriveKit::ThirdPersonDesign drive;
  drive.GroundLayers = LayerBit(0);
  root.Add<DriveKit::ThirdPersonController>(drive).SetEnabled(false);
  root.Add<NetworkMovementSync>();

  auto& identity = root.Add<NetworkIdentity>(setup.Links);
  identity._cameraRoot = Find(root, "CameraRoot");
  identity._canvasInput = Find(root, "Controls");
  identity._playerInputUI = Find(root, "Controls");
  identity._nameWorldTxt = FindPart<Label>(root, "NameLabel");
  identity._characterIndicatorLocalPlayerFX = Find(root, "LocalRing");
  identity._allieIndicatorFX = Find(root, "AllyRing");
  identity._enemyIndicatorFX = Find(root, "EnemyRing");
  identity._ammoSlider = Find(root, "Ammo");
  identity._characterSpawnVFX = FindPart<ParticleSystem>(root, "SpawnFX");
  identity._filledHealthImg = FindPart<Slider>(root, "HealthBar");
  identity._alliedFilledHealth = RobotMarkers::Ally;
  identity._enemyFilledHealth = RobotMarkers::Enemy;
  identity._localPlayerTextColor = Color::Hex(0xB9FFD4);
  identity._alliedPlayerTextColor = Color::Hex(0xBFE3FF);
  identity._enemyPlayerTextColor = Color::Hex(0xFFC4CA);
  identity._remotePlayerNameColor = Color::Hex(0xFFE7A8);
  identity._movementFX = Find(root, "MovementFX");
  identity._teleportFX = FindPart<ParticleSystem>(root, "TeleportFX");
  identity._kingCrown = Find(root, "Crown");
  identity.LocalPlayerLayer = LocalPlayerLayer;
  identity.RemotePlayerLayer = RemotePlayerLayer;
  SceneObject* robot = &root;
  // The callbacks capture the root as a plain pointer, so they may be called only while the robot
  // exists. The identity that holds them is a component of that same root.
  identity.CustomizeViewManager.Show = [robot](const PlayerData& record) { Dress(*robot, record); };
  // Starts from the root rather than the model, so tagged pieces are reached wherever they hang,
  // the weapon mount included.
  identity.CustomizeViewManager.ApplyPaint = [robot](Paint paint) { RobotModel::ApplyPaint(*robot, paint); };
  // Without a weapon handler InitWeapon is left unset here.
  if (WeaponHandler* weapons = root.Get<WeaponHandler>()) {
    identity.InitWeapon = [weapons](const PlayerData& record) { weapons->InitWeapon(record.Weapon, record.UniqueId); };
  }
  // Every peer carries the brain; only the server wakes it, and only for a bot. It aims the
  // model's holder until the dressing gives it the turret.
  const BotBrainParts bot = BotBrain::AddTo(root, *Find(root, "Model"));
  identity._aiEnemyDetector = bot.Eyes;
  if (setup.StartBot) {
    // Copies the setup's function into the callback, so the setup need not outlive this call, and
    // supplies the robot so that the identity passes only record and speed.
    identity.StartBot = [robot, start = setup.StartBot](const PlayerData& record, float speed) {
      start(*robot, record, speed);
    };
  }
  AddHealth(root);
  root.Add<PlayerCombatHandler>(PlayerCombatDesign{Find(root, "RedPowerUp"), Find(root, "BluePowerUp")});
  UpperBodySyncDesign sync;
  root.Add<UpperBodySync>(sync);
  UpperBodyAimDesign aim;
  aim._weaponRange = 9.0f;  // the weapon draws its own aim line
  root.Add<CharacterUpperBodyController>(aim).SetEnabled(false);
}

// Fills the design before adding the handler, then sets the slider and the healing effect on the
// finished component. An effect the template lacks is passed on as null.
void RobotTemplate::AddHealth(SceneObject& root) {
  PlayerHealthDesign health;
  health._lowHealthVFX = FindPart<ParticleSystem>(root, "LowHealthFX");
  health._frostCube = Find(root, "FrostCube");
  // A frost cube must have a MeshRenderer, as its material is read without a further test.
  if (health._frostCube) health._frostCubeMaterial = health._frostCube->Get<MeshRenderer>()->SharedMaterial();
  health._burningVFX = FindPart<ParticleSystem>(root, "BurnFX");
  health._onTakeDamageFX = FindPart<ParticleSystem>(root, "HitFX");
  health._immunityVFX = Find(root, "SpawnShield");
  health._frostInAudioClip = RobotVoices::FrostIn();
  health._frostOutAudioClip = RobotVoices::FrostOut();
  // Fire and ice hurt by the shared balance, as every weapon does.
  if (const Database* data = Database::Instance.Get()) {
    health._burnPowerUpSO = data->BurnPowerUpSO;
    health._frozenPowerUpSO = data->FrozenPowerUpSO;
  }
  auto& handler = root.Add<PlayerHealthHandler>(health);
  handler._healthSlider = FindPart<Slider>(root, "HealthBar");
  handler._regenerationVFX = FindPart<ParticleSystem>(root, "HealFX");
}

}  // namespace Gearvolt
