#pragma once
/// The base of everything on a canvas that draws or takes touches. A widget's name is its
/// object's name, which scripts use to find it.

#include <string>
#include <string_view>

#include "platform/Core/Event.h"
#include "platform/Input/InputEvent.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Painter.h"
#include "platform/Ui/RectTransform.h"

namespace Gearvolt {

/// One finger's touch as a widget sees it, in screen pixels.
struct PointerEvent {
  int Finger = 0;
  Vector2 Position{0.0f};
  Vector2 Start{0.0f};  // where the finger went down
  Vector2 Delta{0.0f};  // since the last event of this finger
  double Time = 0.0;
  bool Inside = false;  // pointer up: released over the widget that held it
};

class Widget : public Component {
 public:
  /// Takes part in touches at all; false lets them through to what lies below.
  bool Touchable = true;
  /// Reacts to touches; a widget that does not still swallows them.
  bool Interactable = true;

  /// For relays such as a floating stick's area or a pressed-button animation.
  Event<const PointerEvent&> PointerDown;
  Event<const PointerEvent&> PointerUp;
  Event<const PointerEvent&> PointerDrag;

  [[nodiscard]] const std::string& Name() const { return Object().Name; }
  [[nodiscard]] RectTransform& Box() const;
  /// Its own flag and that of every group above.
  [[nodiscard]] bool IsInteractable() const;
  /// Shown to scripts as the widget's text.
  [[nodiscard]] virtual std::string ScriptText() const { return {}; }
  /// Handles touches itself (or has relays listening), so a finger that lands on it is captured.
  [[nodiscard]] virtual bool WantsPointer() const;
  /// Keeps a finger that moves; one that does not passes a drag to the scroll view around it.
  [[nodiscard]] virtual bool WantsDrag() const { return false; }
  /// Cuts its children to its own box when drawn and touched.
  [[nodiscard]] virtual bool ClipsChildren() const { return false; }

 protected:
  friend class UiSystem;

  /// Draws itself; children draw after, over it.
  virtual void Draw(Painter& /*painter*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger was taken away (cancelled, lost focus, or claimed by a scroll view): act as if
  /// it never happened.
  virtual void OnPointerCancel() {}
  /// Typing reaches the focused widget only.
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnKey(Key /*key*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  [[nodiscard]] virtual bool TakesFocus() const { return false; }
};

/// Builds interface objects; a static class.
class UiBuild {
 public:
  UiBuild() = delete;

  /// A child object with a rectangle.
  static RectTransform& Node(SceneObject& parent, std::string name);
  /// A child object with a rectangle and widget W made from `args`.
  template <class W, class... Args>
  static W& Add(SceneObject& parent, std::string name, Args&&... args) {
    RectTransform& node = Node(parent, std::move(name));
    return node.Object().Add<W>(std::forward<Args>(args)...);
  }
};

}  // namespace Gearvolt
