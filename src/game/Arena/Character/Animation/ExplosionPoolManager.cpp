/*
 * Spawns a destroyed robot's pieces, flings each upwards with a random lean and schedules its
 * removal. PlayExplosion starts a routine that waits out the delay, throws the head and lower body
 * chosen by type, then throws each loose part with a blast of its own. The tables and forces come
 * from the design, and nothing is kept here about pieces already thrown.
 */
#include "game/Arena/Character/Animation/ExplosionPoolManager.h"

#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Turns a force into the impulse it gives over one step: 300 * 0.02 = 6 upwards.
constexpr float PhysicsStep = 0.02f;

template <std::size_t N, class E>
const Template* Pick(const std::array<Template, N>& table, E type) {
  const auto index = static_cast<std::size_t>(type);
  // The bound is tested before the table is read. With four entries, type 4 gives null, and a
  // negative value wraps to a huge index and does too. The pointer leads into the design's table,
  // so callers must not keep it beyond the manager.
  return index < N && table[index] ? &table[index] : nullptr;
}

}  // namespace

const Template* ExplosionPoolManager::GetUpperBodyRigidbody(UpperBodyType type) const { return Pick(_heads, type); }

const Template* ExplosionPoolManager::GetLowerBodyRigidbody(LowerBodyType type) const {
  return Pick(_lowerBodies, type);
}

void ExplosionPoolManager::PlayExplosion(Vector3 spawnPosition, float delay, UpperBodyType upperBody,
                                         LowerBodyType lowerBody) {
  StartRoutine(Explode(spawnPosition, delay, upperBody, lowerBody));
}

// Parameters are taken by value because the routine may still be waiting after its caller has
// returned.
Routine ExplosionPoolManager::Explode(Vector3 spawnPosition, float delay, UpperBodyType upperBody,
                                      LowerBodyType lowerBody) {
  if (delay > 0.0f) co_await Seconds(delay);
  if (const Template* head = GetUpperBodyRigidbody(upperBody)) Throw(*head, spawnPosition);
  if (const Template* body = GetLowerBodyRigidbody(lowerBody)) Throw(*body, spawnPosition);
  for (const Template& part : _explodableParts) {
    Throw(part, spawnPosition);
    // Blasts belong to the loose parts alone: three parts give three blasts, and an empty list
    // gives none, even when a head is thrown.
    Blast(spawnPosition);
  }
}

void ExplosionPoolManager::Throw(const Template& part, Vector3 at) {
  SceneObject& piece = GetWorld().Instantiate(part, "Wreck", at, IdentityRotation);
  Random& chance = GetWorld().Chance();
  // Despite the field's name these are sideways forces, not degrees. At 30 against 300 upwards a
  // piece leans at most about 5.7 degrees along each axis.
  const float a = chance.Range(-_explosionAngle, _explosionAngle);
  const float b = chance.Range(-_explosionAngle, _explosionAngle);
  if (auto* body = piece.Get<RigidBody>())
    body->AddForce(Vector3{a, _explosionForce, b} * PhysicsStep, ForceMode::Impulse);
  // Scheduled even for a piece without a RigidBody, which gets no push but is still cleared away.
  GetWorld().Destroy(piece, _wreckSeconds);
}

void ExplosionPoolManager::Blast(Vector3 at) {
  if (!_explosionFX) return;
  GetWorld().Destroy(GetWorld().Instantiate(_explosionFX, "Blast", at, IdentityRotation), _wreckSeconds);
}

}  // namespace Gearvolt
