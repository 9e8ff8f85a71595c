#pragma once
/// Where service answers wait for the main thread: work posted here runs in the frame's Receive
/// stage, so no answer ever completes inside the call that asked for it.

#include <functional>
#include <memory>
#include <vector>

namespace Gearvolt {

class World;

class ServiceQueue {
 public:
  ServiceQueue() = default;
  ServiceQueue(const ServiceQueue&) = delete;
  ServiceQueue& operator=(const ServiceQueue&) = delete;

  void Post(std::function<void()> work) { _posted.push_back(std::move(work)); }
  /// Runs what was posted before this call; work posted meanwhile waits for the next pump.
  void Pump();
  /// Pumps in every Receive stage of `world` until this queue or the world is gone.
  void Follow(World& world);
  [[nodiscard]] bool Idle() const { return _posted.empty(); }

 private:
  std::vector<std::function<void()>> _posted;
  std::shared_ptr<ServiceQueue*> _self = std::make_shared<ServiceQueue*>(this);
};

}  // namespace Gearvolt
