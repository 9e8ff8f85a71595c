/*
 * Drives layout, input delivery and painting from two systems registered with the world. The
 * receive step lays out only if the screen changed or input is due, then delivers events; the draw
 * step lays out again and normally paints. Layout walks each canvas from its root, writing pixel
 * rectangles, scale, clip and alpha into the nodes, and stores the canvas order. Paint and
 * PaintNode read those results, so they depend on a layout having run just before.
 */
#include "platform/Ui/UiSystem.h"

#include <algorithm>

#include "platform/Ui/CanvasRoster.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

/// Scratch list of a node's children for layout groups; reused, as a group is done with it
/// before the pass goes down to the children.
std::vector<RectTransform*>& Scratch() {
  // One list serves every UiSystem, so layouts must not run on two threads at once, and the
  // contents last only until the next CollectChildren.
  static std::vector<RectTransform*> scratch;
  return scratch;
}

/// The canvases of active objects, in the order of the world's objects, as FindAll<Canvas>
/// would find them.
std::vector<Canvas*> ActiveCanvases(World& world) {
  std::vector<Canvas*> found;
  for (const Handle<Canvas>& held : CanvasRoster::Of(world).InObjectOrder()) {
    Canvas* canvas = held.Get();
    const SceneObject& object = canvas->Object();
    if (canvas->IsBeingDestroyed() || object.IsBeingDestroyed() || !object.ActiveInHierarchy()) continue;
    found.push_back(canvas);
  }
  return found;
}

void CollectChildren(const RectTransform& node, std::vector<RectTransform*>& out) {
  out.clear();
  for (Transform* child : node.Object().GetTransform().Children()) {
    SceneObject& object = child->Object();
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) continue;
    if (auto* box = RectTransform::Of(object)) out.push_back(box);
  }
}

}  // namespace

UiSystem::UiSystem(World& world) : _world(world) {
  _receiveSystem = world.AddSystem(Stage::Receive, [this](float) { Receive(); });
  _drawSystem = world.AddSystem(Stage::Draw, [this](float) {
    if (_paintEachFrame) {
      Paint();
    } else {
      Layout();
    }
  });
  _input.Delivered.Add(this, 0, [this](const InputEvent& event) { Dispatch(event); });
}

UiSystem::~UiSystem() {
  // The world's systems hold lambdas that capture this object, so they must go before it does. The
  // subscription to _input needs no such step, as _input is a member.
  _world.RemoveSystem(_receiveSystem);
  _world.RemoveSystem(_drawSystem);
}

void UiSystem::SetScreen(Vector2 size, Rect safeArea) {
  const Rect safe = safeArea.Intersect({0.0f, 0.0f, size.x, size.y});
  // The old flag is kept in the test, so a second call with the same size cannot cancel a change
  // that no layout has seen yet.
  _screenChanged = _screenChanged || size != _screen || !(safe == _safe);
  _screen = size;
  _safe = safe;
  _drawList.ScreenSize = size;
}

// The smaller ratio keeps the whole reference inside the safe area: 2400 by 1080 gives min(1.875,
// 1.5) = 1.5.
float UiSystem::UnitScale() const { return std::min(_safe.Width / 1280.0f, _safe.Height / 720.0f); }

void UiSystem::Receive() {
  // Touches land where the last frame's layout put things, unless something moved since; so a
  // frame lays out before input only when input comes.
  const double now = _world.Time().UnscaledTime;
  if (_screenChanged || _input.Due(now)) Layout();
  DropHidden();
  _input.Deliver(now);
}

const NodeParts& UiSystem::PartsOf(RectTransform& node) {
  node._parts.Refresh(node.Object());
  return node._parts;
}

void UiSystem::Layout() {
  // The counter is shared by all systems, so each layout gets its own number. Nodes this pass does
  // not reach keep an older one.
  _pass = ++RectTransform::_lastPass;
  _screenChanged = false;
  std::vector<Canvas*> canvases = ActiveCanvases(_world);
  // The loop below dereferences each root's RectTransform and relies on this filter.
  std::erase_if(canvases, [](Canvas* c) { return !c->Enabled() || !RectTransform::Of(c->Object()); });
  for (Canvas* canvas : canvases) {
    Frame frame;
    RectTransform& root = *RectTransform::Of(canvas->Object());
    canvas->_visible = PlaceRoot(*canvas, root, frame);
    if (canvas->_visible) LayoutNode(root, frame);
  }
  // Depths are known only once placed: far world canvases first, then screen canvases by order.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->Mode != b->Mode) return a->Mode == CanvasMode::World;
    if (a->Mode == CanvasMode::World) return a->Depth() > b->Depth();
    // The sort is stable, so canvases with equal order or depth stay in the order of the world's
    // objects.
    return a->SortOrder < b->SortOrder;
  });
  // Kept as handles because a canvas may be gone by the time it is painted; Paint checks for null.
  _order.assign(canvases.begin(), canvases.end());
}

bool UiSystem::PlaceRoot(Canvas& canvas, RectTransform& root, Frame& frame) {
  // The clip starts as the whole screen, not the safe area, so that children with IgnoreSafeArea
  // can draw up to the edges.
  frame.Clip = {0.0f, 0.0f, _screen.x, _screen.y};
  if (canvas.Mode == CanvasMode::Screen) {
    frame.Unit = std::min(_safe.Width / canvas.ReferenceSize.x, _safe.Height / canvas.ReferenceSize.y);
    frame.Parent = _safe;
    root.Stretch();
    return true;
  }
  const auto projected = canvas.Project ? canvas.Project(canvas.GetTransform().Position()) : std::nullopt;
  if (!projected) return false;
  canvas._depth = projected->z;
  frame.Unit = UnitScale() * canvas.WorldScale;
  // A zero-sized parent at the projected point: the root's pivot lands on it.
  root.AnchorMin = root.AnchorMax = Vector2(0.0f);
  // With no parent size only Size counts: 170 by 64 at a Unit of 1.5 becomes 255 by 96 pixels.
  frame.Parent = {projected->x, projected->y, 0.0f, 0.0f};
  return true;
}

