#pragma once
/// Runs the interface of a world: each frame it lays out every canvas, hands the input door's
/// events to the widgets they land on and paints the canvases into one draw list.
/// A finger belongs to the widget it went down on until it lifts or is cancelled.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Graphics/DrawList2D.h"
#include "platform/Input/InputDoor.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {

/// What a script sees of a shown widget.
struct WidgetInfo {
  std::string Name;
  std::string Text;
  Rect Box;  // screen pixels from the top left
  bool Interactable = false;
};

class UiSystem {
 public:
  /// Registers with the world's frame: input at its start, painting at the drawing stage.
  /// Make it after the world and let it go first.
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The screen in pixels and the part of it that no notch or rounded corner covers.
  void SetScreen(Vector2 size, Rect safeArea);
  void SetScreen(Vector2 size) { SetScreen(size, {0.0f, 0.0f, size.x, size.y}); }
  [[nodiscard]] Vector2 ScreenSize() const { return _screen; }
  [[nodiscard]] const Rect& SafeArea() const { return _safe; }
  /// Pixels per canvas unit on screen canvases of the 1280x720 reference.
  [[nodiscard]] float UnitScale() const;

  [[nodiscard]] InputDoor& Input() { return _input; }
  [[nodiscard]] const InputDoor& Input() const { return _input; }
  [[nodiscard]] const DrawList2D& DrawList() const { return _drawList; }

  /// Lays out every canvas; the frame does this itself, tests and tools may call it between.
  void Layout();
  /// Lays out and paints every canvas into the draw list.
  void Paint();
  /// Off where no frame is shown (a scripted run draws only for a picture, which paints
  /// itself): each frame then only lays out.
  void SetPaintEachFrame(bool paint) { _paintEachFrame = paint; }

  /// The widget that a touch at `point` would land on, or null.
  [[nodiscard]] Widget* HitTest(Vector2 point) const;
  /// Every shown widget with a name, in drawing order.
  [[nodiscard]] std::vector<WidgetInfo> Shown() const;
  /// The first shown widget of that name, or null.
  [[nodiscard]] Widget* Find(std::string_view name) const;
  /// Moves the scroll views around `widget` until it is inside their viewports.
  void ScrollIntoView(Widget& widget);
  /// Where a script's tap on the named widget lands: its middle, after scrolling it into view.
  /// Empty, with the reason in `why`, when it is not shown or something covers it.
  std::optional<Vector2> TapPoint(std::string_view name, std::string* why = nullptr);

  /// The widget that typing goes to, or null.
  [[nodiscard]] Widget* Focused() const { return _focus.Get(); }
  void Focus(Widget* widget);
  /// The typing target changed; a phone shows its keyboard while a text field has it.
  Event<Widget*> FocusChanged;

  /// The first enabled widget on `object` for which `test` holds; visits them in order.
  template <class Test>
  static Widget* FirstWidget(const SceneObject& object, Test test) {
    for (const auto& component : object.Components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget && widget->Enabled() && !widget->IsBeingDestroyed() && test(*widget)) return widget;
    }
    return nullptr;
  }

  /// Pixels a finger may travel before it counts as a drag rather than a tap.
  static constexpr float DragThreshold = 12.0f;

 private:
  struct Capture {
    Handle<Widget> Holder;
    Vector2 Start{0.0f};
    Vector2 Last{0.0f};
  };
  struct Frame {
    Rect Parent;
    Vector2 Scale{1.0f}, Offset{0.0f};
    Rect Clip;
    float Unit = 1.0f, Alpha = 1.0f;
    bool Interactable = true, Blocks = true;
  };

  void Receive();
  /// The node's parts, sorted again if its components changed.
  static const NodeParts& PartsOf(RectTransform& node);
  /// The first enabled widget of the node for which `test` holds, in component order.
  template <class Test>
  static Widget* FirstOf(const NodeParts& parts, Test test) {
    for (Widget* widget : parts.Widgets()) {
      if (widget->Enabled() && test(*widget)) return widget;
    }
    return nullptr;
  }
  template <class Test>
  static Widget* FirstOf(RectTransform& node, Test test) {
    return FirstOf(PartsOf(node), test);
  }
  void Dispatch(const InputEvent& event);
  void PointerDown(const InputEvent& event);
  void PointerMove(const InputEvent& event);
  void PointerEnd(const InputEvent& event, bool cancelled);
  void ReleaseAll();
  void DropHidden();
  [[nodiscard]] PointerEvent MakeEvent(const InputEvent& event, const Capture& capture) const;

  bool PlaceRoot(Canvas& canvas, RectTransform& root, Frame& frame);
  void LayoutNode(RectTransform& node, const Frame& frame);
  void LayoutChildren(RectTransform& node, const NodeParts& parts, const Frame& frame);
  /// Scale, clip, alpha and touchability from the parent, and this node's own groups.
  void Inherit(RectTransform& node, const NodeParts& parts, const Frame& frame, Vector2 pivot) const;
  void PaintNode(RectTransform& node, Painter& painter);
  Widget* HitNode(RectTransform& node, Vector2 point) const;
  void ListNode(RectTransform& node, std::vector<WidgetInfo>& out) const;

  World& _world;
  InputDoor _input;
  DrawList2D _drawList;
  Vector2 _screen{1280.0f, 720.0f};
  Rect _safe{0.0f, 0.0f, 1280.0f, 720.0f};
  std::map<int, Capture> _captures;
  Handle<Widget> _focus;
  std::vector<Handle<Canvas>> _order;  // drawing order of the last layout
  std::uint64_t _pass = 0;
  int _receiveSystem = 0;
  int _drawSystem = 0;
  bool _paintEachFrame = true;
  bool _screenChanged = true;  // since the last layout
};

/// Children of a node that take part in layout: active, with a rectangle, in sibling order.
std::vector<RectTransform*> ShownChildren(const RectTransform& node);

}  // namespace Gearvolt
