/*
 * Routes input events to widgets: the widget a finger lands on captures it and gets its later
 * events until it lifts or a scroll view takes it over, while text and keys go to the focused
 * widget. The captures, keyed by finger, are the state that the pointer handlers, DropHidden and
 * ReleaseAll share. HitTest finds the frontmost widget under a point and decides both where a
 * touch lands and whether it ends inside. The rest lists shown widgets and finds points for
 * scripts to tap, with the same hit test.
 */
#include "platform/Ui/ScrollView.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {
namespace {

bool IsWithin(const Widget& widget, const Widget* hit) {
  return hit && hit->Object().GetTransform().IsChildOf(widget.Object().GetTransform());
}

/// The widget that takes a finger landing on `hit`: the nearest one, itself or above, that
/// handles touches.
Widget* Handler(Widget* hit) {
  for (Transform* at = hit ? &hit->Object().GetTransform() : nullptr; at; at = at->Parent()) {
    // Interactable is not asked here, so a disabled handler ends the climb and its touch never
    // reaches a handler above it.
    if (Widget* handler = UiSystem::FirstWidget(at->Object(), [](const Widget& w) { return w.WantsPointer(); }))
      return handler;
  }
  return nullptr;
}

// Starts at the parent, so a scroll view never finds itself; disabled ones are passed over for the
// next one out.
ScrollView* ScrollAround(const Widget& widget) {
  for (Transform* at = widget.Object().GetTransform().Parent(); at; at = at->Parent()) {
    if (auto* scroll = at->Object().Get<ScrollView>(); scroll && scroll->Enabled() && scroll->IsInteractable())
      return scroll;
  }
  return nullptr;
}

}  // namespace

void UiSystem::Dispatch(const InputEvent& event) {
  switch (event.Kind) {
    case InputKind::FingerDown:
      return PointerDown(event);
    case InputKind::FingerMove:
      return PointerMove(event);
    case InputKind::FingerUp:
      return PointerEnd(event, false);
    case InputKind::FingerCancel:
      return PointerEnd(event, true);
    case InputKind::FocusLost:
      return ReleaseAll();
    case InputKind::Text:
      if (Widget* focus = _focus.Get()) focus->OnText(event.Text);
      return;
    case InputKind::KeyDown:
      if (Widget* focus = _focus.Get()) focus->OnKey(event.Code);
      return;
    default:
      return;
  }
}

// Delta counts from capture.Last, so a move must build its event before it stores the new
// position: from x 100 to 108 gives 8, but 0 if stored first.
PointerEvent UiSystem::MakeEvent(const InputEvent& event, const Capture& capture) const {
  return {event.Finger, event.Position, capture.Start, event.Position - capture.Last, event.Time, false};
}

void UiSystem::PointerDown(const InputEvent& event) {
  Widget* hit = HitTest(event.Position);
  Widget* handler = Handler(hit);
  // A touch anywhere but on the focused widget drops the focus, even on empty space or a disabled
  // control, hence before the check below.
  if (_focus && handler != _focus.Get()) Focus(nullptr);
  if (!handler || !handler->IsInteractable()) return;  // swallowed by whatever lies there
  for (const auto& [finger, held] : _captures) {
    if (held.Holder == handler) return;  // a control answers to the first finger on it only
  }
  Capture& capture = _captures[event.Finger] = {handler, event.Position, event.Position};
  if (handler->TakesFocus()) Focus(handler);
  const PointerEvent pointer = MakeEvent(event, capture);
  handler->OnPointerDown(pointer);
  handler->PointerDown.Raise(pointer);
}

void UiSystem::PointerMove(const InputEvent& event) {
  auto found = _captures.find(event.Finger);
  if (found == _captures.end()) return;
  Capture& capture = found->second;
  Widget* holder = capture.Holder.Get();
  if (!holder) return;
  // The distance is taken from the landing point, not the last event, so a slow drag in small
  // steps still passes the threshold.
  if (!holder->WantsDrag() && glm::length(event.Position - capture.Start) > DragThreshold) {
    if (ScrollView* scroll = ScrollAround(*holder)) {
      holder->OnPointerCancel();  // the scroll view takes the finger over from, say, a button
      capture.Holder = scroll;
      holder = scroll;
      PointerEvent start = MakeEvent(event, capture);
      // The scroll view is told of a touch at the landing point; the drag event sent below then
      // brings it to where the finger is now.
      start.Position = capture.Start;
      start.Delta = Vector2(0.0f);
      holder->OnPointerDown(start);
    }
  }
  PointerEvent pointer = MakeEvent(event, capture);
  capture.Last = event.Position;
  holder->OnPointerDrag(pointer);
  holder->PointerDrag.Raise(pointer);
}

void UiSystem::PointerEnd(const InputEvent& event, bool cancelled) {
  auto found = _captures.find(event.Finger);
  if (found == _captures.end()) return;
  // Copied and erased before any widget is called, so the finger is already free when handlers
  // run.
  const Capture capture = found->second;
  _captures.erase(found);
  Widget* holder = capture.Holder.Get();
  if (!holder) return;
  if (cancelled) return holder->OnPointerCancel();
  PointerEvent pointer = MakeEvent(event, capture);
  // The hit may be a child that sticks out of the holder's box, so the box is tested too; the hit
  // test rules out a release over something that covers the holder.
  pointer.Inside = holder->Box().ScreenRect().Contains(event.Position) && IsWithin(*holder, HitTest(event.Position));
  holder->OnPointerUp(pointer);
  holder->PointerUp.Raise(pointer);
}

