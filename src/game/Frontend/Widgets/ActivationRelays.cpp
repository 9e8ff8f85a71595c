#include "game/Frontend/Widgets/ActivationRelays.h"

namespace Gearvolt {

void EnableWithDelay::OnEnable() {
  StopRoutine(_waiting);  // a component only disabled keeps its routine; a new enable starts over
  _waiting = StartRoutine(Wait());
}

Routine EnableWithDelay::Wait() {
  co_await Seconds(_delayTime);
  _onTimesUp.Invoke();
}

}  // namespace Gearvolt
