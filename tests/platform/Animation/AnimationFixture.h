#pragma once
// A world with a model (an object with an "Arm" child) and a receiver that writes down what its
// animator tells it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Animation/Animator.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// Writes down events as their names and state notices as "enter Idle", "end Attack", ...
class Recorder final : public Component, public AnimationReceiver {
 public:
  std::vector<std::string> Log;
  std::map<std::string, int> Count;
  std::function<void(const AnimationEvent&)> Then;
  std::vector<std::string> StateNames;  // to read state hashes back as names

  void OnAnimationEvent(const AnimationEvent& event) override {
    Log.emplace_back(event.Name);
    ++Count[std::string(event.Name)];
    if (Then) Then(event);
  }
  void OnStateEnter(int, const AnimatorStateInfo& state) override { Log.push_back("enter " + NameOf(state)); }
  void OnStateEnd(int, const AnimatorStateInfo& state) override { Log.push_back("end " + NameOf(state)); }
  void OnStateExit(int, const AnimatorStateInfo& state) override { Log.push_back("exit " + NameOf(state)); }

 private:
  std::string NameOf(const AnimatorStateInfo& state) const {
    for (const std::string& name : StateNames) {
      if (state.IsName(name)) return name;
    }
    return "?";
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  World world;
  SceneObject& model = world.Create("Model");
  SceneObject& arm = world.Create("Arm", &model.GetTransform());
  Recorder& recorder = model.Add<Recorder>();

  Animator& Animate(std::shared_ptr<const AnimatorController> controller, std::vector<std::string> states) {
    recorder.StateNames = std::move(states);
    return model.Add<Animator>(std::move(controller));
  }
  void Run(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(seconds);
  }
  [[nodiscard]] Vector3 ArmPosition() const { return arm.GetTransform().LocalPosition(); }
};

}  // namespace Gearvolt
