#pragma once
/// The moods of a bot. Each one steers the bot's navigation agent while it is current.

#include "game/Data/Enums.h"

namespace Gearvolt {

class AI_StateManager;
class Collider;

class AI_BaseState {
 public:
  AI_BaseState() = default;
  AI_BaseState(const AI_BaseState&) = delete;
  AI_BaseState& operator=(const AI_BaseState&) = delete;
  virtual ~AI_BaseState() = default;

  virtual void OnStateEnter(AI_StateManager& manager) = 0;
  virtual void OnStateExit(AI_StateManager& manager) = 0;
  virtual void VirtualUpdate(AI_StateManager& manager) = 0;
  /// `other` touched the robot.
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  AI_StateManager* _stateManager = nullptr;
};

/// Waits for the first target.
class AIState_Idle final : public AI_BaseState {
 public:
  void OnStateEnter(AI_StateManager& manager) override;
  void OnStateExit(AI_StateManager& manager) override;
  void VirtualUpdate(AI_StateManager&) override {}
  void OnTriggerEnter(Collider&) override {}
};

/// Drives at the target, scattered a little around it, and re-plans every two seconds or on
/// arrival; heads for a power-up instead while one is targeted.
class AIState_Chase final : public AI_BaseState {
 public:
  void OnStateEnter(AI_StateManager& manager) override;
  void OnStateExit(AI_StateManager& manager) override;
  void VirtualUpdate(AI_StateManager& manager) override;
  void OnTriggerEnter(Collider&) override {}

  static constexpr float RepathSeconds = 2.0f;
  static constexpr float ArrivedDistance = 0.2f;
  static constexpr float SnapDistance = 1.0f;

 private:
  void HandleChase();

  float _timer = 0.0f;
};

/// Runs directly away from the chaser, while there is one.
class AIState_Flee final : public AI_BaseState {
 public:
  void OnStateEnter(AI_StateManager& manager) override;
  void OnStateExit(AI_StateManager&) override {}
  void VirtualUpdate(AI_StateManager& manager) override;
  void OnTriggerEnter(Collider&) override {}
};

/// Wanders to random points near itself while it has no target.
class AIState_Roam final : public AI_BaseState {
 public:
  void OnStateEnter(AI_StateManager& manager) override;
  void OnStateExit(AI_StateManager&) override {}
  void VirtualUpdate(AI_StateManager& manager) override;
  void OnTriggerEnter(Collider&) override {}

  static constexpr float RepathSeconds = 2.0f;
  /// Added on top of the frame time at every frame, so a new point comes about every tenth frame.
  static constexpr float FrameStep = 0.2f;

 private:
  void RandomDestination();

  float _timer = 0.0f;
};

}  // namespace Gearvolt
