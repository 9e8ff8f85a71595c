/*
 * Gives a robot its equipment: one child object that holds an AudioSource, an EquipmentManager and
 * five items, plus the screen button whose widgets are handed to the manager. Mount fixes the
 * order, because each item fetches the AudioSource from that holder while it is being added.
 * Effects are built under the robot's root and passed to the items by pointer, and every item's
 * OnActionBegun also kicks the backpack. BuildMine is the recipe registered under MineTemplate,
 * and the mine layer is given that same name, so the two are joined only through the string.
 */
#include "content/Robots/EquipmentRigs.h"

#include "content/Arenas/PickUps.h"
#include "content/Effects/EquipmentEffects.h"
#include "content/Robots/RobotParts.h"
#include "content/Screens/Style.h"
#include "content/Sounds/Equipment/EquipmentVoices.h"
#include "game/Arena/Combat/Equipment/EquipmentItems.h"
#include "game/Arena/Combat/Equipment/EquipmentManager.h"
#include "game/Arena/Combat/Equipment/Equipment_Healer.h"
#include "game/Arena/Combat/Equipment/Mine.h"
#include "game/Data/Database.h"
#include "game/Feedback/Settings.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {
namespace {

/// The button's icons, from the icon font.
constexpr const char* HeartPulse = "\uF5F6";
constexpr const char* Rocket = "\uF463";
constexpr const char* ShieldIcon = "\uF498";
constexpr const char* Bolt = "\uF241";
constexpr const char* Hazard = "\uF43C";

// Returns null when the child is missing, so a caller must test the result or pass it on as
// optional.
SceneObject* Find(SceneObject& root, const char* name) {
  Transform* found = root.GetTransform().Find(name);
  return found ? &found->Object() : nullptr;
}

/// A round key with a charge ring and the item's icon, left of the aim stick.
EquipmentManagerDesign Controls(SceneObject& root) {
  EquipmentManagerDesign design;
  SceneObject* canvas = Find(root, "Controls");
  // A root without a "Controls" child still gets a manager; its design just keeps the default
  // widget pointers.
  if (!canvas) return design;
  Button& button = UiBuild::Add<Button>(*canvas, "EquipmentButton",
                                        Plate{.Face = Style::Navy.WithAlpha(0.9f),
                                              .Radius = 999.0f,
                                              .Shadow = Style::Shadow,
                                              .ShadowBlur = 10.0f,
                                              .Lip = Color::Hex(0x0B1024),
                                              .LipHeight = 6.0f});
  button.Box().Anchor({1.0f, 1.0f}).Place({-330.0f, -84.0f}, {112.0f, 112.0f});
  Image& ring = UiBuild::Add<Image>(button.Object(), "EquipmentCharge", Plate{.Face = Style::Yellow, .Radius = 999.0f});
  ring.Box().Stretch(4.0f);
  ring.Fill = FillMethod::Radial;
  ring.RingWidth = 8.0f;
  // The ring lies over the button and would take its touches; the icon is made untouchable for the
  // same reason.
  ring.Touchable = false;
  // The label starts blank because the glyph belongs to the item, which carries it as
  // _equipmentSprite.
  Label& icon = Style::Text(button.Object(), "EquipmentIcon", "", 54.0f);
  icon.Face = FontFace::Icons;
  icon.Touchable = false;
  design._equipmentButton = &button;
  design._equipmentImage = &icon;
  design._cooldownFill = &ring;
  return design;
}

/// The backpack kicks as its item goes off.
void Kick(SceneObject& root, EquipmentBase& item) {
  // The callback holds a handle, not a reference, so it can test whether the robot still exists.
  // It looks the pack up at each use, so a pack fitted after Mount is found too.
  const Handle<SceneObject> robot = &root;
  item.OnActionBegun.Add(&item, 1, [robot](const EquipmentUse&) {
    Transform* pack = robot ? robot->GetTransform().Find(RobotPoints::BackpackSocket) : nullptr;
    if (!pack) return;
    // Ends a kick that is still running, so that two punches never drive the same scale when uses
    // follow closely.
    Tweens::Kill(*pack, true);
    Tweens::PunchScale(*pack, Vector3(0.35f), 0.45f, 6);
  });
}

template <class T>
T& Item(SceneObject& holder, SceneObject& root, EquipmentDesign design) {
  // The design is taken by value, so this write changes only the local copy. The holder must
  // already have its AudioSource, which all five items share.
  design._actionSFX = holder.Get<AudioSource>();
  T& item = holder.Add<T>(design);
  Kick(root, item);
  return item;
}

void AddItems(SceneObject& holder, SceneObject& root) {
  // HealRadius goes to both the effect and the healer, so the area drawn matches the area healed.
  // Change the constant, not one of the two uses.
  auto& healer = Item<Equipment_Healer>(holder, root,
                                        {.CooldownTime = 14.0f,
                                         .Duration = 5.0f,
                                         ._equipmentSprite = HeartPulse,
                                         ._iconColor = EquipmentEffects::HealGreen,
                                         ._actionFX = &EquipmentEffects::HealArea(root, EquipmentRigs::HealRadius),
                                         ._actionClip = EquipmentVoices::HealClip()});
  healer._healRadius = EquipmentRigs::HealRadius;
  // HealArea was built while the design above was filled in, so this path can be found only after
  // that call. If there is no such child, healing goes on without the burst.
  if (Transform* pulse = root.GetTransform().Find("HealArea/Pulse")) {
    healer.OnHealPulse.Add(*pulse->Object().Get<ParticleSystem>(),
                           std::function<void(ParticleSystem&)>([](ParticleSystem& burst) { burst.Play(); }));
  }
  // Duration is not set here or for the shield, so both keep the default from EquipmentDesign.
  Item<Equipment_SpeedUp>(holder, root,
                          {.CooldownTime = 8.0f,
                           ._equipmentSprite = Rocket,
                           ._iconColor = EquipmentEffects::DashGold,
                           ._actionFX = &EquipmentEffects::DashJets(root),
                           ._actionClip = EquipmentVoices::DashClip()});
  Item<Equipment_Shield>(holder, root,
                         {.CooldownTime = 12.0f,
                          ._equipmentSprite = ShieldIcon,
                          ._iconColor = EquipmentEffects::ShieldBlue,
                          ._actionFX = &EquipmentEffects::ShieldDome(root),
                          ._actionClip = EquipmentVoices::ShieldClip()});
  // Item returns the new component, which lets the field that only this type has be set after
  // construction. The "LocalRing" child has to exist before Mount runs, or the indicator is null.
  Item<Equipment_PowerUp>(holder, root,
                          {.CooldownTime = 14.0f,
                           .Duration = 5.0f,
                           ._equipmentSprite = Bolt,
                           ._iconColor = EquipmentEffects::BoostRed,
                           ._actionFX = &EquipmentEffects::BoostAura(root),
                           ._actionClip = EquipmentVoices::BoostClip()})
      ._localPlayerIndicator = Find(root, "LocalRing");
  // No action effect or clip is given: the drop sound sits on the mine itself, in BuildMine.
  Item<Equipment_Miner>(
      holder, root,
      {.CooldownTime = 6.0f, .Duration = 0.5f, ._equipmentSprite = Hazard, ._iconColor = Color::Hex(0xFF8A3D)})
      ._mine = EquipmentRigs::MineTemplate;
}

// Falls back to level 1 when there is no PlayerDataManager, so items still have a level to work
// with.
int DeviceLevel(EquipmentType item) {
  const PlayerDataManager* levels = PlayerDataManager::Instance.Get();
  return levels ? levels->LevelOf(item) : 1;
}

}  // namespace