void UiSystem::LayoutNode(RectTransform& node, const Frame& frame) {
  const Vector2 anchorMin = frame.Parent.Min() + node.AnchorMin * frame.Parent.Size();
  const Vector2 anchorBox = (node.AnchorMax - node.AnchorMin) * frame.Parent.Size();
  const NodeParts& parts = PartsOf(node);
  LayoutGroup* group = parts.Group();
  if (group && !group->Enabled()) group = nullptr;
  if (group && group->FitContent) {
    CollectChildren(node, Scratch());
    const Vector2 box = anchorBox / frame.Unit + node.Size;
    // Size is relative to the anchors, so only the difference is added. With 400 anchored pixels,
    // a Unit of 2 and a Size of 0, the box is 200; content of 260 makes Size 60, and 400 + 120
    // pixels is 260 units again. The next layout then adds nothing.
    node.Size += group->ContentSize(Scratch(), box) - box;
  }
  const Vector2 size = glm::max(anchorBox + node.Size * frame.Unit, Vector2(0.0f));
  const Vector2 pivot = anchorMin + anchorBox * node.Pivot + node.Position * frame.Unit;
  node._layout = {pivot.x - node.Pivot.x * size.x, pivot.y - node.Pivot.y * size.y, size.x, size.y};
  Inherit(node, parts, frame, pivot);
  if (group) {
    // Gathered here too, since the list above is filled only for FitContent. Arrange works in
    // canvas units and must precede LayoutChildren, which reads the rectangles it sets.
    CollectChildren(node, Scratch());
    group->Arrange(Scratch(), size / frame.Unit);
  }
  LayoutChildren(node, parts, frame);
}

void UiSystem::Inherit(RectTransform& node, const NodeParts& parts, const Frame& frame, Vector2 pivot) const {
  const Vector3 local = node.GetTransform().LocalScale();
  const Vector2 k{local.x, local.y};
  node._scale = frame.Scale * k;
  // Keeps the pivot in place while scaling. With a pivot at 100, k = 2 and no parent transform the
  // offset is -100, so 100 stays at 100 and 110 goes to 120.
  node._offset = frame.Offset + frame.Scale * pivot * (Vector2(1.0f) - k);
  node._clip = frame.Clip;
  node._unit = frame.Unit;
  const CanvasGroup* canvasGroup = parts.Fader();
  // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, while the two flags below can only
  // be switched off by a descendant, not on again.
  node._alpha = frame.Alpha * (canvasGroup ? canvasGroup->Alpha : 1.0f);
  node._interactable = frame.Interactable && (!canvasGroup || canvasGroup->Interactable);
  node._blocks = frame.Blocks && (!canvasGroup || canvasGroup->BlocksTouches);
  node._pass = _pass;
}

void UiSystem::LayoutChildren(RectTransform& node, const NodeParts& parts, const Frame& frame) {
  Frame inner = frame;
  inner.Parent = node._layout;
  inner.Scale = node._scale;
  inner.Offset = node._offset;
  inner.Alpha = node._alpha;
  inner.Interactable = node._interactable;
  inner.Blocks = node._blocks;
  // Only the children's clip is narrowed; the node itself keeps its parent's. Intersecting means a
  // nested clip cannot widen an outer one.
  if (FirstOf(parts, [](const Widget& widget) { return widget.ClipsChildren(); }))
    inner.Clip = inner.Clip.Intersect(node.ScreenRect());
  const Canvas* canvas = parts.OwnCanvas();
  // IgnoreSafeArea therefore works only on direct children of a screen canvas.
  const bool canvasRoot = canvas && canvas->Mode == CanvasMode::Screen;
  for (Transform* child : node.Object().GetTransform().Children()) {
    SceneObject& object = child->Object();
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) continue;
    auto* box = RectTransform::Of(object);
    if (!box || PartsOf(*box).OwnCanvas()) continue;  // a canvas inside another is a root of its own
    if (canvasRoot && box->IgnoreSafeArea) {
      Frame full = inner;
      full.Parent = {0.0f, 0.0f, _screen.x, _screen.y};
      LayoutNode(*box, full);
    } else {
      LayoutNode(*box, inner);
    }
  }
}

void UiSystem::Paint() {
  Layout();
  _drawList.Clear();
  _drawList.ScreenSize = _screen;
  Painter painter(_drawList);
  for (const Handle<Canvas>& held : _order) {
    Canvas* canvas = held.Get();
    RectTransform* root = canvas && canvas->_visible ? RectTransform::Of(canvas->Object()) : nullptr;
    if (root) PaintNode(*root, painter);
  }
}

void UiSystem::PaintNode(RectTransform& node, Painter& painter) {
  // Skips the whole subtree, which loses nothing at zero alpha because the children's alpha is a
  // multiple of it.
  if (!node.Shown() || node._alpha <= 0.0f) return;
  painter.SetClip(node._clip);
  painter.SetAlpha(node._alpha);
  FirstOf(node, [&painter](Widget& widget) {
    widget.Draw(painter);
    // Returning false keeps FirstOf going, so each enabled widget of the node is drawn, not just
    // the first.
    return false;
  });
  for (Transform* child : node.Object().GetTransform().Children()) {
    auto* box = RectTransform::Of(child->Object());
    // A nested canvas is painted from _order instead; going into it here would paint it twice.
    if (box && !PartsOf(*box).OwnCanvas()) PaintNode(*box, painter);
  }
}

}  // namespace Gearvolt
