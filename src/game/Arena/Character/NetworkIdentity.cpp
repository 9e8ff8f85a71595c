/*
 * Turns a freshly spawned robot into the right kind for this peer: local player, remote human or
 * bot. OnNetworkSpawn dresses and names it from its record, then InitializePlayer switches on the
 * controls, colliders, layers and markers of its role, at once if the game is running or else when
 * the start countdown ends. OnGameStarted completes what had to wait for the start. The shared
 * game state comes through Links(), whose callbacks may be empty and are tested before some calls.
 * Other robots' ally or enemy look depends on the local player's team.
 */
#include "game/Arena/Character/NetworkIdentity.h"

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/NetworkClientTransform.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (SceneObject* target = object.Get()) target->SetActive(active);
}

void Play(const Handle<ParticleSystem>& effect) {
  if (ParticleSystem* target = effect.Get()) target->Play();
}

// One empty set that lives for the whole program, so Links() can return a reference even before
// any links are given.
const RobotLinks& NoLinks() {
  static const RobotLinks none;
  return none;
}

}  // namespace

bool NetworkIdentity::IsLocalPlayer() const {
  // A server that is no client has no local player, whatever its ids say, so IsClient is tested
  // first.
  return IsClient() && GetUniqueID() == static_cast<std::int32_t>(LocalClientId());
}

const RobotLinks& NetworkIdentity::Links() const { return _links ? *_links : NoLinks(); }

// False in every mode but team deathmatch, so elsewhere all other robots are marked as enemies.
bool NetworkIdentity::IsAlly() const {
  const RobotLinks& links = Links();
  return links.CurrentMode() == GameMode::TeamDeathmatch && links.LocalPlayerTeam &&
         Record().Team == links.LocalPlayerTeam();
}

void NetworkIdentity::Awake() {
  _combat = Get<PlayerCombatHandler>();
  _tpController = Get<DriveKit::ThirdPersonController>();
  _playerInput = Get<DriveKit::DriveKitInputs>();
  _characterController = Get<CharacterController>();
  _box = Get<BoxCollider>();
  ListenWhileEnabled(GameEvents::OnGameStarted, &NetworkIdentity::OnGameStarted);
  ListenWhileEnabled(GameEvents::OnGameOver, &NetworkIdentity::ClosePlayer);
  ListenWhileEnabled(GameplayEvents::OnKingStateChanged, &NetworkIdentity::CheckKingState);
  ListenWhileEnabled(OnGameStartCountdownEnd, &NetworkIdentity::InitializePlayer);
}

void NetworkIdentity::OnNetworkSpawn() {
  SetCustomizeData();
  if (CustomizeViewManager.ApplyPaint) CustomizeViewManager.ApplyPaint(Record().Paint);
  if (InitWeapon) InitWeapon(Record());
  ShowName();
  // A robot that joins a running game has missed the countdown event, so it is set up here.
  if (Links().GameStarted()) InitializePlayer();
  if (IsLocalPlayer()) {
    if (Links().SetLocalPlayerTeam) Links().SetLocalPlayerTeam(Record().Team);
    if (_tpController)
      _tpController->MoveSpeed = Links().StatsOf(Record().Lowerbody, Record().LowerBodyLevel).MoveSpeed;
    if (Label* name = _nameWorldTxt.Get()) name->Tint = _localPlayerTextColor;
    if (SceneObject* root = _cameraRoot.Get(); root && Links().FollowWithCamera) {
      Links().FollowWithCamera(root->GetTransform());
    }
  }
  // Raised last, so that listeners receive a robot already dressed, armed and named.
  GameplayEvents::OnPlayerSpawn.Raise(this);
}

void NetworkIdentity::OnNetworkDespawn() { GameplayEvents::OnPlayerDeadIdentity.Raise(this); }

void NetworkIdentity::ShowName() {
  if (Label* name = _nameWorldTxt.Get())
    name->Text = StringExtensions::GetDisplayNameFromUsername(Record().DisplayName);
}

void NetworkIdentity::InitializePlayer() {
  CheckKingState(Links().King());
  Play(_characterSpawnVFX);
  ShowName();
  // Must come before the bot check and SetUpRole, which both read it; OnGameStarted relies on it
  // later too.
  _isAI = Record().IsAI;
  // Before the start a bot is left idle here, and OnGameStarted sets it going.
  if (IsServer() && _isAI && Links().GameStarted()) SetUpBot();
  if (!IsLocalPlayer()) SetUpRemote();
  SetUpRole();
  SetActive(_ammoSlider, IsLocalPlayer());
  // Movement and input below belong to the local player alone; on other copies they would answer
  // this peer's controls.
  if (!IsLocalPlayer()) return;
  if (_tpController) _tpController->SetEnabled(true);
  if (_playerInput) _playerInput->SetEnabled(true);
  for (const Handle<SceneObject>& object : _objectToEnable) SetActive(object, true);
}

