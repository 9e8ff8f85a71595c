/*
 * Wears a prop's health down through hits and collisions, then breaks it into flying debris.
 * Damage counts only on the copy that decides; that copy breaks first and then sets the synced
 * flag, whose change makes the other copies break too. Break can be reached by several paths, so
 * its own flag lets the effects run once. From there each piece moves by its own Update, apart
 * from the prop.
 */
#include "game/Arena/Features/DestructableObject.h"

#include <algorithm>

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

bool DestructableObject::Decides() const {
  const NetworkManager* manager = Manager();
  if (!manager || !manager->IsListening()) return true;
  return manager->IsServer();
}

void DestructableObject::OnNetworkSpawn() {
  // For a late joiner the flag may already be true, with no change left to hear, so the value is
  // read as well as listened to.
  if (IsDestructedSync.Value()) Break();
  Listen(IsDestructedSync.OnValueChanged, &DestructableObject::OnDestructedChanged);
}

void DestructableObject::TakeDamage(int damage, int) {
  if (!Decides() || _isDestructedAlready) return;
  const int health = _health - damage;
  // Health stays within 0 and _maxHealth: 20 less 25 gives 0, and negative damage cannot lift it
  // above the maximum.
  _health = health < 0 ? 0 : std::min(health, _maxHealth);
  if (_health == 0) Destruct();
}

void DestructableObject::OnCollisionEnter(const Collision& collision) {
  if (collision.RelativeSpeed() >= RamSpeed) TakeDamage(RamDamage, PropUniqueId);
}

void DestructableObject::Destruct() {
  if (_isDestructedAlready || !Decides()) return;
  _health = 0;
  Break();
  if (IsSpawned() && IsServer()) IsDestructedSync = true;
}

void DestructableObject::OnDestructedChanged(bool, bool current) {
  if (current) Break();
}

void DestructableObject::Break() {
  if (_isDestructedAlready) return;
  _isDestructedAlready = true;
  _health = 0;
  _onExplode.Invoke();
  for (Collider* collider : Object().GetAll<Collider>()) collider->SetEnabled(false);
  if (ParticleSystem* blast = _explosionFX.Get()) blast->Play();
  for (const Handle<SceneObject>& whole : _healthMeshObjects) {
    if (SceneObject* part = whole.Get()) part->SetActive(false);
  }
  Random& chance = GetWorld().Chance();
  for (const Handle<SceneObject>& piece : _explosionMeshObjects) {
    SceneObject* part = piece.Get();
    if (!part) continue;
    part->GetTransform().SetParent(nullptr, true);
    // The lift of 0.5 gives a piece lying exactly at the prop's position a direction, straight up,
    // where normalizing a zero vector would give none.
    const Vector3 out =
        glm::normalize(part->GetTransform().Position() - GetTransform().Position() + Vector3{0, 0.5f, 0});
    part->Add<DebrisPiece>(out * chance.Range(3.0f, 6.0f) + Vector3{0.0f, chance.Range(3.0f, 6.0f), 0.0f},
                           Vector3{chance.Range(-400.0f, 400.0f), chance.Range(-400.0f, 400.0f), 0.0f});
    part->SetActive(true);
  }
}

void DebrisPiece::Update() {
  const float seconds = GetWorld().Time().DeltaTime;
  Transform& at = GetTransform();
  _age += seconds;
  if (!_landed) {
    _velocity.y += Gravity * seconds;
    Vector3 next = at.Position() + _velocity * seconds;
    at.SetRotation(at.Rotation() * FromEuler(_spin * seconds));
    if (next.y <= _floor) {
      next.y = _floor;
      _landed = true;
    }
    at.SetPosition(next);
    return;
  }
  // Age runs from the break, not the landing: a piece down after 1 second lies still until 1.6,
  // then sinks about 0.7 units in 2 seconds and is destroyed.
  if (_age < RestSeconds) return;
  at.SetPosition(at.Position() - Vector3{0.0f, SinkSpeed * seconds, 0.0f});
  if (_age > RestSeconds + 2.0f) GetWorld().Destroy(Object());
}

}  // namespace Gearvolt
