/*
 * Runs posted work in batches, either on a direct call or from a world's Receive stage.
 */
#include "platform/Services/ServiceQueue.h"

#include "platform/Scene/World.h"

namespace Gearvolt {

void ServiceQueue::Pump() {
  std::vector<std::function<void()>> due;
  // Emptying the member first lets running work post more without disturbing this loop.
  due.swap(_posted);
  for (auto& work : due) work();
}

void ServiceQueue::Follow(World& world) {
  // The weak pointer expires with the queue, so the system left in the world then does nothing.
  world.AddSystem(Stage::Receive, [self = std::weak_ptr<ServiceQueue*>(_self)](float) {
    if (auto alive = self.lock()) (*alive)->Pump();
  });
}

}  // namespace Gearvolt
