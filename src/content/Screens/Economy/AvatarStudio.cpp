/*
 * Films every avatar portrait into its own render texture, in a row of booths far below the arena,
 * so that interface images can show them by id. AvatarStudio builds the booths once for a first
 * canvas, and ShowPortraitsOn adds further canvases to the watch list. Each frame PortraitCameras
 * looks through those canvases and leaves on just the cameras whose picture is in view.
 */
#include <set>

#include "content/Robots/AvatarPortraits.h"
#include "content/Screens/Economy/EconomyScreens.h"
#include "platform/Graphics/MeshRenderer.h"

namespace Gearvolt {
namespace {

// Avatar i has the id FirstPortraitImage + i. Portrait and StagePortrait both build it that way
// and Mark takes it apart, so the three must agree.
constexpr std::uint32_t FirstPortraitImage = 0x41560000;  // image ids of the portraits
constexpr int PortraitPixels = 256;
/// Far below the arena floor and out of every other camera's reach.
constexpr Vector3 StudioOrigin{0.0f, -2000.0f, 0.0f};
constexpr float StudioSpacing = 25.0f;

Transform& RootOf(Transform& transform) {
  Transform* at = &transform;
  while (at->Parent()) at = at->Parent();
  return *at;
}

/// Draws each portrait only while some image on one of the canvases shows it.
class PortraitCameras final : public Component {
 public:
  // The place in this list is the avatar's number, so the order must not change.
  std::vector<Handle<Camera>> Cameras;
  std::vector<Handle<SceneObject>> Canvases;

 protected:
  void LateUpdate() override {
    std::vector<bool> shown(Cameras.size(), false);
    for (const Handle<SceneObject>& canvas : Canvases) {
      // A canvas that is gone or inactive is skipped, so its portraits cost no drawing.
      if (canvas && canvas->ActiveInHierarchy()) Mark(*canvas, shown);
    }
    for (std::size_t i = 0; i < Cameras.size(); ++i) {
      if (Cameras[i]) Cameras[i]->SetEnabled(shown[i]);
    }
  }

 private:
  static void Mark(SceneObject& canvas, std::vector<bool>& shown) {
    for (Image* image : canvas.GetAllInChildren<Image>()) {
      // Unsigned on purpose: an id below the base wraps round to a huge number, as 0xAD01 becomes
      // 0xBEAAAD01, and fails the size test like one that is too high.
      const std::uint32_t index = image->Texture.Id - FirstPortraitImage;
      if (image->Texture.Source == TextureRef::Kind::Image && index < shown.size() && image->Box().Shown()) {
        shown[index] = true;
      }
    }
  }
};

/// Stages one portrait and moves everything it made to its own place in the studio.
Camera& StagePortrait(World& world, Transform& studio, int index) {
  // Stage returns just its camera, so the roots that had meshes before it ran are noted and any
  // new ones after it are taken as its work.
  std::set<Transform*> before;
  for (MeshRenderer* renderer : world.FindAll<MeshRenderer>(true)) before.insert(&RootOf(renderer->GetTransform()));
  Camera& camera = AvatarPortraits::Stage(world, index);
  std::set<Transform*> made{&RootOf(camera.GetTransform())};
  for (MeshRenderer* renderer : world.FindAll<MeshRenderer>(true)) {
    Transform& root = RootOf(renderer->GetTransform());
    // Leaves out the studio itself, which would otherwise be hung under its own booth.
    if (!before.count(&root) && &root != &studio) made.insert(&root);
  }
  SceneObject& booth = world.Create("Booth_" + std::to_string(index), &studio);
  booth.GetTransform().SetLocalPosition({StudioSpacing * static_cast<float>(index), 0.0f, 0.0f});
  // With false the pieces keep their local placing and so move along with the booth.
  for (Transform* root : made) root->SetParent(&booth.GetTransform(), false);
  camera.Target = std::make_shared<RenderTexture>(
      RenderTexture{PortraitPixels, PortraitPixels, FirstPortraitImage + static_cast<std::uint32_t>(index)});
  camera.Post.DepthOfField = false;
  return camera;
}

}  // namespace

TextureRef EconomyScreens::Portrait(int avatar) {
  return {TextureRef::Kind::Image, FirstPortraitImage + static_cast<std::uint32_t>(avatar)};
}

void EconomyScreens::AvatarStudio(World& world, SceneObject& canvas) {
  SceneObject& studio = world.Create("AvatarStudio");
  studio.GetTransform().SetLocalPosition(StudioOrigin);
  auto& cameras = studio.Add<PortraitCameras>();
  cameras.Canvases.emplace_back(&canvas);
  for (int i = 0; i < AvatarPortraits::Count(); ++i)
    cameras.Cameras.emplace_back(&StagePortrait(world, studio.GetTransform(), i));
}

void EconomyScreens::ShowPortraitsOn(World& world, SceneObject& canvas) {
  // Reaches studios that exist already, so AvatarStudio has to run first.
  for (PortraitCameras* cameras : world.FindAll<PortraitCameras>(true)) cameras->Canvases.emplace_back(&canvas);
}

}  // namespace Gearvolt
