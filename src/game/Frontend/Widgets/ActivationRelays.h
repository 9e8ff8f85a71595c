#pragma once
/// Scene events at the moments of an object's life: created, enabled, disabled, and enabled for
/// a while. A missing event is skipped.

#include "platform/Core/EventList.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class UIActivationEvents final : public Component {
 public:
  EventList<> OnEnableEvent;
  EventList<> OnDisableEvent;

 protected:
  void OnEnable() override { OnEnableEvent.Invoke(); }
  void OnDisable() override { OnDisableEvent.Invoke(); }
};

class OnDisableAction final : public Component {
 public:
  EventList<> OnDisableEvent;

 protected:
  void OnDisable() override { OnDisableEvent.Invoke(); }
};

class OnAwakeEvent final : public Component {
 public:
  EventList<> _onAwakeBegin;

 protected:
  void Awake() override { _onAwakeBegin.Invoke(); }
};

class OnEnableAction final : public Component {
 public:
  EventList<> _onEnable;

 protected:
  void OnEnable() override { _onEnable.Invoke(); }
};

/// Its object can never stay active: it switches itself off each time it is switched on.
class CloseOnEnable final : public Component {
 protected:
  void OnEnable() override { Object().SetActive(false); }
};

struct EnableWithDelayDesign {
  float _delayTime = 1.0f;
};

/// Each time it is enabled, waits `_delayTime` seconds afresh, then invokes `_onTimesUp`;
/// deactivating the object ends the wait.
class EnableWithDelay final : public Component, public Designed<EnableWithDelayDesign> {
 public:
  EventList<> _onTimesUp;

 protected:
  void OnEnable() override;

 private:
  Routine Wait();
  RoutineHandle _waiting;
};

}  // namespace Gearvolt
