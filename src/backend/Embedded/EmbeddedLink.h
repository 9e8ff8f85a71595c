#pragma once
/// What the embedded services share: the core they call, the queue their answers wait in, the
/// clock and the player's sign-in. Every answer comes in a later Receive stage, as it would
/// from the network, and never after the services are gone.

#include <functional>
#include <memory>
#include <utility>

#include "backend/Backend.h"
#include "platform/Services/ServiceQueue.h"

namespace Gearvolt {

template <class T>
void Settle(Pending<T>& pending, Outcome<T> outcome) {
  if (outcome) {
    pending.Resolve(std::move(outcome.Value()));
  } else {
    pending.Fail(outcome.Error());
  }
}

class EmbeddedLink {
 public:
  EmbeddedLink(Backend& core, ServiceQueue& queue, std::function<double()> clock)
      : Core(core), Queue(queue), Clock(std::move(clock)) {}

  /// Runs `work` in the next pump of the queue and answers its outcome.
  template <class T, class Work>
  Pending<T> Answer(Work work) {
    Pending<T> answer;
    Queue.Post([alive = std::weak_ptr<const char>(_alive), answer, work = std::move(work)]() mutable {
      if (alive.expired()) return answer.Fail("the services have shut down");
      Settle(answer, work());
    });
    return answer;
  }

  Backend& Core;
  ServiceQueue& Queue;
  std::function<double()> Clock;
  bool Initialized = false;
  Credentials Sender;  // empty until signed in

 private:
  std::shared_ptr<const char> _alive = std::make_shared<const char>();
};

}  // namespace Gearvolt