void UiSystem::DropHidden() {
  for (auto at = _captures.begin(); at != _captures.end();) {
    // A holder that no longer exists gives null: its capture is erased with nobody to tell.
    Widget* holder = at->second.Holder.Get();
    if (holder && holder->IsActiveAndEnabled() && holder->Box().Shown()) {
      ++at;
      continue;
    }
    at = _captures.erase(at);
    if (holder) holder->OnPointerCancel();  // hidden while held: let go rather than stick
  }
}

void UiSystem::ReleaseAll() {
  std::map<int, Capture> captures;
  // Swapped out first, so the loop runs over a private map and handlers that touch _captures
  // cannot upset it.
  captures.swap(_captures);
  for (auto& [finger, capture] : captures) {
    if (Widget* holder = capture.Holder.Get()) holder->OnPointerCancel();
  }
  Focus(nullptr);
}

void UiSystem::Focus(Widget* widget) {
  if (_focus.Get() == widget) return;
  if (Widget* old = _focus.Get()) old->OnFocus(false);
  // The old widget hears of its loss while _focus still names it; the new one is stored before it
  // and the listeners are told.
  _focus = widget;
  if (widget) widget->OnFocus(true);
  FocusChanged.Raise(widget);
}

Widget* UiSystem::HitTest(Vector2 point) const {
  // Walked from the back because later canvases lie in front; the first hit wins.
  for (auto at = _order.rbegin(); at != _order.rend(); ++at) {
    Canvas* canvas = at->Get();
    RectTransform* root = canvas && canvas->_visible ? RectTransform::Of(canvas->Object()) : nullptr;
    if (Widget* hit = root ? HitNode(*root, point) : nullptr) return hit;
  }
  return nullptr;
}

Widget* UiSystem::HitNode(RectTransform& node, Vector2 point) const {
  // Returning here shuts out the whole subtree, not just this node.
  if (!node.Shown() || !node._blocks) return nullptr;
  const auto& children = node.Object().GetTransform().Children();
  // Later siblings draw over earlier ones, and children over their parent, so they are asked in
  // the reverse order.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    RectTransform* box = RectTransform::Of((*child)->Object());
    // A child with its own canvas is reached through _order instead, at that canvas's place in the
    // stack.
    if (!box || PartsOf(*box).OwnCanvas()) continue;
    if (Widget* hit = HitNode(*box, point)) return hit;
  }
  // Tested after the children, since a child may lie outside its parent's box and still be
  // touched.
  if (!node._clip.Contains(point) || !node.ScreenRect().Contains(point)) return nullptr;
  return FirstOf(node, [](const Widget& widget) { return widget.Touchable; });
}

std::vector<WidgetInfo> UiSystem::Shown() const {
  std::vector<WidgetInfo> out;
  for (const Handle<Canvas>& held : _order) {
    Canvas* canvas = held.Get();
    RectTransform* root = canvas && canvas->_visible ? RectTransform::Of(canvas->Object()) : nullptr;
    if (root) ListNode(*root, out);
  }
  return out;
}

void UiSystem::ListNode(RectTransform& node, std::vector<WidgetInfo>& out) const {
  if (!node.Shown() || node._alpha <= 0.0f) return;
  const Rect visible = node.ScreenRect().Intersect(node._clip);
  if (FirstOf(node, [](const Widget&) { return true; }) && visible.Width > 0.0f && visible.Height > 0.0f) {
    WidgetInfo info{node.Object().Name, {}, visible, false};
    // Always returning false makes FirstOf visit every widget on the node: the first non-empty
    // text is kept, and one interactable widget is enough.
    FirstOf(node, [&](const Widget& widget) {
      if (info.Text.empty()) info.Text = widget.ScriptText();
      info.Interactable = info.Interactable || (widget.WantsPointer() && widget.IsInteractable() && node._blocks);
      return false;
    });
    out.push_back(std::move(info));
  }
  for (Transform* child : node.Object().GetTransform().Children()) {
    RectTransform* box = RectTransform::Of(child->Object());
    if (box && !PartsOf(*box).OwnCanvas()) ListNode(*box, out);
  }
}

Widget* UiSystem::Find(std::string_view name) const {
  for (Widget* widget : _world.FindAll<Widget>()) {
    const auto* box = RectTransform::Of(widget->Object());
    if (widget->Name() == name && box && box->Shown()) return widget;
  }
  return nullptr;
}

void UiSystem::ScrollIntoView(Widget& widget) {
  for (Transform* at = widget.Object().GetTransform().Parent(); at; at = at->Parent()) {
    if (auto* scroll = at->Object().Get<ScrollView>()) scroll->Reveal(widget.Box());
  }
  // Reveal may have moved content, so the layout is brought up to date before TapPoint reads
  // rectangles.
  Layout();
}

std::optional<Vector2> UiSystem::TapPoint(std::string_view name, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<Vector2> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  Widget* widget = Find(name);
  if (!widget) return fail(std::string(name) + " is not shown");
  ScrollIntoView(*widget);
  // Only the visible part counts: a widget 200 wide that is clipped to its left 80 pixels is
  // tapped 40 from its left edge, not 100.
  const Rect visible = widget->Box().ScreenRect().Intersect(widget->Box().ClipRect());
  if (visible.Width <= 0.0f || visible.Height <= 0.0f || widget->Box().GroupAlpha() <= 0.0f)
    return fail(std::string(name) + " is not shown");
  const Vector2 middle = visible.Center();
  Widget* hit = HitTest(middle);
  if (!hit) return fail(std::string(name) + " takes no touches");
  // A hit on a child, such as a button's label, still counts as the widget.
  if (!IsWithin(*widget, hit)) return fail(std::string(name) + " is covered by " + hit->Name());
  return middle;
}

}  // namespace Gearvolt
