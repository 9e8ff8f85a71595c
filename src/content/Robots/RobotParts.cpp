/*
 * Keeps one table of part models for each kind of part and answers an enumeration value with the
 * entry at that index. The order of the entries is therefore the contract: a new type needs its
 * entry at the position of its value. Each table is built on the first request and lives until the
 * program ends, so the returned references stay valid. Entries combine a sketch function with
 * named points where other parts, shots or shells attach.
 */
#include "content/Robots/RobotParts.h"

#include "content/Robots/PartSketches.h"

namespace Gearvolt {
namespace {

using P = PartSketches;
using R = RobotPoints;

// Falls back to the first entry: with six weapons, 6 and -1 both give 0. The sign is tested before
// the cast, since -1 as an unsigned size would be huge. The tables must not be empty, or at()
// would throw on that 0.
std::size_t IndexOf(int value, std::size_t count) {
  return value >= 0 && static_cast<std::size_t>(value) < count ? static_cast<std::size_t>(value) : 0;
}

/// The sockets every lower body offers, level with its torso.
std::vector<Locator> Sockets() {
  // Heights are measured from the common deck, the same for all bodies, so any head, weapon or
  // backpack fits any of them.
  const float deck = P::DeckHeight;
  return {{R::HeadSocket, {0.0f, deck, 0.0f}},
          {R::WeaponSocket, {0.0f, deck - 0.24f, 0.05f}},
          {R::BackpackSocket, {0.0f, deck - 0.22f, -0.32f}}};
}

std::vector<PartModel> MakeLowerBodies() {
  std::vector<PartModel> bodies;
  bodies.emplace_back("Armored", &P::Armored, Sockets());
  // Applies to the entry just added, so it must directly follow it. The treads are a piece of
  // their own, with the material by which RobotTemplate finds what to scroll.
  bodies.back().With(R::Treads, Vector3{0.0f}, &P::ArmoredTreads, RobotPaints::TreadMaterial());
  bodies.emplace_back("BigFoot", &P::BigFoot, Sockets());
  bodies.emplace_back("Mars", &P::Mars, Sockets());
  bodies.emplace_back("Triangle", &P::Triangle, Sockets());
  bodies.back().With(R::Treads, Vector3{0.0f}, &P::TriangleTreads, RobotPaints::TreadMaterial());
  bodies.emplace_back("Matrix", &P::Matrix, Sockets());
  bodies.emplace_back("Tachi", &P::Tachi, Sockets());
  return bodies;
}

/// A point on each side of the weapon, at the same height and depth.
std::vector<Locator> Pair(const char* right, const char* left, Vector3 at, Vector3 rotation = Vector3{0.0f}) {
  // Only x is mirrored; both sides get the same rotation. That suits a pitch, but a yaw of 90
  // would turn both sides the same way, so the minigun's shell ports are written out with 90 and
  // -90.
  return {{right, at, rotation}, {left, {-at.x, at.y, at.z}, rotation}};
}

std::vector<Locator> Join(std::vector<Locator> a, const std::vector<Locator>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<PartModel> MakeWeapons() {
  std::vector<PartModel> weapons;
  // In WeaponType order: minigun, cannon, baseball, missiles, boxer, lightning.
  weapons.emplace_back("Minigun", &P::Minigun,
                       Join(Pair(R::MuzzleRight, R::MuzzleLeft, {0.62f, 0.0f, 0.76f}),
                            {{R::ShellRight, {0.76f, 0.06f, 0.1f}, {0.0f, 90.0f, 0.0f}},
                             {R::ShellLeft, {-0.76f, 0.06f, 0.1f}, {0.0f, -90.0f, 0.0f}}}));
  // Barrels are separate pieces with their own origin, in line with the muzzles at x 0.62 and 0.46
  // behind them.
  weapons.back().With(R::BarrelsRight, {0.62f, 0.0f, 0.3f}, &P::MinigunBarrels);
  weapons.back().With(R::BarrelsLeft, {-0.62f, 0.0f, 0.3f}, &P::MinigunBarrels);
  weapons.emplace_back("Cannon", &P::Cannon, Pair(R::MuzzleRight, R::MuzzleLeft, {0.64f, 0.0f, 0.5f}));
  // The bat hits with the thick of its barrel.
  const Vector3 sweetSpot{P::BatHold().ToMatrix() * Vector4{0.0f, 0.9f, 0.0f, 1.0f}};
  // The point is taken through the same hold as the bat, with a w of 1 so that the hold's offset
  // counts as well as its rotation. Changing the hold moves the hit point along.
  weapons.emplace_back("Baseball", &P::Bat, std::vector<Locator>{{R::HitPoint, sweetSpot}});
  weapons.emplace_back("MultipleMissiles", &P::Mortar,
                       Pair(R::LauncherRight, R::LauncherLeft, {0.66f, 0.22f, 0.14f}, {-65.0f, 0.0f, 0.0f}));
  weapons.emplace_back("Boxer", &P::BoxerMount, std::vector<Locator>{{R::HitPoint, {0.0f, 0.0f, 0.75f}}});
  // The gloves are pieces apart from the mount, so each can be moved alone.
  weapons.back().With(R::GloveRight, {0.6f, 0.0f, 0.38f}, &P::GloveRight);
  weapons.back().With(R::GloveLeft, {-0.6f, 0.0f, 0.38f}, &P::GloveLeft);
  weapons.emplace_back("Lightning", &P::Lightning, Pair(R::BoltRight, R::BoltLeft, {0.62f, 0.42f, 0.0f}));
  return weapons;
}

// In UpperBodyType order.
std::vector<PartModel> MakeHeads() {
  std::vector<PartModel> heads;
  heads.emplace_back("Cyclops", &P::Cyclops);
  heads.emplace_back("BoxHead", &P::BoxHead);
  heads.emplace_back("Chicken", &P::Chicken);
  heads.emplace_back("CyberCat", &P::CyberCat);
  return heads;
}

// In EquipmentType order.
std::vector<PartModel> MakeBackpacks() {
  std::vector<PartModel> packs;
  packs.emplace_back("MedicalTank", &P::MedicalTank);
  packs.emplace_back("Boosters", &P::Boosters);
  packs.emplace_back("ShieldDish", &P::ShieldDish);
  packs.emplace_back("PowerCell", &P::PowerCell);
  packs.emplace_back("MineRack", &P::MineRack);
  return packs;
}

}  // namespace

const PartModel& RobotParts::Head(UpperBodyType type) {
  static const std::vector<PartModel> heads = MakeHeads();
  return heads.at(IndexOf(static_cast<int>(type), heads.size()));
}

const PartModel& RobotParts::LowerBody(LowerBodyType type) {
  static const std::vector<PartModel> bodies = MakeLowerBodies();
  return bodies.at(IndexOf(static_cast<int>(type), bodies.size()));
}

const PartModel& RobotParts::Weapon(WeaponType type) {
  static const std::vector<PartModel> weapons = MakeWeapons();
  return weapons.at(IndexOf(static_cast<int>(type), weapons.size()));
}

// A value outside the table gives the medical tank, so callers wanting no backpack must test for
// None first, as RobotModel::Spawn does.
const PartModel& RobotParts::Backpack(EquipmentType type) {
  static const std::vector<PartModel> packs = MakeBackpacks();
  return packs.at(IndexOf(static_cast<int>(type), packs.size()));
}

}  // namespace Gearvolt
