/*
 * Builds the embedded services around one core, one link and one queue. Open reads the
 * configuration first, so a bad folder fails before any service is built, and then lets the queue
 * follow the world.
 */
#include "backend/Embedded/EmbeddedServices.h"

#include "platform/Scene/World.h"

namespace Gearvolt {

Outcome<std::unique_ptr<EmbeddedServices>> EmbeddedServices::Open(const EmbeddedSetup& setup, KeyValueStore& device,
                                                                  World& world) {
  using Opened = Outcome<std::unique_ptr<EmbeddedServices>>;
  auto configuration = ConfigFolder::Read(setup.ConfigDir);
  if (!configuration) return Opened::Failure(configuration.Error());
  // The clock holds the world by reference, so the world must outlive the services.
  auto services = std::make_unique<EmbeddedServices>(setup, std::move(configuration.Value()), device,
                                                     [&world] { return world.Time().UnscaledTime; });
  services->Queue.Follow(world);
  return Opened::Success(std::move(services));
}

// Members are built in the order the header declares them, which matters here: the core takes the
// launcher, and the services take the link or the queue. The xor gives the authentication's
// generator a seed that differs from the core's, whatever Seed is.
EmbeddedServices::EmbeddedServices(const EmbeddedSetup& setup, ConfigSet configuration, KeyValueStore& device,
                                   std::function<double()> clock)
    : _core({std::move(configuration), setup.Matchmaking}, device, _launcher, Random(setup.Seed)),
      _link(_core, Queue, std::move(clock)),
      _authentication(_link, device, Random(setup.Seed ^ 0x5ec2e75eedULL)),
      _analytics(_link),
      _remoteConfig(_link),
      _offers(_link),
      _matchmaker(_link),
      _web(_link),
      _ads(Queue, setup.Ads) {}

}  // namespace Gearvolt