void EquipmentRigs::Mount(SceneObject& root) {
  // A world without a NetworkManager skips the registration, and the robot is still equipped.
  if (NetworkManager* network = NetworkManager::For(root.GetWorld()))
    network->RegisterTemplate(MineTemplate, BuildMine);
  SceneObject& holder = root.GetWorld().Create("Equipment", &root.GetTransform());
  holder.Add<AudioSource>(
      AudioSourceDesign{._playOnAwake = false, ._spatialBlend = 1.0f, ._minDistance = 5.0f, ._maxDistance = 60.0f});
  EquipmentManagerDesign design = Controls(root);
  design.DeviceLevel = DeviceLevel;
  // Tables points into the Database instance and copies nothing, so the database must outlive the
  // manager. Without a database it is null.
  const Database* data = Database::Instance.Get();
  design.Tables = data ? &data->Data_Equipment : nullptr;
  holder.Add<EquipmentManager>(design);
  AddItems(holder, root);
}

void EquipmentRigs::BuildMine(SceneObject& root) {
  PickUps::OnPickUpLayer(root);
  root.Add<NetworkObject>();
  // The trigger reports overlaps without blocking movement. Its radius of 0.7 is much smaller than
  // the blast radius of 3.2 set below, so a mine set off by one robot can reach others nearby.
  root.Add<SphereCollider>(SphereColliderDesign{.Radius = 0.7f, .IsTrigger = true});
  // Kinematic, so forces and gravity do not move the mine from where it was laid.
  root.Add<RigidBody>(RigidBodyDesign{.IsKinematic = true});
  std::shared_ptr<Material> body = EquipmentEffects::MineBody(root);
  // Both lights are built on every mine and handed to Mine as its own and enemy looks; nothing
  // here decides which one shows.
  SceneObject& own = EquipmentEffects::MineLight(root, "OwnLight", EquipmentEffects::HealGreen);
  SceneObject& enemy = EquipmentEffects::MineLight(root, "EnemyLight", Color::Hex(0xFF4D5E));
  // The volume is worked out once, as the mine is built: an SFX_Volume of 0.5 gives 0.4.
  root.Add<AudioSource>(AudioSourceDesign{._clip = EquipmentVoices::MineDropClip(),
                                          ._volume = 0.8f * Settings::SFX_Volume,
                                          ._spatialBlend = 1.0f,
                                          ._minDistance = 5.0f,
                                          ._maxDistance = 50.0f});
  // MineBlast is passed uncalled, unlike the item effects, which are built up front. The material
  // is moved because this is its last use.
  root.Add<Mine>({._explosionRadius = 3.2f,
                  ._explosionFX = &EquipmentEffects::MineBlast,
                  ._material = std::move(body),
                  ._ownLook = &own,
                  ._enemyLook = &enemy});
}

}  // namespace Gearvolt
