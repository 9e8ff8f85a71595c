#pragma once
/// A world with physics and the small props that physics tests build scenes from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Physics/CharacterController.h"
#include "platform/Physics/Contacts.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// Writes every contact its object hears as "enter:Other", "stay:Other", "exit:Other".
class ContactJournal final : public Component, public TriggerListener, public CollisionListener {
 public:
  explicit ContactJournal(std::vector<std::string>& lines) : _lines(lines) {}
  void OnTriggerEnter(Collider& other) override { Note("enter:", other); }
  void OnTriggerExit(Collider& other) override { Note("exit:", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Note("hit:", *collision.Other);
    LastSpeed = collision.RelativeSpeed();
  }
  void OnCollisionExit(const Collision& collision) override { Note("left:", *collision.Other); }
  float LastSpeed = 0.0f;

 private:
  void Note(const char* what, Collider& other) { _lines.push_back(what + other.Object().Name); }
  std::vector<std::string>& _lines;
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  PhysicsWorld physics{world};
  std::vector<std::string> journal;

  SceneObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
    SceneObject& object = world.Create(name);
    object.GetTransform().SetPosition(position);
    object.Add<BoxCollider>({.Size = size, .IsTrigger = trigger});
    return object;
  }
  SceneObject& Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
    SceneObject& object = world.Create(name);
    object.GetTransform().SetPosition(position);
    object.Add<SphereCollider>({.Radius = radius, .IsTrigger = trigger});
    return object;
  }
  /// A floor whose top is at y = 0.
  SceneObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  ContactJournal& Listen(SceneObject& object) { return object.Add<ContactJournal>(journal); }
  /// Runs frames of 0.02 s, so that each holds one physics step.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(World::FixedStep);
  }
  [[nodiscard]] bool Heard(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
};

}  // namespace Gearvolt
