/*
 * Collects the renderers a camera can see into draw batches and checks what is dropped, grouped,
 * ordered and given a blob shadow. The fixture fills a world with boxes and calls Collect, after
 * which the tests read the counters and the lists. Batches hold no instances themselves: each
 * names a range of the shared Instances array through First and Count.
 */
#include "platform/Graphics/RenderList.h"

#include <gtest/gtest.h>

#include "platform/Graphics/MeshKit.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A world with a camera at the origin looking along +Z, and helpers to place unit boxes.
class RenderListTest : public ::testing::Test {
 protected:
  RenderListTest() { _camera = &_world.Create("Camera").Add<Camera>(); }

  // Boxes made without a material or mesh share the fixture's own, which is what lets them fall
  // into one batch.
  MeshRenderer& Box(Vector3 at, std::shared_ptr<Material> material = nullptr,
                    std::shared_ptr<MeshAsset> mesh = nullptr) {
    SceneObject& object = _world.Create("Box");
    object.GetTransform().SetPosition(at);
    return object.Add<MeshRenderer>(mesh ? mesh : _box, material ? material : _paint);
  }

  // With the last argument true, renderers set to Cast receive a blob as well as those set to
  // Blob; the blob test passes false to tell the two apart.
  void Collect() { _list.Collect(*_camera, 16.0f / 9.0f, true); }

  World _world;
  Camera* _camera = nullptr;
  RenderList _list;
  std::shared_ptr<MeshAsset> _box = MeshAsset::Make([] { return MeshKit::Box({1, 1, 1}); });
  std::shared_ptr<Material> _paint = Material::Make(Color::Hex(0x3DDC84));
};

TEST_F(RenderListTest, DropsWhatLiesOutsideTheView) {
  Box({0, 0, 10});     // straight ahead
  Box({6.9f, 0, 10});  // its left edge pokes into the view
  Box({0, 0, -5});     // behind the camera
  Box({40, 0, 10});    // far to the right
  Box({0, 0, 400});    // past the far plane
  Box({0, 30, 10});    // high above
  Collect();
  EXPECT_EQ(_list.Visible, 2);
  EXPECT_EQ(_list.Culled, 4);
  ASSERT_EQ(_list.Instances.size(), 2u);
  // Column 3 of a glm matrix holds the translation, so this z is the depth at which the box was
  // placed.
  for (const DrawInstance& instance : _list.Instances) EXPECT_FLOAT_EQ(instance.Model[3].z, 10.0f);
}

TEST_F(RenderListTest, LikeMeshesWithOneMaterialShareABatch) {
  // A grid of six columns and five rows. With the sphere added later there are 30 + 1 = 31 opaque
  // instances in two batches, because the sphere has the same material but another mesh.
  for (int i = 0; i < 30; ++i) Box({static_cast<float>(i % 6) - 3.0f, static_cast<float>(i / 6) - 2.0f, 20.0f});
  auto glass = Material::Make(Color::Hex(0x3FA9FF, 0.5f));
  glass->Blend = BlendMode::Transparent;
  Box({0, 0, 8}, glass);
  Box({0, 0, 12}, glass);
  Box({1, 0, 15}, nullptr, MeshAsset::Make([] { return MeshKit::Sphere(0.5f); }));
  Collect();
  ASSERT_EQ(_list.Opaque.size(), 2u);
  EXPECT_EQ(_list.Opaque[0].Count + _list.Opaque[1].Count, 31u);
  // Transparent ones draw one by one, the farthest first.
  ASSERT_EQ(_list.Transparent.size(), 1u);
  ASSERT_EQ(_list.Transparent[0].Count, 2u);
  EXPECT_FLOAT_EQ(_list.Instances[_list.Transparent[0].First].Model[3].z, 12.0f);
}

TEST_F(RenderListTest, SkipsHiddenLayersAndDisabledRenderers) {
  MeshRenderer& hidden = Box({0, 0, 10});
  hidden.Object().Layer = 5;
  // A layer number is a bit position in the mask, so this hides layer 5 alone.
  _camera->CullingMask = ~(1u << 5);
  Box({0, 0, 12}).SetEnabled(false);
  Box({0, 0, 14}).Object().SetActive(false);
  Collect();
  // Skipped renderers are not counted as culled either, unlike those that lie outside the view.
  EXPECT_EQ(_list.Visible + _list.Culled, 0);
}

TEST_F(RenderListTest, GivesBlobShadowsOnlyToThingsThatWantThem) {
  Box({0, 0.5f, 10}).Shadows = ShadowMode::None;
  Box({2, 0.5f, 10}).Shadows = ShadowMode::Blob;
  Box({-2, 0.5f, 10}).Shadows = ShadowMode::Cast;
  _list.Collect(*_camera, 16.0f / 9.0f, false);
  ASSERT_EQ(_list.Blobs.size(), 1u);
  EXPECT_GT(_list.Blobs[0].Position.x, 1.0f);
  // The same list is filled again and ends with two blobs rather than three, so a new Collect
  // replaces the earlier result.
  Collect();
  EXPECT_EQ(_list.Blobs.size(), 2u);
}

TEST(MeshAsset, IsBuiltOnlyWhenFirstDrawn) {
  World world;
  int builds = 0;
  auto mesh = MeshAsset::Make([&builds] {
    ++builds;
    return MeshKit::Box({1, 1, 1});
  });
  world.Create("Box").Add<MeshRenderer>(mesh, Material::Make(Color::White()));
  // A frame of the world without a Collect must not trigger the builder.
  world.Frame(0.1f);
  EXPECT_FALSE(mesh->IsBuilt());
  SceneObject& eye = world.Create("Camera");
  eye.GetTransform().SetPosition({0, 0, -5});
  RenderList list;
  list.Collect(eye.Add<Camera>(), 1.0f, true);
  list.Collect(*Camera::Main(), 1.0f, true);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(list.Visible, 1);
}

}  // namespace
}  // namespace Gearvolt
