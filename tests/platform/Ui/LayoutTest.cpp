/*
 * Checks where rectangles end up on screen: anchoring in the safe area, stretching, scaling, list
 * and grid arrangement, and canvases projected from the 3D world. Each test builds a small scene
 * in a UiFixture, calls Layout and compares screen rectangles in pixels with values worked out by
 * hand or by an independent formula. Sizes and positions are given in units of a 1280x720
 * reference, so expected values are multiplied by the unit scale where the screen differs from it.
 * After a change to the scene, Layout is called again before results are read.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "UiFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

struct Screen {
  Vector2 Size;
  Rect Safe;
};

struct Placement {
  const char* Name;
  Vector2 Anchor;
  Vector2 Position;
};

const Screen Screens[] = {
    {{1280, 720}, {0, 0, 1280, 720}},
    {{1024, 768}, {0, 0, 1024, 768}},
    {{2340, 1080}, {96, 0, 2148, 1040}},  // a notch on the left, a home bar below
};

// Positions are offsets from the anchor point with y growing downwards, so widgets on the right or
// bottom need negative values to move inwards.
const Placement Corners[] = {
    {"TopLeft", {0, 0}, {24, 24}},       {"TopRight", {1, 0}, {-24, 24}},  {"BottomLeft", {0, 1}, {24, -24}},
    {"BottomRight", {1, 1}, {-24, -24}}, {"Centre", {0.5f, 0.5f}, {0, 0}}, {"TopMiddle", {0.5f, 0}, {0, 10}},
};

TEST(Layout, AnchoredWidgetsLandWhereTheyBelongInsideTheSafeArea) {
  for (const Screen& screen : Screens) {
    UiFixture f(screen.Size);
    f.ui.SetScreen(screen.Size, screen.Safe);
    SceneObject& canvas = f.ScreenCanvas();
    for (const Placement& p : Corners)
      UiBuild::Add<Image>(canvas, p.Name).Box().Anchor(p.Anchor).Place(p.Position, {200, 90});
    f.ui.Layout();
    // The whole 1280x720 reference must fit, so the scale is the smaller of the two ratios.
    const float s = std::min(screen.Safe.Width / 1280.0f, screen.Safe.Height / 720.0f);
    ASSERT_NEAR(f.ui.UnitScale(), s, 1e-5f);
    for (const Placement& p : Corners) {
      const Rect got = f.ui.Find(p.Name)->Box().ScreenRect();
      // The anchor serves as the pivot as well, so the same fraction picks the point in the safe
      // area and the point in the widget. For TopRight at 2340x1080 the scale is 1040 / 720 =
      // 1.444, the pivot x is 96 + 2148 - 24 * 1.444 = 2209.3, and the left edge is 200 * 1.444 =
      // 288.9 further left, at 1920.4.
      const Vector2 pivot = screen.Safe.Min() + p.Anchor * screen.Safe.Size() + p.Position * s;
      const Vector2 expected = pivot - p.Anchor * Vector2(200, 90) * s;
      EXPECT_NEAR(got.X, expected.x, 0.01f) << p.Name << " at " << screen.Size.x;
      EXPECT_NEAR(got.Y, expected.y, 0.01f) << p.Name << " at " << screen.Size.x;
      EXPECT_NEAR(got.Width, 200 * s, 0.01f);
      EXPECT_TRUE(got.Inside(screen.Safe)) << p.Name << " at " << screen.Size.x;
    }
  }
}

TEST(Layout, StretchFillsTheSafeAreaUnlessItIgnoresIt) {
  UiFixture f({2340, 1080});
  const Rect safe{96, 0, 2148, 1040};
  f.ui.SetScreen({2340, 1080}, safe);
  SceneObject& canvas = f.ScreenCanvas();
  RectTransform& inset = UiBuild::Node(canvas, "Inset").Stretch(10);
  RectTransform& backdrop = UiBuild::Node(canvas, "Backdrop").Stretch();
  backdrop.IgnoreSafeArea = true;
  f.ui.Layout();
  const float s = f.ui.UnitScale();
  // The inset of 10 units is scaled and taken off both sides, hence 20 * s from each dimension,
  // while the backdrop ignores the safe area and takes the whole screen.
  EXPECT_TRUE(Near(inset.ScreenRect(), Rect{safe.X + 10 * s, 10 * s, safe.Width - 20 * s, safe.Height - 20 * s}));
  EXPECT_TRUE(Near(backdrop.ScreenRect(), Rect{0, 0, 2340, 1080}));
}

TEST(Layout, LocalScaleShrinksAboutThePivotAndCarriesToChildren) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  RectTransform& button = UiBuild::Node(canvas, "Button").Anchor({0, 0}).Place({100, 100}, {200, 100});
  button.Pivot = {0.5f, 0.5f};
  button.Position = {200, 150};  // pivot at (200, 150): the box spans 100..300 by 100..200
  RectTransform& child = UiBuild::Node(button.Object(), "Child").Stretch();
  button.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  f.ui.Layout();
  // Half of 200x100 is 100x50, and centred on the pivot (200, 150) that starts at (200 - 50, 150 -
  // 25).
  EXPECT_TRUE(Near(button.ScreenRect(), Rect{150, 125, 100, 50}));
  EXPECT_TRUE(Near(child.ScreenRect(), button.ScreenRect()));
}

TEST(Layout, ListAndGridPlaceChildrenInSiblingOrderAndFitTheirContent) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  // The height starts at zero, so the height checked below comes wholly from FitContent.
  RectTransform& column = UiBuild::Node(canvas, "Column").Anchor({0, 0}).Place({0, 0}, {300, 0});
  auto& list = column.Object().Add<ListLayout>();
  list.Inner = {10, 20, 10, 20};
  list.Spacing = 5;
  list.FitContent = true;
  list.CrossAlign = 0;
  for (float height : {50.0f, 30.0f, 70.0f}) UiBuild::Node(column.Object(), "Item").Size = {100, height};

  RectTransform& grid = UiBuild::Node(canvas, "Grid").Anchor({0, 0}).Place({400, 0}, {330, 400});
  auto& cells = grid.Object().Add<GridLayout>();
  cells.Cell = {100, 60};
  cells.Spacing = 10;
  for (int i = 0; i < 5; ++i) UiBuild::Node(grid.Object(), "Cell");
  f.ui.Layout();

  EXPECT_FLOAT_EQ(column.ScreenRect().Height, 20 + 50 + 5 + 30 + 5 + 70 + 20);
  // Each top is the previous top plus that item's height and the spacing: 20, then 20 + 50 + 5 =
  // 75, then 75 + 30 + 5 = 110. The left edge stays at the inset of 10 because CrossAlign is 0.
  const float tops[] = {20, 75, 110};
  for (int i = 0; i < 3; ++i) {
    const Rect item = column.GetTransform().Child(i)->Object().Get<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(item.Y, tops[i]);
    EXPECT_FLOAT_EQ(item.X, 10);
  }
  // Three cells fit across 330 units (3 * 100 + 2 * 10); the fourth starts a new row.
  const Rect fourth = grid.GetTransform().Child(3)->Object().Get<RectTransform>()->ScreenRect();
  const Rect fifth = grid.GetTransform().Child(4)->Object().Get<RectTransform>()->ScreenRect();
  // The second row starts one cell and one gap down, 60 + 10 = 70, and its second column starts at
  // 400 + 100 + 10 = 510.
  EXPECT_TRUE(Near(fourth, Rect{400, 70, 100, 60}));
  EXPECT_TRUE(Near(fifth, Rect{510, 70, 100, 60}));
}

TEST(Layout, WorldCanvasFollowsItsProjectionAndHidesBehindTheCamera) {
  UiFixture f;
  SceneObject& holder = f.world.Create("Robot");
  holder.GetTransform().SetPosition({3, 2, 10});
  holder.Add<RectTransform>().Place({0, 0}, {120, 20});
  Canvas& canvas = holder.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  // A projection returns pixels in x and y and the depth in z, or no value for a point that is
  // behind the camera.
  canvas.Project = [](Vector3 world) -> std::optional<Vector3> {
    if (world.z <= 0) return std::nullopt;
    return Vector3(640 + world.x * 100, 360 - world.y * 100, world.z);
  };
  f.ui.Layout();
  // (3, 2, 10) projects to (640 + 300, 360 - 200) = (940, 160), and the 120x20 box is centred
  // there.
  EXPECT_TRUE(Near(holder.Get<RectTransform>()->ScreenRect(), Rect{940 - 60, 160 - 10, 120, 20}));
  holder.GetTransform().SetPosition({3, 2, -1});
  f.ui.Layout();
  EXPECT_FALSE(holder.Get<RectTransform>()->Shown());
}

TEST(Layout, AProjectionThroughACameraMatrixLandsOnScreenPixels) {
  Matrix4 viewProjection{1.0f};
  // The matrix is captured by reference and filled in only afterwards, so this passes only if the
  // projection asks for the matrix when it is called, as a moving camera needs.
  const auto project =
      Canvas::ThroughMatrix([&viewProjection] { return viewProjection; }, [] { return Vector2(1280, 720); });
  viewProjection = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 100.0f);
  // glm::perspective looks down -Z; negating the third column makes the clip w equal to +z. A
  // point at z 10 then reports depth 10, the distance along the view, and one at z -5 has a
  // negative w and gives no value.
  viewProjection[2] *= -1.0f;  // looking down +Z
  const auto ahead = project({0, 0, 10});
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->x, 640, 0.01f);
  EXPECT_NEAR(ahead->y, 360, 0.01f);
  EXPECT_NEAR(ahead->z, 10, 0.01f);
  const auto above = project({0, 2, 10});
  ASSERT_TRUE(above);
  EXPECT_LT(above->y, 360);  // higher in the world is further up the screen
  EXPECT_FALSE(project({0, 0, -5}));
}

TEST(Layout, FloatingTextsAreWorldCanvasesAndTheNearerOneIsOnTop) {
  UiFixture f;
  SceneObject& texts = f.world.Create("WorldTexts");
  // The two plates land at x 640 and 650 on the same row, so they overlap at 645 and only their
  // depth can decide which is on top.
  auto project = [](Vector3 world) -> std::optional<Vector3> { return Vector3(640 + world.x, 360, world.z); };
  auto number = [&](const char* name, Vector3 at) -> Button& {
    SceneObject& holder = f.world.Create(name, &texts.GetTransform());
    holder.GetTransform().SetPosition(at);
    holder.Add<RectTransform>().Size = {100, 40};
    Canvas& canvas = holder.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Project = project;
    return UiBuild::Add<Button>(holder, std::string(name) + "Plate");
  };
  Button& near = number("Near", {0, 0, 5});
  Button& far = number("Far", {10, 0, 30});
  f.ui.Layout();
  EXPECT_EQ(f.ui.HitTest({645, 360}), &near);
  // The button's parent is the holder whose canvas is projected, so moving it to z 50 puts it
  // behind the other plate at 30.
  near.Object().GetTransform().Parent()->SetPosition({0, 0, 50});
  f.ui.Layout();
  EXPECT_EQ(f.ui.HitTest({645, 360}), &far);
  SceneObject& screen = f.ScreenCanvas();
  UiBuild::Add<Button>(screen, "Hud").Box().Stretch();
  f.ui.Layout();
  EXPECT_EQ(f.ui.HitTest({645, 360})->Name(), "Hud");  // the screen's interface is over the world's
}

}  // namespace
}  // namespace Gearvolt
