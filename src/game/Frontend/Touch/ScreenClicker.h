#pragma once
/// Taps on the interface as the game's own event: each new touch of the screen raises
/// `ScreenEvents::OnScreenClick` once, with the tappable element it landed on, or none.

#include "game/Data/Interfaces.h"
#include "platform/Core/EventList.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

class ScreenClicker final : public Component {
 public:
  explicit ScreenClicker(const UiSystem& ui) : _ui(ui) {}

  /// One screen click at the first finger's place, as a control in the scene may ask for.
  void OnFingerDown();
  void OnFingerUp() {}

 protected:
  void Update() override;

 private:
  void ScreenClick(Vector2 point);

  const UiSystem& _ui;
  bool _isFingerDown = false;
};

/// An element that answers when it is the one tapped.
class ClickableObject final : public Component, public IClickable {
 public:
  EventList<> OnClickEvent;
  EventList<> OnDeclickEvent;

  /// The component's own number in this run; setting it does nothing.
  [[nodiscard]] int ClickID() const override;
  void SetClickID(int /*id*/) override {}
  [[nodiscard]] bool IsClicked() const override { return _isClicked; }
  void SetIsClicked(bool clicked) override { _isClicked = clicked; }
  void OnClicked() override { OnClickEvent.Invoke(); }
  void OnDeclicked() override { OnDeclickEvent.Invoke(); }

 protected:
  void Awake() override;

 private:
  void OnScreenClick(IClickable* clicked);

  bool _isClicked = false;
};

}  // namespace Gearvolt