void NetworkIdentity::SetUpBot() {
  if (StartBot) StartBot(Record(), Links().StatsOf(Record().Lowerbody, Record().LowerBodyLevel).MoveSpeed);
  if (_characterController) _characterController->SetEnabled(false);
  SetActive(_aiEnemyDetector, true);
}

// Covers every robot this peer does not play, bots included. On a server that is no client that
// means all of them.
void NetworkIdentity::SetUpRemote() {
  if (_box) {
    _box->IsTrigger = true;
    _box->SetEnabled(true);
  }
  const bool ally = IsAlly();
  SetActive(ally ? _allieIndicatorFX : _enemyIndicatorFX, true);
  if (Slider* health = _filledHealthImg.Get()) health->Fill = ally ? _alliedFilledHealth : _enemyFilledHealth;
  if (Label* name = _nameWorldTxt.Get()) name->Tint = ally ? _alliedPlayerTextColor : _enemyPlayerTextColor;
}

// Runs after SetUpRemote, so a remote human's name ends in _remotePlayerNameColor, while a bot
// returns early and keeps its ally or enemy tint.
void NetworkIdentity::SetUpRole() {
  if (_isAI) {
    Object().Name = "AI";
    return;
  }
  // Also switched on for remote humans; the controller's own LateUpdate leaves their bodies alone.
  if (auto* aim = Get<CharacterUpperBodyController>()) aim->SetEnabled(true);
  if (IsLocalPlayer()) {
    SetUpLocalPlayer();
    return;
  }
  if (_box) {
    _box->IsTrigger = true;
    _box->SetEnabled(true);
  }
  Object().Layer = RemotePlayerLayer;
  if (Label* name = _nameWorldTxt.Get()) name->Tint = _remotePlayerNameColor;
}

void NetworkIdentity::SetUpLocalPlayer() {
  // Before the start the input canvas stays hidden, and OnGameStarted shows it.
  if (Links().GameStarted()) SetActive(_canvasInput, true);
  SetActive(_characterIndicatorLocalPlayerFX, true);
  GameplayEvents::OnLocalPlayerRespawn.Raise();
  Object().Layer = LocalPlayerLayer;
  Object().Name = "LocalPlayer";
  if (_characterController) _characterController->SetEnabled(true);
}

void NetworkIdentity::OnGameStarted() {
  // Needs _isAI from InitializePlayer. A bot initialised only after the start is set going there
  // instead.
  if (IsServer() && _isAI && Links().GameStarted()) {
    if (StartBot) StartBot(Record(), Links().StatsOf(Record().Lowerbody, Record().LowerBodyLevel).MoveSpeed);
    if (_box) {
      _box->IsTrigger = true;
      _box->SetEnabled(true);
    }
    if (_characterController) _characterController->SetEnabled(false);
    SetActive(_aiEnemyDetector, true);
  }
  if (IsLocalPlayer()) SetActive(_canvasInput, true);
}

void NetworkIdentity::ClosePlayer() {
  GetWorld().Destroy(Object(), 4.0f);
  SetActive(_playerInputUI, false);
}

// Every robot hears of each change and compares the id with its own, so the old king loses the
// crown as the new one gains it.
void NetworkIdentity::CheckKingState(int kingID) { SetActive(_kingCrown, kingID == GetUniqueID()); }

void NetworkIdentity::Teleport(Vector3 teleportPosition) {
  StartRoutine(PortalTrail());
  // A bot's controller stays off: its brain drives it.
  const bool toggle = IsClient() && _characterController && _characterController->Enabled();
  if (toggle) _characterController->SetEnabled(false);
  auto* pose = Get<NetworkClientTransform>();
  // The peer with authority jumps through the network transform, which carries the pose to the
  // others. Any other peer just moves its own copy.
  if (pose && pose->IsAuthority()) {
    pose->Teleport(teleportPosition, GetTransform().Rotation());
  } else {
    GetTransform().SetPosition(teleportPosition);
  }
  GameplayEvents::OnSomeoneEnterPortal.Raise();
  if (toggle) _characterController->SetEnabled(true);
  Play(_teleportFX);
}

// Keeps the movement effect off during the jump and for _movementFXPortalDelay seconds after the
// routine starts.
Routine NetworkIdentity::PortalTrail() {
  SetActive(_movementFX, false);
  co_await Seconds(_movementFXPortalDelay);
  SetActive(_movementFX, true);
}

}  // namespace Gearvolt
