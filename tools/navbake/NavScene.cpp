/*
 * Builds the input for the navigation bake from either a text description or a live world. Text
 * goes line by line through a parser that fills one shared input, and the first bad line abandons
 * the whole result. A world is walked collider by collider, turning each accepted shape into a
 * world-space box or a run of triangles. Both routes leave the baking itself to the caller.
 */
#include <sstream>

#include "NavBake.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

bool ReadBox(std::istringstream& words, bool ground, NavBakeInput& input) {
  NavBox box;
  box.Ground = ground;
  words >> box.Centre.x >> box.Centre.y >> box.Centre.z >> box.Size.x >> box.Size.y >> box.Size.z;
  if (!words) return false;
  float yaw = 0.0f;
  // Yaw is optional: when no number follows the size, the extraction fails and the box keeps its
  // identity rotation.
  if (words >> yaw) box.Rotation = AngleAxis(yaw, Axis::Up);
  input.Boxes.push_back(box);
  return true;
}

bool ReadLine(const std::string& line, NavBakeInput& input) {
  // Without a '#', find gives npos and substr keeps the whole line. A blank or comment-only line
  // then yields no word and counts as success.
  std::istringstream words(line.substr(0, line.find('#')));
  std::string kind;
  if (!(words >> kind)) return true;
  NavBakeSettings& s = input.Settings;
  if (kind == "ground" || kind == "box") return ReadBox(words, kind == "ground", input);
  if (kind == "agent") return static_cast<bool>(words >> s.Agent.Radius >> s.Agent.Height >> s.Agent.Climb);
  if (kind == "cell")
    return static_cast<bool>(words >> s.CellSize >> s.CellHeight) && s.CellSize > 0 && s.CellHeight > 0;
  if (kind == "slope") return static_cast<bool>(words >> s.MaxSlope);
  return false;
}

/// A collider's box in world space: its shape's centre, its object's rotation and scale.
NavBox BoxOf(const Collider& collider, Vector3 size, bool ground) {
  const Transform& transform = collider.Object().GetTransform();
  const Vector3 scale = transform.LossyScale();
  // The offset is scaled before it is rotated, since it is in the object's own axes. The abs keeps
  // sizes positive under a mirrored scale: size 2 at scale -3 gives 6.
  return {transform.Position() + transform.Rotation() * (collider.Offset() * scale), glm::abs(size * scale),
          transform.Rotation(), ground};
}

void AddMesh(const MeshCollider& collider, NavBakeInput& input) {
  if (!collider.Mesh) return;
  const Transform& transform = collider.Object().GetTransform();
  // Expanding the indices repeats shared vertices, so every three consecutive entries form one
  // triangle, as the input expects.
  for (std::uint32_t index : collider.Mesh->Indices) {
    const Vector3 local = collider.Mesh->Vertices.at(index) + collider.Center;
    input.Triangles.push_back(transform.TransformPoint(local));
  }
}

}  // namespace

std::optional<NavBakeInput> ReadNavScene(std::string_view text, std::string& error) {
  NavBakeInput input;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!ReadLine(line, input)) {
      error = "line " + std::to_string(number) + " is not a shape or setting: " + line;
      return std::nullopt;
    }
  }
  return input;
}

NavBakeInput NavSceneOf(const World& world, LayerMask groundLayers, NavBakeSettings settings) {
  NavBakeInput input;
  input.Settings = settings;
  for (const Collider* collider : world.FindAll<Collider>()) {
    if (!collider->Enabled() || collider->Trigger() || collider->AttachedBody() ||
        collider->Motion() != ColliderMotion::Static)
      continue;
    const bool ground = (groundLayers & LayerBit(collider->Layer())) != 0;
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
      input.Boxes.push_back(BoxOf(*collider, box->Size, ground));
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
      AddMesh(*mesh, input);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
      // A sphere becomes its enclosing cube, so radius 0.5 gives sides of 1 before scaling. Round
      // shapes pass false even on a ground layer.
      input.Boxes.push_back(BoxOf(*collider, Vector3(2.0f * sphere->Radius), false));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
      input.Boxes.push_back(BoxOf(*collider, {2 * capsule->Radius, capsule->Height, 2 * capsule->Radius}, false));
    }
  }
  return input;
}

}  // namespace Gearvolt
