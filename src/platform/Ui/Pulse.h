#pragma once
/// The notification banner: Show() pops it up with a bounce, holds it, then fades it away.
/// It fades through a canvas group on its object and writes the message into the label
/// below it.

#include "platform/Ui/Widget.h"

namespace Gearvolt {

class Pulse : public Widget {
 public:
  float PopSeconds = 0.35f;
  float HoldSeconds = 1.6f;
  float FadeSeconds = 0.4f;
  float Overshoot = 1.12f;  // peak scale of the pop

  Pulse() { Touchable = false; }

  /// Shows `message` (rich text), starting the effect again if it is running.
  void Show(std::string message);
  [[nodiscard]] bool Running() const { return _running; }
  [[nodiscard]] std::string ScriptText() const override { return _running ? _message : std::string(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(float scale, float alpha);

  std::string _message;
  float _age = 0.0f;
  bool _running = false;
};

}  // namespace Gearvolt
