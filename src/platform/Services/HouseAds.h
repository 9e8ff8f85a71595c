#pragma once
/// The game's own ad layer: a pool of clips taken in turn from a fixed list, loaded in the next
/// Receive stage, no network.

#include <deque>
#include <vector>

#include "platform/Services/RewardedAds.h"
#include "platform/Services/ServiceQueue.h"

namespace Gearvolt {

class HouseAds final : public RewardedAds {
 public:
  HouseAds(ServiceQueue& queue, std::vector<AdClip> clips);

  Pending<> Initialize() override;
  Pending<> Load() override;
  [[nodiscard]] int ReadyCount() const override { return static_cast<int>(_ready.size()); }
  void SetPresenter(AdPresenter presenter) override { _presenter = std::move(presenter); }
  Pending<AdClosed> Show() override;

 private:
  ServiceQueue& _queue;
  std::vector<AdClip> _clips;
  std::deque<AdClip> _ready;
  std::size_t _next = 0;
  bool _initialized = false;
  AdPresenter _presenter;
  std::shared_ptr<HouseAds*> _self = std::make_shared<HouseAds*>(this);
};

}  // namespace Gearvolt
