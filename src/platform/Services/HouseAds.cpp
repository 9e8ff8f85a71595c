#include "platform/Services/HouseAds.h"

namespace Gearvolt {

HouseAds::HouseAds(ServiceQueue& queue, std::vector<AdClip> clips) : _queue(queue), _clips(std::move(clips)) {}

Pending<> HouseAds::Initialize() {
  Pending<> done;
  _queue.Post([self = std::weak_ptr<HouseAds*>(_self), done]() mutable {
    if (auto alive = self.lock()) (*alive)->_initialized = true;
    done.Resolve();
  });
  return done;
}

Pending<> HouseAds::Load() {
  if (!_initialized) return Pending<>::Failed("ads are not initialised");
  if (_clips.empty()) return Pending<>::Failed("there are no ads to load");
  Pending<> done;
  _queue.Post([self = std::weak_ptr<HouseAds*>(_self), done]() mutable {
    auto alive = self.lock();
    if (!alive) return done.Fail("ads are gone");
    HouseAds& ads = **alive;
    ads._ready.push_back(ads._clips[ads._next++ % ads._clips.size()]);
    ads.Loaded.Raise();
    done.Resolve();
  });
  return done;
}

Pending<AdClosed> HouseAds::Show() {
  if (_ready.empty()) return Pending<AdClosed>::Failed("no ad is ready");
  if (!_presenter) return Pending<AdClosed>::Failed("nothing can show an ad");
  Pending<AdClosed> closed;
  const AdClip clip = _ready.front();
  _ready.pop_front();
  _presenter(clip, closed);
  return closed;
}

}  // namespace Gearvolt
